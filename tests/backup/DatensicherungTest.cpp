/*
 * Checks when backups of a signal box's entries file are due, how they are named in the program
 * folder and the second folder, and what remains after success or failure. A test sets the clock
 * and usually a register of three dates (daily, weekly mark, monthly), loads it with RegisterLesen
 * and runs SicherungenPruefen, which weighs the dates against the clock. Results are read back
 * from the folders, the register, the error file and the warning line. The code in a backup's name
 * stands for the previous day or month, the date at its end for the day it was made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "backup/GepruefteKopie.h"
#include "backup/SicherungHilfen.h"
#include "backup/Warnzeile.h"
#include "common/Latin1.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"

using namespace sicherungstest;
using datenbanktest::LogTexte;

namespace {

using Namen = std::vector<std::string>;

TEST(Datensicherung, FirstStartCreatesTheRegisterAndTheFirstCheckMakesEveryBackup)
{
    Sicherungsordner s; // Tuesday 15.12.2026
    // No register file exists yet, so reading creates one with three dates far in the past, which
    // makes every kind due at the first check. No line break follows the third date.
    s.sicherung.RegisterLesen();
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "01.01.2000\r\n01.01.2000\r\n01.01.2000");
    const std::string register_ = PfadText(s.t.Ordner() / "Adorf AfBackup.dat");
    EXPECT_EQ(LogTexte(s.t, "Adorf Af.log"),
              (Namen{"Logfile angelegt", register_ + " Fehlercode: 0", register_ + " geschrieben "}));

    s.sicherung.Zweites().Startpruefung();
    EXPECT_TRUE(s.sicherung.SicherungenPruefen());
    // On Tuesday 15.12.2026 the daily code is that of Monday, t1Montag, and the monthly one that
    // of November, m11November.
    const Namen backups{"Backup_Adorf Af_m11November15.12.2026.bak", "Backup_Adorf Af_t1Montag15.12.2026.bak"};
    EXPECT_EQ(Backups(s.t.Ordner()), backups);
    EXPECT_EQ(Backups(s.zweiter.Ordner()), backups);
    EXPECT_EQ(s.zweiter.Lesen(backups[1]), "eins\r\nzwei\r\n");
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n15.12.2026\r\n15.12.2026");
    // The error file created at start-up is still empty, and the first success took the warning away.
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "");
    EXPECT_FALSE(s.Anzeige().sichtbar);

    // A second rebuild on the same day makes no backup.
    s.sicherung.SicherungenPruefen();
    // Kopien holds the copies of the latest check only, so an empty list shows that nothing was
    // due.
    EXPECT_TRUE(s.sicherung.Kopien().empty());
}

TEST(Datensicherung, WithoutSecondFolderTheDailyBackupIsMadeAgainAtEveryRebuild)
{
    Sicherungsordner s;
    s.umgebung.einstellungen.Backupverzeichniss.clear();
    // Only the daily backup is due with these dates: 14.12. is past, 13.12. is the Sunday on which
    // the current week began, and 01.12. lies in the current month.
    s.Register("14.12.2026", "13.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.SicherungenPruefen();
    ASSERT_EQ(s.sicherung.Kopien().size(), 1u);
    EXPECT_EQ(s.sicherung.Kopien()[0].ergebnis, Kopierergebnis::Gleich);

    s.t.Schreiben("Adorf AfTagesweiser.dat", "neu\r\n");
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(s.sicherung.Kopien().size(), 1u);
    EXPECT_EQ(s.t.Lesen("Backup_Adorf Af_t1Montag15.12.2026.bak"), "neu\r\n");
    // Without a second folder a successful backup does not move the daily date. It stays at
    // 14.12., which keeps the backup due, so later changes of the entries get in too.
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "14.12.2026\r\n13.12.2026\r\n01.12.2026");
    // Unchanged files are not copied again; a backup removed meanwhile is made anew.
    std::filesystem::remove(s.t.Ordner() / "Backup_Adorf Af_t1Montag15.12.2026.bak");
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(s.t.Lesen("Backup_Adorf Af_t1Montag15.12.2026.bak"), "neu\r\n");
    EXPECT_TRUE(Backups(s.zweiter.Ordner()).empty());
    EXPECT_FALSE(s.Anzeige().sichtbar);
}

TEST(Datensicherung, WithTheStickOutTheSecondCopiesWaitAndFollowWhenItIsBack)
{
    Sicherungsordner s;
    s.laufwerke.wechsel.clear();
    s.Konfigurieren("Backupverzeichniss=" + s.ZweiterOrdner() + "\r\n");
    s.Register("14.12.2026", "13.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.Zweites().Startpruefung();
    s.sicherung.SicherungenPruefen();
    // Only the copy in the program folder: no error entry for the stick, the register keeps its date.
    ASSERT_EQ(s.sicherung.Kopien().size(), 1u);
    EXPECT_EQ(s.sicherung.Kopien()[0].ziel, s.t.Ordner() / "Backup_Adorf Af_t1Montag15.12.2026.bak");
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "");
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "14.12.2026\r\n13.12.2026\r\n01.12.2026");
    EXPECT_EQ(s.Anzeige().text, warntext::NichtVerfuegbar());

    s.laufwerke.wechsel.push_back(s.ZweiterOrdner());
    // Geraetewechsel reports the returned drive with true. The check that follows still finds the
    // daily backup due, since the register kept 14.12., and now moves that date to 15.12.
    EXPECT_TRUE(s.sicherung.Zweites().Geraetewechsel());
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(Backups(s.zweiter.Ordner()), (Namen{"Backup_Adorf Af_t1Montag15.12.2026.bak"}));
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n13.12.2026\r\n01.12.2026");
    EXPECT_FALSE(s.Anzeige().sichtbar);
}

TEST(Datensicherung, WeeklyMarkAndMonthlyBackupFollowTheCalendar)
{
    // 1st of January, a Friday: daily and monthly backup with the codes of the year before; the week began on
    // Sunday 27.12.2026, so a mark of that day is not renewed.
    Sicherungsordner s("01.01.2027 06:00");
    // The daily date is yesterday's and the monthly one lies in December, so both are due on
    // 01.01.2027. The codes name Thursday and December, while the names end in the new year's
    // date.
    s.Register("31.12.2026", "27.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(Backups(s.zweiter.Ordner()),
              (Namen{"Backup_Adorf Af_m12Dezember01.01.2027.bak", "Backup_Adorf Af_t4Donnerstag01.01.2027.bak"}));
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "01.01.2027\r\n27.12.2026\r\n01.01.2027");

    // On Sunday the weekly mark moves to that day.
    s.t.uhr.Stellen(COleDateTime::Parse("03.01.2027 06:00"));
    // The same object goes on without another RegisterLesen. Daily and weekly dates become 03.01.,
    // while the monthly one stays because 01.01. lies in the same month.
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "03.01.2027\r\n03.01.2027\r\n01.01.2027");
}

TEST(Datensicherung, OnSundayTheOlderBackupWithTheSameCodeIsReplaced)
{
    Sicherungsordner s("13.12.2026 08:00");
    for (TestOrdner* o : {&s.t, &s.zweiter}) {
        // On Sunday 13.12. the daily code is t6Samstag. Of these three files only the first has
        // both the box and the code of the new backup, so it alone may go: Freitag is another
        // code, Bedorf Bf another signal box.
        o->Schreiben("Backup_Adorf Af_t6Samstag06.12.2026.bak", "alt\r\n");
        o->Schreiben("Backup_Adorf Af_t5Freitag11.12.2026.bak", "alt\r\n");
        o->Schreiben("Backup_Bedorf Bf_t6Samstag06.12.2026.bak", "anderes Stellwerk\r\n");
    }
    s.Register("12.12.2026", "06.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.SicherungenPruefen();
    for (TestOrdner* o : {&s.t, &s.zweiter})
        EXPECT_EQ(Backups(o->Ordner()),
                  (Namen{"Backup_Adorf Af_t5Freitag11.12.2026.bak", "Backup_Adorf Af_t6Samstag13.12.2026.bak",
                         "Backup_Bedorf Bf_t6Samstag06.12.2026.bak"}));
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "13.12.2026\r\n13.12.2026\r\n01.12.2026");
}

TEST(Datensicherung, AnInvalidRegisterDateStopsThatKindOfBackup)
{
    Sicherungsordner s;
    // The first line is no date, the second is this week's Sunday, and 01.11. lies in the month
    // before, so the monthly backup alone can be made.
    s.Register("32.13.2020", "13.12.2026", "01.11.2026");
    s.sicherung.RegisterLesen();
    EXPECT_FALSE(s.sicherung.Register().tagesbackup.IstGueltig());
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(Backups(s.zweiter.Ordner()), Namen{"Backup_Adorf Af_m11November15.12.2026.bak"});
    // Moving the monthly date writes the whole register, and the invalid daily date comes out as
    // the text Invalid DateTime instead of being set to today.
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "Invalid DateTime\r\n13.12.2026\r\n15.12.2026");
}

TEST(Datensicherung, AFailedCopyIsRecordedShownAndRetriedUntilItSucceeds)
{
    Sicherungsordner s;
    s.Register("14.12.2026", "13.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.Zweites().Startpruefung();
    // The second folder cannot be written: its folder is gone.
    const std::string zweiter = s.ZweiterOrdner() + "fehlt/";
    s.umgebung.einstellungen.Backupverzeichniss = zweiter;
    s.sicherung.SicherungenPruefen();
    const std::string ziel = zweiter + "Backup_Adorf Af_t1Montag15.12.2026.bak";
    // Only the second copy leaves an entry, as the one in the program folder succeeded. The entry
    // is the full target path followed by the code, here 0.
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), PfadText(std::filesystem::path(ziel)) + " Fehlercode:0\r\n");
    EXPECT_EQ(s.Anzeige().text, warntext::TagesbackupZweitordner());
    EXPECT_FALSE(s.sicherung.Zweites().Korrekt());
    // The register keeps 14.12. while one of the two copies fails; a date moved now would end the
    // retries.
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "14.12.2026\r\n13.12.2026\r\n01.12.2026");

    // The next rebuild tries again; the folder is back.
    std::filesystem::create_directory(TextPfad(zweiter));
    s.sicherung.SicherungenPruefen();
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "");
    EXPECT_FALSE(s.Anzeige().sichtbar);
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n13.12.2026\r\n01.12.2026");
}

TEST(Datensicherung, AMissingEntriesFileFailsInTheProgramFolder)
{
    Sicherungsordner s;
    // Backups were made before, so the register is lost, not new.
    s.t.Schreiben("Backup_Adorf Af_t7Sonntag14.12.2026.bak", "eins\r\n");
    std::filesystem::remove(s.t.Ordner() / "Adorf AfTagesweiser.dat");
    s.Register("14.12.2026", "13.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    // The return value is true although the copy failed, so it does not tell whether backups
    // succeeded; the error file and the warning do.
    EXPECT_TRUE(s.sicherung.SicherungenPruefen());
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"),
              PfadText(s.t.Ordner() / "Backup_Adorf Af_t1Montag15.12.2026.bak") + " Fehlercode:-2\r\n");
    EXPECT_EQ(s.Anzeige().text, warntext::TagesbackupProgrammordner());
    EXPECT_TRUE(Backups(s.zweiter.Ordner()).empty());
}

TEST(Datensicherung, ANewFolderWithoutEntriesHasNothingToBackUpUntilTheFirstSave)
{
    Sicherungsordner s;
    std::filesystem::remove(s.t.Ordner() / "Adorf AfTagesweiser.dat");
    s.sicherung.RegisterLesen();
    s.sicherung.Zweites().Startpruefung(); // creates the error file: the warning of failed backups shows
    EXPECT_EQ(s.Anzeige().text, warntext::BackupFehler());

    // With neither entries nor an earlier backup of this box, the missing source is no failure: no
    // copy is tried, the log does not mention the file and the warning from start-up goes away.
    s.sicherung.SicherungenPruefen();
    EXPECT_TRUE(s.sicherung.Kopien().empty());
    EXPECT_TRUE(Backups(s.t.Ordner()).empty());
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "");
    EXPECT_FALSE(s.Anzeige().sichtbar);
    EXPECT_TRUE(s.sicherung.Zweites().Korrekt());
    for (const std::string& zeile : LogTexte(s.t, "Adorf Af.log"))
        EXPECT_EQ(zeile.find("Tagesweiser.dat"), std::string::npos) << zeile;
    // Only the weekly mark, which copies nothing, moved.
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "01.01.2000\r\n15.12.2026\r\n01.01.2000");

    // The first save: the next rebuild makes both backups.
    ASSERT_EQ(DatenbankAktualisieren(s.umgebung, Aktualisierung::Schreiben,
                                     datenbanktest::R("4711", "15.12.2026", "15.12.2026", "x")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    // Daily and monthly dates still stand at 01.01.2000, so both backups are due as soon as the
    // entries file exists.
    s.sicherung.SicherungenPruefen();
    const Namen backups{"Backup_Adorf Af_m11November15.12.2026.bak", "Backup_Adorf Af_t1Montag15.12.2026.bak"};
    EXPECT_EQ(Backups(s.t.Ordner()), backups);
    EXPECT_EQ(Backups(s.zweiter.Ordner()), backups);
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n15.12.2026\r\n15.12.2026");
    EXPECT_FALSE(s.Anzeige().sichtbar);
}

TEST(Datensicherung, ARegisterDateAfterTodayCountsAsDue)
{
    const std::string zukunft = L1(": eingetragenes Datum liegt in der Zukunft (Tagesbackup 01.01.2099, Wochenmarke "
                                   "01.01.2099, Monatsbackup 01.01.2099), das Backup wird jetzt erstellt");
    auto zukunftszeilen = [&](const TestOrdner& t) {
        const Namen log = LogTexte(t, "Adorf Af.log");
        return std::count_if(log.begin(), log.end(), [&](const std::string& z) { return z.find(zukunft) != z.npos; });
    };
    for (const bool mitZweitem : {true, false}) {
        SCOPED_TRACE(mitZweitem ? "mit zweitem Ordner" : "ohne zweiten Ordner");
        Sicherungsordner s; // Tuesday 15.12.2026
        if (!mitZweitem)
            s.umgebung.einstellungen.Backupverzeichniss.clear();
        // Compared simply as dates, 2099 is never older than today, which would hold back each
        // backup until then.
        s.Register("01.01.2099", "01.01.2099", "01.01.2099");
        s.sicherung.RegisterLesen();
        s.sicherung.SicherungenPruefen();
        EXPECT_EQ(Backups(s.t.Ordner()),
                  (Namen{"Backup_Adorf Af_m11November15.12.2026.bak", "Backup_Adorf Af_t1Montag15.12.2026.bak"}));
        EXPECT_EQ(zukunftszeilen(s.t), 1);
        // With a second folder the dates become today; without one the register holds the last day on which each
        // kind is due, so every rebuild copies again, as it always does without a second folder.
        EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"),
                  mitZweitem ? "15.12.2026\r\n15.12.2026\r\n15.12.2026" : "14.12.2026\r\n15.12.2026\r\n30.11.2026");
        // The first check replaced the future dates, so the message is not logged again. Without a
        // second folder the stored 14.12. and 30.11. lie before the current day and month, hence
        // two copies; with one, nothing is due.
        s.sicherung.SicherungenPruefen();
        EXPECT_EQ(s.sicherung.Kopien().size(), mitZweitem ? 0u : 2u);
        EXPECT_EQ(zukunftszeilen(s.t), 1);
    }
}

TEST(Datensicherung, MenuCommandMakesTheDailyBackupAtOnce)
{
    Sicherungsordner s;
    // The daily date is already today's, so a check would make no daily backup; the menu command
    // copies regardless of the register.
    s.Register("15.12.2026", "13.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.TagesbackupErstellen();
    EXPECT_EQ(Backups(s.zweiter.Ordner()), Namen{"Backup_Adorf Af_t1Montag15.12.2026.bak"});
    std::filesystem::remove(s.t.Ordner() / "Adorf AfTagesweiser.dat");
    s.sicherung.TagesbackupErstellen();
    ASSERT_EQ(s.t.meldungen.nachrichten.size(), 2u);
    EXPECT_EQ(s.t.meldungen.nachrichten[0].text, "Es wurde ein Backup unter dem gestrigen Wochentag erstellt!");
    EXPECT_EQ(s.t.meldungen.nachrichten[1].text, "Fehler bei der Backuperstellung!");
    EXPECT_EQ(s.t.meldungen.nachrichten[1].titel, "Tagesweiser");
    // A folder without entries and without any backup of its signal box has nothing to back up: no failure.
    for (const std::string& name : Backups(s.t.Ordner()))
        std::filesystem::remove(s.t.Ordner() / name);
    // Keeps the error file as the failed command left it; the third call must add nothing to it.
    const std::string fehlerdatei = s.t.Lesen("Backupfehler.dat");
    s.sicherung.TagesbackupErstellen();
    ASSERT_EQ(s.t.meldungen.nachrichten.size(), 3u);
    EXPECT_EQ(s.t.meldungen.nachrichten[2].text,
              L1("Es gibt noch keine Eintragungen, von denen ein Backup erstellt werden könnte."));
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), fehlerdatei);
}

} // namespace
