#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "store/Begleitprogramm.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Schreibsperre.h"

using namespace datenbanktest;

namespace {

// Whether another program could take the folder's lock now.
bool VonAussenFrei(const TestOrdner& t)
{
    return FremdeSperre(t.Ordner()).Gehalten();
}

} // namespace

TEST(Schreibsperre, NestedWithinOneProgramAndReleasedByTheOutermost)
{
    TestOrdner t;
    t.umgebung.sperrWartezeitMs = 20;
    {
        const Schreibsperre aussen(t.umgebung);
        ASSERT_TRUE(aussen.Erhalten());
        {
            const Schreibsperre innen(t.umgebung);
            EXPECT_TRUE(innen.Erhalten());
            // A store update inside a held lock goes through.
            EXPECT_EQ(
                DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("1", "01.01.2027", "01.01.2027", "a")),
                DatenbankErgebnis::EinlegungenGeschrieben);
        }
        EXPECT_FALSE(VonAussenFrei(t));
    }
    EXPECT_TRUE(VonAussenFrei(t));
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

TEST(Schreibsperre, WhereTheLockFileCannotBeMadeTheWriteItselfReports)
{
    TestOrdner t;
    // No file can be opened under the lock file's name; the write goes on and meets its own failures only.
    std::filesystem::create_directory(t.Ordner() / "Tagesweiser.schreibsperre");
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("1", "01.01.2027", "01.01.2027", "a")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(KurzZeilen(t.Lesen("Tagesweiser.dat")), std::vector<std::string>{"1 01.01.2027-01.01.2027 a []"});
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

// The lock holds between programs: a companion that saves while another program holds the folder's lock waits for
// it, and writes once it is released.
TEST(Schreibsperre, AnotherProgramWaitsForTheLockAndThenWrites)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n");
    const std::string alt = Datei({R("4711", "10.12.2026", "20.12.2026", "alt")});
    t.Schreiben("Adorf AfTagesweiser.dat", alt);

    FremdeSperre fremd(t.Ordner());
    ASSERT_TRUE(fremd.Gehalten());
    const begleitprogramm::Kind kind =
        begleitprogramm::StartenMitAusgabe({"--folder", t.Ordner().u8string(), "--now", "15.12.2026 09:00", "save",
                                            EinlegungZeile(R("4712", "15.12.2026", "15.12.2026", "neu"))},
                                           nullptr, nullptr);
    ASSERT_TRUE(begleitprogramm::Gestartet(kind));
    // Long enough for the companion to start and reach the lock, even under an emulator; shorter than its wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), alt) << "written while another program held the lock";
    fremd.Freigeben();

    EXPECT_EQ(begleitprogramm::Warten(kind), 0);
    EXPECT_EQ(KurzZeilen(t.Lesen("Adorf AfTagesweiser.dat")),
              (std::vector<std::string>{"4711 10.12.2026-20.12.2026 alt []", "4712 15.12.2026-15.12.2026 neu []"}));
}
