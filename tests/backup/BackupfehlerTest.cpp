#include <gtest/gtest.h>

#include <algorithm>

#include "backup/Backupfehler.h"
#include "backup/Zweitsicherung.h"
#include "common/Datei.h"
#include "common/Dateiauswahl.h"
#include "common/Latin1.h"
#include "store/Begleitprogramm.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

namespace {

std::vector<std::string> Zeilen(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        zeilen.emplace_back(zeile);
    return zeilen;
}

TEST(Backupfehler, AnEntryIsNeverWrittenBesideAnotherProgramsRewriteNorLost)
{
    TestOrdner t;
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    t.umgebung.sperrWartezeitMs = 50;
    const std::string alt = "/s/Backup_Adorf Af_t1Montag14.12.2026.bak Fehlercode:0\r\n";
    const std::string fremd = "/s/Backup_Bedorf Bf_m11November15.12.2026.bak Fehlercode:-4\r\n";
    const std::string eigen = "/p/Backup_Adorf Af_t1Montag15.12.2026.bak Fehlercode:-2";
    t.Schreiben("Backupfehler.dat", alt);
    {
        // The companion has read the error file under the lock to drop the entry of a backup that succeeded ...
        datenbanktest::FremdeSperre begleiter(t.Ordner());
        // ... when the window's entry comes: it must not go into the file that is being replaced.
        EXPECT_FALSE(BackupfehlerAnhaengen(t.umgebung, "/p/Backup_Adorf Af_t1Montag15.12.2026.bak", -2));
        EXPECT_EQ(t.Lesen("Backupfehler.dat"), alt);
        ASSERT_TRUE(DateiErsetzen(t.Ordner() / "Backupfehler.dat", fremd));
        // Kept back, the entry still counts.
        EXPECT_TRUE(BackupfehlerEnthaelt(t.umgebung, "t1Montag15.12.2026"));
        EXPECT_EQ(BackupfehlerPruefen(t.umgebung), 0);
    }
    // The next change of the error file writes it first.
    BackupfehlerEntfernen(t.umgebung, "_t1Montag14.12.2026");
    EXPECT_EQ(t.Lesen("Backupfehler.dat"), fremd + eigen + "\r\n");
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
    const std::vector<std::string> log = datenbanktest::LogTexte(t, "Adorf Af.log");
    const std::string datei = PfadText(t.Ordner() / "Backupfehler.dat");
    EXPECT_NE(std::find(log.begin(), log.end(), datei + L1(" gesperrt, Eintrag zurückgestellt: ") + eigen), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), datei + " nachgetragen: " + eigen), log.end());

    // A program that ends (the companion after its command) writes what it kept back once the lock is free.
    KeineDateiauswahl keineAuswahl;
    {
        Zweitsicherung zweites(t.umgebung, keineAuswahl);
        datenbanktest::FremdeSperre fenster(t.Ordner());
        zweites.FehlerHinzufuegen("/p/Backup_Adorf Af_m11November15.12.2026.bak", -2);
        EXPECT_FALSE(zweites.Korrekt());
        EXPECT_EQ(t.Lesen("Backupfehler.dat"), fremd + eigen + "\r\n");
        fenster.Freigeben();
    }
    EXPECT_EQ(t.Lesen("Backupfehler.dat"),
              fremd + eigen + "\r\n" + PfadText("/p/Backup_Adorf Af_m11November15.12.2026.bak") + " Fehlercode:-2\r\n");
}

TEST(Backupfehler, EntriesOfTheWindowAndOfCompanionsAtTheSameTimeAreAllKept)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nZeites Backup=\r\n");
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    // Backups were made and the entries file is gone: both backups of every companion fail and are entered.
    t.Schreiben("Backup_Adorf Af_t1Montag14.12.2026.bak", "eins\r\n");
    const std::vector<std::string> aufruf{"--folder", t.Ordner().string(), "--now", "15.12.2026 09:00", "backup"};
    std::vector<begleitprogramm::Kind> begleiter;
    for (int i = 0; i < 3; ++i) {
        begleiter.push_back(begleitprogramm::StartenMitAusgabe(aufruf, nullptr, nullptr));
        ASSERT_TRUE(begleitprogramm::Gestartet(begleiter.back()));
    }

    // Meanwhile the window enters failures of its own and removes others, each removal a rewrite of the file.
    std::vector<std::string> eigene;
    for (int i = 0; !begleiter.empty() || i < 20; ++i) {
        const std::string pfad = "/fenster/Backup_Adorf Af_Probe" + std::to_string(i) + ".bak";
        EXPECT_TRUE(BackupfehlerAnhaengen(t.umgebung, pfad, -4));
        eigene.push_back(pfad + " Fehlercode:-4");
        BackupfehlerAnhaengen(t.umgebung, "/fenster/weg.bak", 0);
        BackupfehlerEntfernen(t.umgebung, "weg.bak");
        for (auto it = begleiter.begin(); it != begleiter.end();) {
            int status = 0;
            if (begleitprogramm::Beendet(*it, status)) {
                EXPECT_EQ(status, 1);
                it = begleiter.erase(it);
            } else {
                ++it;
            }
        }
    }

    const std::vector<std::string> zeilen = Zeilen(t.Lesen("Backupfehler.dat"));
    const std::string ordner = PfadText(t.Ordner() / "");
    for (const char* name : {"Backup_Adorf Af_t1Montag15.12.2026.bak", "Backup_Adorf Af_m11November15.12.2026.bak"})
        EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), ordner + name + " Fehlercode:-2"), 3) << name;
    for (const std::string& eintrag : eigene)
        EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), eintrag), 1) << eintrag;
    EXPECT_EQ(zeilen.size(), eigene.size() + 6);
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

} // namespace
