/*
 * Tests copying a whole set of backups between the program folder and the second folder, and
 * reading one backup back over the entries file. The fixture's fake dialogs record questions,
 * messages and file requests and supply the prepared answers. These records pile up within a test,
 * so the expected counts include what earlier calls in the same test left there.
 */
#include <gtest/gtest.h>

#include "backup/SicherungHilfen.h"

using namespace sicherungstest;

namespace {

using Namen = std::vector<std::string>;

// 7 daily and 3 monthly backups of "Adorf Af" and 2 of another signal box.
void SatzAnlegen(const TestOrdner& o)
{
    // The files differ in content as well as name: a daily backup holds its own day, so a test can
    // tell a copied file from the one it replaced.
    const char* const tage[] = {"t1Montag",  "t2Dienstag", "t3Mittwoch", "t4Donnerstag",
                                "t5Freitag", "t6Samstag",  "t7Sonntag"};
    for (const char* tag : tage)
        o.Schreiben(std::string("Backup_Adorf Af_") + tag + "01.12.2026.bak", std::string(tag) + "\r\n");
    for (const char* monat : {"m8August", "m9September", "m10Oktober"})
        o.Schreiben(std::string("Backup_Adorf Af_") + monat + "01.11.2026.bak", "monat\r\n");
    // Same day and date as one of the files above, so only the signal box in the name keeps this
    // one out of the set.
    o.Schreiben("Backup_Bedorf Bf_t1Montag01.12.2026.bak", "b\r\n");
    o.Schreiben("Backup_Bedorf Bf_m9September01.12.2026.bak", "b\r\n");
}

TEST(Backupsatz, CopiesEveryBackupOfTheSignalBoxFromTheRemovableDrive)
{
    Sicherungsordner s;
    SatzAnlegen(s.zweiter);
    // One file that the set also contains and, below, one that it lacks: the first must be
    // overwritten, the second left alone.
    s.t.Schreiben("Backup_Adorf Af_t1Montag01.12.2026.bak", "wird ersetzt\r\n");
    s.t.Schreiben("Backup_Adorf Af_m1Januar01.02.2026.bak", "bleibt\r\n");
    s.sicherung.VomExternenKopieren();

    ASSERT_EQ(s.t.meldungen.fragen.size(), 1u);
    EXPECT_EQ(s.t.meldungen.fragen[0].titel, "Sind Sie sich sicher?");
    EXPECT_TRUE(BeginntMit(s.t.meldungen.fragen[0].text,
                           L1("Achtung!\nEventuell werden vorhandene Backups im Programmverzeichniss")));
    ASSERT_EQ(s.t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(s.t.meldungen.nachrichten[0].text, "Es wurden 10 Datei(en) kopiert.");
    // Ten files are copied, one of them over the existing Montag backup, and the Januar backup
    // remains: 10 + 1 = 11.
    EXPECT_EQ(Backups(s.t.Ordner()).size(), 11u);
    EXPECT_EQ(s.t.Lesen("Backup_Adorf Af_t1Montag01.12.2026.bak"), "t1Montag\r\n");
    EXPECT_EQ(s.t.Lesen("Backup_Adorf Af_m1Januar01.02.2026.bak"), "bleibt\r\n");
    EXPECT_FALSE(s.t.Existiert("Backup_Bedorf Bf_t1Montag01.12.2026.bak"));
}

TEST(Backupsatz, AsksFirstAndDoesNothingWithoutFolderOrConsent)
{
    Sicherungsordner s;
    SatzAnlegen(s.t);
    // The one prepared answer is a refusal, which must end the copy without any closing message.
    s.t.meldungen.antworten = {false};
    s.sicherung.AufExternesKopieren();
    EXPECT_TRUE(Backups(s.zweiter.Ordner()).empty());
    EXPECT_TRUE(s.t.meldungen.nachrichten.empty());

    s.umgebung.einstellungen.Backupverzeichniss.clear();
    s.sicherung.AufExternesKopieren();
    s.sicherung.VomExternenKopieren();
    // Still the one question from the refused copy: with no second folder set, neither direction
    // gets as far as asking.
    EXPECT_EQ(s.t.meldungen.fragen.size(), 1u);
    EXPECT_TRUE(s.t.meldungen.nachrichten.empty());

    // An empty set counts as a failure.
    Sicherungsordner leer;
    leer.sicherung.VomExternenKopieren();
    ASSERT_EQ(leer.t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(leer.t.meldungen.nachrichten[0].text, "Fehler beim kopieren!");
}

TEST(Backupsatz, AFailedFileStopsTheCopyWithItsResult)
{
    Sicherungsordner s;
    SatzAnlegen(s.t);
    // With the target folder gone the first file already fails, and the copy does not create the
    // folder itself. Once it exists again, the same call copies all 10 files.
    std::filesystem::remove_all(s.zweiter.Ordner());
    EXPECT_EQ(BackupsatzKopieren(s.umgebung, s.t.Ordner(), s.zweiter.Ordner()).fehler, Kopierergebnis::NichtAngelegt);
    std::filesystem::create_directory(s.zweiter.Ordner());
    EXPECT_EQ(BackupsatzKopieren(s.umgebung, s.t.Ordner(), s.zweiter.Ordner()).kopiert, 10);
}

TEST(Zuruecklesen, ABackupReplacesEveryEntry)
{
    Sicherungsordner s;
    // No file is prepared in the fake dialog, which stands for a cancel: the warning comes before
    // the dialog, "Nichts passiert!" after it.
    s.sicherung.Zuruecklesen(); // cancelled in the file dialog
    EXPECT_EQ(s.t.meldungen.nachrichten.size(), 2u);
    EXPECT_TRUE(BeginntMit(s.t.meldungen.nachrichten[0].text, "ACHTUNG!\nMit dem Ausw"));
    EXPECT_EQ(s.t.meldungen.nachrichten[1].text, "Nichts passiert!");
    EXPECT_EQ(s.auswahl.dateiGefragt, Namen{PfadText(s.t.Ordner()) + "|Backups|*.bak"});
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), "eins\r\nzwei\r\n");

    s.zweiter.Schreiben("Backup_Adorf Af_t1Montag14.12.2026.bak", "815#alt\r\n");
    s.auswahl.datei = s.zweiter.Ordner() / "Backup_Adorf Af_t1Montag14.12.2026.bak";
    EXPECT_TRUE(s.sicherung.Zuruecklesen().eintraegeGeaendert);
    // Two messages from the cancelled run and two from this one, so index 3 is the closing report.
    // The single question belongs to this run, as the cancelled one never asked.
    ASSERT_EQ(s.t.meldungen.nachrichten.size(), 4u);
    EXPECT_EQ(s.t.meldungen.fragen.size(), 1u);
    EXPECT_TRUE(BeginntMit(s.t.meldungen.nachrichten[3].text, "Das Backup\n" + PfadText(*s.auswahl.datei)));
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), "815#alt\r\n");
    // Nothing beside the entries file was touched but for the kept register.
    EXPECT_EQ(Backups(s.zweiter.Ordner()), Namen{"Backup_Adorf Af_t1Montag14.12.2026.bak"});
    // The name carries the time of the read-back to the second, unlike the daily and monthly
    // backups, which carry only a date.
    EXPECT_EQ(Backups(s.t.Ordner()), Namen{L1("Backup_Adorf Af_vor Zurücklesen_2026-12-15_09-00-00.bak")});

    // A backup that cannot be read leaves the entries and says so, before any question.
    s.auswahl.datei = s.zweiter.Ordner() / "weg.bak";
    s.sicherung.Zuruecklesen();
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), "815#alt\r\n");
    EXPECT_EQ(s.t.meldungen.nachrichten.back().text,
              "Die Datei " + PfadText(*s.auswahl.datei) + " gibt es nicht.\nNichts passiert!");
    // The count is unchanged from the successful run, so the missing file was noticed before
    // consent was asked for.
    EXPECT_EQ(s.t.meldungen.fragen.size(), 1u);
}

} // namespace
