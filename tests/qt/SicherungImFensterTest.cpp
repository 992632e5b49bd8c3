/*
 * Runs the main window against temporary folders and fakes to test how it makes backups, warns
 * about the second backup folder and restores from a backup. A test first prepares the files, then
 * builds the window, and from then on triggers its commands and reads labels, rows and files.
 * Whether the second folder counts as reachable is decided by the fake drive list, so a test
 * empties or refills that list and then tells the window itself. The last test uses no window and
 * checks the mount notifications with a real tmpfs.
 */
#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include "app/CTagesweiserDlg.h"
#include "backup/SicherungHilfen.h"
#include "backup/Warnzeile.h"
#include "platform/LaufwerkswechselView.h"
#include "qt/Testdienste.h"
#include "store/DatenbankHilfen.h"

using namespace sicherungstest;

namespace {

// The window on a program folder whose second backup folder lies on "a removable drive" (a temporary folder the
// fake drive query calls removable), with the choosers answered by a fake.
class SicherungImFenster : public ::testing::Test {
protected:
    // Only files and fakes are set up here; the window is not opened, so that a test can still
    // rewrite the configuration before calling Oeffnen().
    SicherungImFenster()
    {
        laufwerke.wechsel.push_back(PfadText(zweiter.Ordner()) + "/");
        t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=01.01.2100\r\n"
                                       "Backupverzeichniss=" +
                                           PfadText(zweiter.Ordner()) + "/\r\n");
        t.Schreiben("Adorf AfTagesweiser.dat",
                    datenbanktest::Datei({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "heute")}));
        t.Schreiben("Backupfehler.dat", "");
        dienste.dateiauswahl = &auswahl;
        dienste.laufwerke = &laufwerke;
    }
    CTagesweiserDlg& Oeffnen()
    {
        // On a second call the new window is built before the old one is destroyed, so a test that
        // restarts the program calls m_fenster.reset() first.
        m_fenster = std::make_unique<CTagesweiserDlg>(t.Ordner(), dienste.Dienste());
        return *m_fenster;
    }
    QLabel* Label(const char* id) const { return m_fenster->findChild<QLabel*>(QString::fromLatin1(id)); }
    QAction* Befehl(int id) const { return m_fenster->findChild<QAction*>(QString::number(id)); }
    // The whole cell has to match, in whichever column: "815" is not found in "8150".
    bool ZugInDerListe(const std::string& zug) const
    {
        for (const Listenzeile& z : m_fenster->Zeilen())
            if (std::find(z.begin(), z.end(), zug) != z.end())
                return true;
        return false;
    }

    TestOrdner t;
    TestOrdner zweiter;
    FakeLaufwerke laufwerke;
    FakeDateiauswahl auswahl;
    FakeFahrplanperiode fahrplanperiode;
    Testdienste dienste{t, fahrplanperiode};
    // Declared last and so destroyed first, while the fakes and folders that the window was given
    // are still alive.
    std::unique_ptr<CTagesweiserDlg> m_fenster;
};

TEST_F(SicherungImFenster, StartMakesTheBackupsAndADeviceChangeShowsTheMissingStick)
{
    CTagesweiserDlg& fenster = Oeffnen();
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
    EXPECT_FALSE(Label("1061")->isHidden());
    EXPECT_TRUE(Label("1062")->isHidden());
    // Both copies were made on Tuesday 15.12.2026 but are named after the period before it: the
    // monthly one November, the daily one Montag.
    EXPECT_EQ(Backups(zweiter.Ordner()), (std::vector<std::string>{"Backup_Adorf Af_m11November15.12.2026.bak",
                                                                   "Backup_Adorf Af_t1Montag15.12.2026.bak"}));
    EXPECT_EQ(t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n15.12.2026\r\n15.12.2026");

    // The folder still exists on disk; only the drive list loses it, and that alone has to bring
    // the warning.
    laufwerke.wechsel.clear();
    fenster.Laufwerkswechsel();
    EXPECT_TRUE(Label("1061")->isHidden());
    EXPECT_FALSE(Label("1062")->isHidden());
    EXPECT_EQ(Label("1062")->text(), QString::fromLatin1(warntext::NichtVerfuegbar().c_str()));
    EXPECT_EQ(fenster.umgebung().einstellungen.Backupverzeichniss, PfadText(zweiter.Ordner()) + "/");
}

TEST_F(SicherungImFenster, AFolderChosenLaterStaysChosenWhileTheStickIsOutAndGetsTheCopiesWhenItIsBack)
{
    const std::string stick = PfadText(zweiter.Ordner()) + "/";
    // The line breaks on both sides make this a match of a whole line: "Sound=" is found only when
    // its value is empty.
    auto konfigurationNennt = [this](const std::string& zeile) {
        return t.Lesen("Tagesweiser.cfg").find("\r\n" + zeile + "\r\n") != std::string::npos;
    };
    // Set up with "Kein zweites Backup"; the folder is chosen later in the menu.
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nZeites Backup=\r\nFahrplanperiode=01.01.2100\r\n");
    Oeffnen();
    EXPECT_TRUE(Befehl(32821)->isChecked());
    EXPECT_TRUE(Backups(zweiter.Ordner()).empty());
    auswahl.ordner = {stick};
    Befehl(32797)->trigger();
    EXPECT_FALSE(Befehl(32821)->isChecked());
    EXPECT_TRUE(konfigurationNennt("Zeites Backup=ja"));
    EXPECT_TRUE(konfigurationNennt("Backupverzeichniss=" + stick));
    EXPECT_EQ(Backups(zweiter.Ordner()).size(), 2u); // the copies due went to the stick at once

    // Pulled, another setting changed: the folder stays in memory and in the file.
    laufwerke.wechsel.clear();
    m_fenster->Laufwerkswechsel();
    EXPECT_EQ(Label("1062")->text(), QString::fromLatin1(warntext::NichtVerfuegbar().c_str()));
    // This writes the configuration anew while the folder cannot be reached, the moment at which
    // its entry could get lost.
    Befehl(32806)->trigger();
    EXPECT_TRUE(konfigurationNennt("Sound="));
    EXPECT_TRUE(konfigurationNennt("Backupverzeichniss=" + stick));

    // A new day's start with the stick still out asks nothing and says the folder cannot be reached.
    m_fenster.reset();
    // With the earlier copies gone, a copy found later can only have been made after this point.
    for (const std::string& name : Backups(zweiter.Ordner()))
        std::filesystem::remove(zweiter.Ordner() / name);
    t.Schreiben("Adorf AfBackup.dat", "14.12.2026\r\n13.12.2026\r\n15.12.2026");
    t.meldungen.nachrichten.clear();
    Oeffnen();
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
    // Still the one question from the menu command above; the restart added none.
    EXPECT_EQ(auswahl.ordnerGefragt, 1);
    EXPECT_FALSE(Label("1062")->isHidden());
    EXPECT_EQ(Label("1062")->text(), QString::fromLatin1(warntext::NichtVerfuegbar().c_str()));
    EXPECT_TRUE(Backups(zweiter.Ordner()).empty());
    EXPECT_EQ(t.Lesen("Backupfehler.dat"), "");

    // Plugged in again: the notice brings the day's copy to the stick and the title back.
    laufwerke.wechsel.push_back(stick);
    m_fenster->Laufwerkswechsel();
    EXPECT_EQ(Backups(zweiter.Ordner()), (std::vector<std::string>{"Backup_Adorf Af_t1Montag15.12.2026.bak"}));
    // Only the daily copy was due: the first date moves from 14.12. to 15.12., the other two stay.
    EXPECT_EQ(t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n13.12.2026\r\n15.12.2026");
    EXPECT_TRUE(Label("1062")->isHidden());
    EXPECT_TRUE(konfigurationNennt("Backupverzeichniss=" + stick));
}

TEST_F(SicherungImFenster, RestoreShowsTheBackupsEntriesAtOnce)
{
    Oeffnen();
    EXPECT_TRUE(ZugInDerListe("4711"));
    zweiter.Schreiben("Backup_Adorf Af_t7Sonntag14.12.2026.bak",
                      datenbanktest::Datei({datenbanktest::R("815", "15.12.2026", "15.12.2026", "alt")}));
    auswahl.datei = zweiter.Ordner() / "Backup_Adorf Af_t7Sonntag14.12.2026.bak";
    // A leftover text, so that the check below passes only if the restore writes the status line
    // itself.
    Label("1038")->setText(QStringLiteral("Eintrag gespeichert."));
    Befehl(32796)->trigger();
    EXPECT_TRUE(ZugInDerListe("815"));
    EXPECT_FALSE(ZugInDerListe("4711"));
    // The status line tells the restore's outcome, not what came before.
    EXPECT_EQ(Label("1038")->text(), QString::fromUtf8("Backup zurückgelesen."));

    t.meldungen.nachrichten.clear();
    Befehl(32800)->trigger();
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(t.meldungen.nachrichten[0].text, "Es wurden 3 Datei(en) kopiert.");
    EXPECT_EQ(t.meldungen.fragen.size(), 2u); // the restore's question and the copy's
    // The restore first saved the entries it replaced, under the time of the test's clock, so 4711
    // can still be recovered.
    EXPECT_EQ(t.Lesen(L1("Backup_Adorf Af_vor Zurücklesen_2026-12-15_09-00-00.bak")),
              datenbanktest::Datei({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "heute")}));
}

TEST_F(SicherungImFenster, RestoreAsksOnceAndNeinLeavesEverythingAsItWas)
{
    Oeffnen();
    const std::string vorher = t.Lesen("Adorf AfTagesweiser.dat");
    const std::vector<std::string> backupsVorher = Backups(t.Ordner());
    zweiter.Schreiben("Backup_Adorf Af_t7Sonntag14.12.2026.bak",
                      datenbanktest::Datei({datenbanktest::R("815", "15.12.2026", "15.12.2026", "alt"),
                                            datenbanktest::R("816", "15.12.2026", "15.12.2026", "alt")}));
    auswahl.datei = zweiter.Ordner() / "Backup_Adorf Af_t7Sonntag14.12.2026.bak";
    t.meldungen.antworten = {false};
    t.meldungen.nachrichten.clear();
    Befehl(32796)->trigger();

    ASSERT_EQ(t.meldungen.fragen.size(), 1u);
    const std::string frage = t.meldungen.fragen[0].text;
    EXPECT_NE(frage.find("erstellt am 14.12.2026, 2 Anordnung(en)"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Die jetzigen Eintragungen: 1 Anordnung(en)."), std::string::npos) << frage;
    ASSERT_EQ(t.meldungen.nachrichten.size(), 2u); // the warning before the file dialog, then:
    EXPECT_EQ(t.meldungen.nachrichten[1].text, "Nichts passiert!");
    EXPECT_EQ(Label("1038")->text(), QString()); // the box said it
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), vorher);
    EXPECT_EQ(Backups(t.Ordner()), backupsVorher);
    EXPECT_TRUE(ZugInDerListe("4711"));
    EXPECT_FALSE(ZugInDerListe("815"));
}

TEST(Laufwerkswechsel, EveryMountAndUnmountIsTold)
{
    TestOrdner t;
    LaufwerkswechselView wechsel;
    QSignalSpy gemeldet(&wechsel, &LaufwerkswechselView::Gewechselt);
    // The user check comes first, so mount is tried only as root; a refused mount skips the test
    // too.
    if (::geteuid() != 0 || ::mount("tmpfs", t.Ordner().c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root)";
    // The macro keeps the event loop running while it waits, until the count is reached or five
    // seconds pass.
    QTRY_VERIFY_WITH_TIMEOUT(gemeldet.count() >= 1, 5000);
    // The check above accepts more than one notice for a mount, so the unmount is measured against
    // this count and not against 1.
    const int nachEinhaengen = gemeldet.count();
    ::umount(t.Ordner().c_str());
    QTRY_VERIFY_WITH_TIMEOUT(gemeldet.count() > nachEinhaengen, 5000);
    // Without a change the table stays quiet.
    const int danach = gemeldet.count();
    QTest::qWait(200);
    // One late notice of the unmount is tolerated; a view that kept signalling would exceed it.
    EXPECT_LE(gemeldet.count(), danach + 1);
}

} // namespace
