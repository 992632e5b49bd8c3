#include <gtest/gtest.h>

#include "backup/Backupfehler.h"
#include "backup/SicherungHilfen.h"
#include "backup/Warnzeile.h"

using namespace sicherungstest;

namespace {

// Contains umlauts, so it goes through L1 before it is compared with the recorded message.
const char* const frageText = "Das Verzeichniss für das zweite Sicherheitsbackup wurde noch nicht ausgewählt oder "
                              "ist nicht gültig!\nDieses Verzeichniss muss sich auf einem Wechseldatenträger (z.B. "
                              "USB-Stick) befinden!";

class Zweites : public ::testing::Test {
protected:
    // Fetched from the fixture's backup object, so the tests work on the same instance that the
    // backups use.
    Zweitsicherung& z() { return s.sicherung.Zweites(); }
    std::string Konfiguration() const { return s.t.Lesen("Tagesweiser.cfg"); }
    // Matches a whole line: "Zeites Backup=" is not found in "Zeites Backup=ja", nor a folder in
    // the path of its subfolder. A line needs another one before it to be found.
    bool KonfigurationNennt(const std::string& zeile) const
    {
        return Konfiguration().find("\r\n" + zeile + "\r\n") != std::string::npos;
    }
    // Starts with the second folder configured and on a removable drive, while the program folder
    // is not on one; tests that need both on such a drive add it.
    Sicherungsordner s;
};

TEST_F(Zweites, StatusTextsFollowFolderDriveAndErrors)
{
    s.t.Schreiben("Backupfehler.dat", "");
    z().Startpruefung();
    EXPECT_FALSE(s.Anzeige().sichtbar);
    EXPECT_TRUE(z().Korrekt());

    int gezeigt = 0;
    z().BeiAnzeige([&gezeigt] { ++gezeigt; });
    z().FehlerHinzufuegen("/x/Backup_Adorf Af_t1Montag15.12.2026.bak", -4);
    EXPECT_EQ(s.Anzeige().text, warntext::BackupFehler());
    EXPECT_EQ(gezeigt, 1);

    // The stick is pulled: the next device notice reads the configuration, whose folder stays chosen but cannot be
    // reached.
    s.laufwerke.wechsel.clear();
    EXPECT_FALSE(z().Geraetewechsel());
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner());
    EXPECT_FALSE(z().OrdnerErreichbar());
    EXPECT_EQ(z().ErreichbarerOrdner(), "");
    EXPECT_EQ(s.Anzeige().text, warntext::NichtVerfuegbar());
    // Plugged in again: reachable again, once.
    s.laufwerke.wechsel.push_back(s.ZweiterOrdner());
    EXPECT_TRUE(z().Geraetewechsel());
    EXPECT_EQ(z().ErreichbarerOrdner(), s.ZweiterOrdner());
    EXPECT_FALSE(z().Geraetewechsel());

    // Folder and program on the same removable drive.
    s.laufwerke.wechsel.push_back(s.Programmordner());
    s.umgebung.einstellungen.Backupverzeichniss = s.Programmordner() + "Sicherung/";
    z().StatusAktualisieren();
    EXPECT_EQ(s.Anzeige().text, warntext::GleichesLaufwerk());
    EXPECT_EQ(s.Anzeige().text.find('\n'), s.Anzeige().text.rfind('\n')); // one line break, unlike at start-up
}

TEST_F(Zweites, ErrorEntriesAreAddedRemovedAndCheckedPerSignalBox)
{
    // An entry names the path with the system's separator.
    const auto eintrag = [](const char* pfad, int code) {
        return PfadText(pfad) + " Fehlercode:" + std::to_string(code) + "\r\n";
    };
    z().FehlerHinzufuegen("/a/Backup_Adorf Af_t1Montag15.12.2026.bak", 0);
    z().FehlerHinzufuegen("/b/Backup_Adorf Af_m11November15.12.2026.bak", -4);
    z().FehlerHinzufuegen("/b/Backup_Adorf Af_t1Montag15.12.2026.bak", -2);
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), eintrag("/a/Backup_Adorf Af_t1Montag15.12.2026.bak", 0) +
                                                 eintrag("/b/Backup_Adorf Af_m11November15.12.2026.bak", -4) +
                                                 eintrag("/b/Backup_Adorf Af_t1Montag15.12.2026.bak", -2));
    z().FehlerEntfernen("Backup_Adorf Af_t1Montag");
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), eintrag("/b/Backup_Adorf Af_m11November15.12.2026.bak", -4));
    EXPECT_FALSE(z().Korrekt());
    EXPECT_FALSE(s.t.Existiert("tempfile.dat"));

    // Entries of another signal box do not count for this one, wherever they stand.
    s.t.Schreiben("Backupfehler.dat", "/Adorf Af/Backup_Bedorf Bf_t1Montag15.12.2026.bak Fehlercode:0\r\n");
    EXPECT_EQ(BackupfehlerPruefen(s.umgebung), 1);
    s.t.Schreiben("Backupfehler.dat", "/x/Backup_Bedorf Bf_t1Montag15.12.2026.bak Fehlercode:0\r\n\r\n"
                                      "/x/Backup_Adorf Af_t1Montag15.12.2026.bak Fehlercode:0\r\n");
    EXPECT_EQ(BackupfehlerPruefen(s.umgebung), 0);
    z().FehlerEntfernen("Backup_Adorf Af_t1Montag");
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "/x/Backup_Bedorf Bf_t1Montag15.12.2026.bak Fehlercode:0\r\n");
    EXPECT_TRUE(z().Korrekt());
    EXPECT_FALSE(s.Anzeige().sichtbar);

    // Without an error file it is made, and counts as not yet correct.
    std::filesystem::remove(s.t.Ordner() / "Backupfehler.dat");
    EXPECT_EQ(BackupfehlerPruefen(s.umgebung), 0);
    EXPECT_TRUE(s.t.Existiert("Backupfehler.dat"));
}

TEST_F(Zweites, StartUpWithoutFolderAsksOrStaysSilent)
{
    // "Kein zweites Backup" ticked: no question, no warning until a device notice.
    s.Konfigurieren("Zeites Backup=\r\n");
    z().Startpruefung();
    EXPECT_TRUE(s.t.meldungen.nachrichten.empty());
    EXPECT_EQ(s.auswahl.ordnerGefragt, 0);
    EXPECT_FALSE(s.Anzeige().sichtbar);
    z().Geraetewechsel();
    EXPECT_EQ(s.Anzeige().text, warntext::NichtVerfuegbar());

    // Wanted, and the chooser is cancelled.
    s.Konfigurieren("");
    z().Startpruefung();
    ASSERT_EQ(s.t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(s.t.meldungen.nachrichten[0].text, L1(frageText));
    EXPECT_EQ(s.auswahl.ordnerGefragt, 1);
    EXPECT_EQ(s.Anzeige().text, warntext::KeinOrdner());

    // A folder that is no removable drive is not taken either.
    s.auswahl.ordner = {PfadText(s.t.Ordner())};
    z().Startpruefung();
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, "");
    EXPECT_EQ(s.Anzeige().text, warntext::KeinOrdner());
    EXPECT_FALSE(KonfigurationNennt("Backupverzeichniss=" + s.Programmordner()));
}

TEST_F(Zweites, StartUpTakesAChosenFolderEvenOnTheProgramsDrive)
{
    s.Konfigurieren("");
    s.auswahl.ordner = {PfadText(s.zweiter.Ordner())};
    z().Startpruefung();
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner());
    EXPECT_TRUE(KonfigurationNennt("Backupverzeichniss=" + s.ZweiterOrdner()));
    EXPECT_FALSE(s.Anzeige().sichtbar);

    // Now both folders count as removable drives, so the choice below is valid but shares the
    // program's drive. Start-up takes it with a warning, unlike the menu, which refuses such a
    // folder.
    s.laufwerke.wechsel = {s.Programmordner(), s.ZweiterOrdner()};
    s.Konfigurieren("");
    s.auswahl.ordner = {s.Programmordner() + "Sicherung"};
    z().Startpruefung();
    // The chooser gave the path without a separator at its end; setting and file hold it with one.
    const std::string sicherung = OrdnerMitTrenner(s.Programmordner() + "Sicherung");
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, sicherung);
    EXPECT_TRUE(KonfigurationNennt("Backupverzeichniss=" + sicherung));
    EXPECT_EQ(s.Anzeige().text, warntext::GleichesLaufwerkStart());
}

TEST_F(Zweites, MenuChoiceOfTheFolder)
{
    z().BackupordnerFestlegen(); // cancelled
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner());
    EXPECT_FALSE(s.Anzeige().sichtbar);

    s.laufwerke.wechsel.push_back(s.Programmordner());
    s.auswahl.ordner = {s.Programmordner() + "Sicherung"};
    z().BackupordnerFestlegen();
    EXPECT_EQ(s.Anzeige().text, warntext::GleichesLaufwerk());
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner()); // not taken

    // A folder on no removable drive is not taken: the chosen one stays, in memory as in the file.
    s.auswahl.ordner = {"/nirgends"};
    EXPECT_FALSE(z().BackupordnerFestlegen());
    EXPECT_EQ(s.Anzeige().text, warntext::KeinZulaessigerOrdner());
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner());
    EXPECT_TRUE(KonfigurationNennt("Backupverzeichniss=" + s.ZweiterOrdner()));

    s.auswahl.ordner = {s.ZweiterOrdner() + "Tagesweiser/"};
    EXPECT_TRUE(z().BackupordnerFestlegen());
    EXPECT_FALSE(s.Anzeige().sichtbar);
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner() + "Tagesweiser/");
    EXPECT_TRUE(KonfigurationNennt("Backupverzeichniss=" + s.ZweiterOrdner() + "Tagesweiser/"));
}

TEST_F(Zweites, ChoosingAFolderSwitchesTheSecondBackupOn)
{
    // Set up with "Kein zweites Backup", the folder chosen later in the menu.
    s.Konfigurieren("Zeites Backup=\r\nBackupverzeichniss=\r\n");
    z().Startpruefung();
    s.auswahl.ordner = {s.ZweiterOrdner()};
    EXPECT_TRUE(z().BackupordnerFestlegen());
    EXPECT_TRUE(s.umgebung.einstellungen.ZeitesBackup);
    EXPECT_TRUE(KonfigurationNennt("Zeites Backup=ja"));
    EXPECT_TRUE(KonfigurationNennt("Backupverzeichniss=" + s.ZweiterOrdner()));

    // Unticking "Kein zweites Backup" while the stick is out keeps the folder; so does switching it off.
    z().ZweitesBackupUmschalten();
    s.laufwerke.wechsel.clear();
    z().Geraetewechsel();
    z().ZweitesBackupUmschalten();
    EXPECT_TRUE(KonfigurationNennt("Zeites Backup=ja"));
    EXPECT_TRUE(KonfigurationNennt("Backupverzeichniss=" + s.ZweiterOrdner()));
}

TEST_F(Zweites, StartUpWithTheStickOutAsksNothingAndSaysItIsNotReachable)
{
    s.laufwerke.wechsel.clear();
    s.Konfigurieren("Zeites Backup=ja\r\nBackupverzeichniss=" + s.ZweiterOrdner() + "\r\n");
    z().Startpruefung();
    EXPECT_EQ(s.auswahl.ordnerGefragt, 0);
    EXPECT_TRUE(s.t.meldungen.nachrichten.empty());
    EXPECT_EQ(s.Anzeige().text, warntext::NichtVerfuegbar());
    EXPECT_EQ(s.umgebung.einstellungen.Backupverzeichniss, s.ZweiterOrdner());

    // The stick comes: the folder can be reached from now on, and the warning goes once the backups are fine.
    s.laufwerke.wechsel.push_back(s.ZweiterOrdner());
    EXPECT_TRUE(z().Geraetewechsel());
    EXPECT_EQ(s.Anzeige().text, warntext::BackupFehler()); // the error file was made at the start
}

TEST_F(Zweites, AnErrorEntryAlwaysNamesTheBackupsPath)
{
    EXPECT_FALSE(BackupfehlerAnhaengen(s.umgebung, "", 0));
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "");
    z().FehlerHinzufuegen(std::filesystem::path(), 0);
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), "");
    EXPECT_FALSE(z().Korrekt()); // the failure is shown all the same
    EXPECT_EQ(s.Anzeige().text, warntext::BackupFehler());
    EXPECT_NE(s.t.Lesen("Adorf Af.log").find("Backupfehler.dat: Eintrag ohne Pfad nicht geschrieben"),
              std::string::npos);
}

// Switches off and on again. The warning belongs to switching off, so the message count is still 1
// after the second call.
TEST_F(Zweites, NoSecondBackupWarnsWhenSwitchedOff)
{
    z().ZweitesBackupUmschalten();
    EXPECT_FALSE(s.umgebung.einstellungen.ZeitesBackup);
    EXPECT_TRUE(KonfigurationNennt("Zeites Backup="));
    ASSERT_EQ(s.t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(s.t.meldungen.nachrichten[0].text,
              L1("Achtung!\nEs wird kein zweites Backup mehr angelegt.\nBei einer Beschädigung des Datenträgers "
                 "gehen alle Daten endgültig verloren!"));
    z().ZweitesBackupUmschalten();
    EXPECT_TRUE(s.umgebung.einstellungen.ZeitesBackup);
    EXPECT_TRUE(KonfigurationNennt("Zeites Backup=ja"));
    EXPECT_EQ(s.t.meldungen.nachrichten.size(), 1u);
}

} // namespace
