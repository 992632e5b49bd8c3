/*
 * Checks the restore command from both sides. A successful restore replaces the register with the
 * chosen file's bytes and, as the first test shows, keeps the old register under a new name that
 * it prints; a refused one reports its reason on the error output and leaves the register alone.
 * Each test writes its own configuration and register first, because the commands find their files
 * through them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

namespace {

// The register starts with entry 4711 and the backup with 815, so the number found in a file
// afterwards shows which of the two it came from.
TEST(ZuruecklesenBefehl, KeepsTheRegisterPrintsItsPathAndTellsAFailure)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n");
    t.Schreiben("Adorf AfTagesweiser.dat", "4711#15.12.2026#15.12.2026\r\n");
    t.Schreiben("Backup_Adorf Af_t1Montag14.12.2026.bak", "815#14.12.2026#14.12.2026\r\n");
    const std::vector<std::string> vorn{"--folder", t.Ordner().u8string(), "--now", "15.12.2026 09:00", "restore"};
    auto aufruf = [&](const std::string& datei) {
        std::vector<std::string> a = vorn;
        a.push_back(datei);
        return begleitprogramm::Ausfuehren(a);
    };

    auto lauf = aufruf((t.Ordner() / "Backup_Adorf Af_t1Montag14.12.2026.bak").u8string());
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // The time in the name comes from --now: 15.12.2026 09:00 becomes 2026-12-15_09-00-00.
    const std::string kept = "Backup_Adorf Af_vor Zurücklesen_2026-12-15_09-00-00.bak"; // UTF-8, as on disk
    EXPECT_EQ(lauf.aus, (t.Ordner() / std::filesystem::u8path(kept)).u8string() + "\n");
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), "815#14.12.2026#14.12.2026\r\n");
    std::string alt;
    {
        std::ifstream ein(t.Ordner() / std::filesystem::u8path(kept), std::ios::binary);
        alt.assign(std::istreambuf_iterator<char>(ein), {});
    }
    EXPECT_EQ(alt, "4711#15.12.2026#15.12.2026\r\n");

    // The register already holds 815 from the restore above, and the failed call must leave it
    // that way.
    lauf = aufruf((t.Ordner() / "weg.bak").u8string());
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("weg.bak gibt es nicht."), std::string::npos) << lauf.fehler;
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), "815#14.12.2026#14.12.2026\r\n");

    // Without a file to restore the call itself is wrong, hence status 2 and not the 1 of a
    // restore that failed.
    EXPECT_EQ(begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "restore"}).status, 2);
}

// Refused files come first, all against the same unchanged register; the accepted one comes last
// because it replaces that register.
TEST(ZuruecklesenBefehl, RefusesAFileThatIsNoRegisterAndRestoresARegisterByteForByte)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n");
    const std::string bisher = "4711#15.12.2026#15.12.2026\r\n";
    t.Schreiben("Adorf AfTagesweiser.dat", bisher);
    // The fixed seed gives the same 5000 bytes on every run, so a failure can be repeated.
    std::mt19937 zufall(7);
    std::string zufallsbytes(5000, '\0');
    for (char& b : zufallsbytes)
        b = static_cast<char>(zufall() & 0xFF);
    auto aufruf = [&](const std::string& name) {
        return begleitprogramm::Ausfuehren(
            {"--folder", t.Ordner().string(), "--now", "15.12.2026 09:00", "restore", (t.Ordner() / name).string()});
    };
    // Directory iteration has no guaranteed order, so the names are sorted before two listings are
    // compared. The lock file is left out so that its coming or going does not count as a change.
    auto dateien = [&] {
        std::vector<std::string> namen;
        for (const auto& d : std::filesystem::directory_iterator(t.Ordner()))
            if (d.path().filename() != "Tagesweiser.schreibsperre")
                namen.push_back(d.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };

    const struct {
        const char* name;
        std::string inhalt; // "/" makes a folder
        const char* grund;  // UTF-8, as on standard error
    } faelle[] = {
        {"leer.bak", "", "leer.bak ist leer."},
        {"zufall.bak", zufallsbytes, "zufall.bak ist kein Backup der Anordnungen: Zeile "},
        {"zeile.bak", bisher + "Hallo\r\n", "zeile.bak ist kein Backup der Anordnungen: Zeile 2 ist keine Eintragung."},
        {"ordner.bak", "/", "ordner.bak ist ein Ordner, keine Datei."},
    };
    // The first check begins the change record; from then on a refused restore changes nothing.
    begleitprogramm::Ausfuehren({"--folder", t.Ordner().string(), "--now", "15.12.2026 09:00", "verify"});
    for (const auto& f : faelle) {
        if (f.inhalt == "/")
            std::filesystem::create_directory(t.Ordner() / f.name);
        else
            t.Schreiben(f.name, f.inhalt);
        // Taken after the case's own file or folder was made, so a difference can only come from
        // the restore, such as a kept copy of the register.
        const std::vector<std::string> vorher = dateien();
        const auto lauf = aufruf(f.name);
        EXPECT_EQ(lauf.status, 1) << f.name;
        EXPECT_EQ(lauf.aus, "") << f.name;
        EXPECT_NE(lauf.fehler.find(f.grund), std::string::npos) << lauf.fehler;
        EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), bisher) << f.name;
        EXPECT_EQ(dateien(), vorher) << f.name;
    }

    // LF and CR LF mixed and a last line without a line end: a register all the same, restored as it is.
    const std::string eigen = "815#14.12.2026#14.12.2026\n816#14.12.2026#14.12.2026\r\n817#14.12.2026#14.12.2026";
    t.Schreiben("eigen.bak", eigen);
    const auto lauf = aufruf("eigen.bak");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), eigen);
}

} // namespace
