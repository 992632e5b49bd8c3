#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

namespace {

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
    const std::string kept = "Backup_Adorf Af_vor Zurücklesen_2026-12-15_09-00-00.bak"; // UTF-8, as on disk
    EXPECT_EQ(lauf.aus, (t.Ordner() / std::filesystem::u8path(kept)).u8string() + "\n");
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), "815#14.12.2026#14.12.2026\r\n");
    std::string alt;
    {
        std::ifstream ein(t.Ordner() / std::filesystem::u8path(kept), std::ios::binary);
        alt.assign(std::istreambuf_iterator<char>(ein), {});
    }
    EXPECT_EQ(alt, "4711#15.12.2026#15.12.2026\r\n");

    lauf = aufruf((t.Ordner() / "weg.bak").u8string());
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("weg.bak kann nicht gelesen werden"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), "815#14.12.2026#14.12.2026\r\n");

    EXPECT_EQ(begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "restore"}).status, 2);
}

} // namespace
