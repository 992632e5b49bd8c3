/*
 * Sets and removes the mark that a train has run on a day, through the companion's mark-run and
 * mark-not-run commands, and reads the register back in a short form after each step. The fixture
 * supplies the settings file, and one clock value serves both the folder and the command line. The
 * last test starts a save and a mark side by side to show that neither overwrites the other's
 * change.
 */
#include <gtest/gtest.h>


#include "store/Begleitprogramm.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

const char* const jetzt = "15.12.2026 09:00";

class MarkierenBefehl : public ::testing::Test {
protected:
    MarkierenBefehl() : t(jetzt) { t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n"); }
    // Taken by value, so the global options can be put in front without changing the caller's
    // list.
    std::vector<std::string> argumente(std::vector<std::string> a) const
    {
        a.insert(a.begin(), {"--folder", t.Ordner().u8string(), "--now", jetzt});
        return a;
    }
    begleitprogramm::Lauf cli(const std::vector<std::string>& a) const
    {
        return begleitprogramm::Ausfuehren(argumente(a));
    }
    TestOrdner t;
};

TEST_F(MarkierenBefehl, MarksAndUnmarksLikeTheListsMenu)
{
    t.Schreiben("Adorf AfTagesweiser.dat", Datei({R("4711", "10.12.2026", "20.12.2026", "a")}));
    auto lauf = cli({"mark-run", "--train", "4711", "--day", "16.12.2026"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "geschrieben\n");
    // Marking a day twice is no error: the command reports that nothing changed, and the day stays
    // in the list once.
    lauf = cli({"mark-run", "--train", "4711", "--day", "16.12.2026"});
    EXPECT_EQ(lauf.aus, "unver\xC3\xA4ndert\n");
    // The short form is number, period, remark and, in brackets, the marked days, each closed by a
    // bar.
    EXPECT_EQ(KurzZeilen(t.Lesen("Adorf AfTagesweiser.dat")),
              std::vector<std::string>{"4711 10.12.2026-20.12.2026 a [16.12.2026|]"});

    lauf = cli({"mark-not-run", "--train", "4711", "--day", "16.12.2026"});
    EXPECT_EQ(lauf.aus, "geschrieben\n");
    EXPECT_EQ(KurzZeilen(t.Lesen("Adorf AfTagesweiser.dat")),
              std::vector<std::string>{"4711 10.12.2026-20.12.2026 a []"});
}

TEST_F(MarkierenBefehl, RefusalAndWrongUse)
{
    t.Schreiben("Adorf AfTagesweiser.dat", Datei({R("4711", "10.12.2026", "20.12.2026", "a")}));
    // 17.12. lies within the order's period but two days after the clock's date and is refused,
    // whereas 16.12., one day ahead, is accepted above.
    auto lauf = cli({"mark-run", "--train", "4711", "--day", "17.12.2026"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("gekennzeichent werden17.12.2026"), std::string::npos) << lauf.fehler;
    // A missing train number and an impossible date count as wrong use (status 2), unlike the
    // refused day above (status 1).
    EXPECT_EQ(cli({"mark-run", "--day", "15.12.2026"}).status, 2);
    EXPECT_EQ(cli({"mark-not-run", "--train", "4711", "--day", "32.12.2026"}).status, 2);
    EXPECT_EQ(KurzZeilen(t.Lesen("Adorf AfTagesweiser.dat")),
              std::vector<std::string>{"4711 10.12.2026-20.12.2026 a []"});
}

// Two programs write into one folder at the same moment: every order saved and every mark set must survive.
TEST_F(MarkierenBefehl, ConcurrentSavesAndMarksLoseNothing)
{
    constexpr int runden = 25;
    std::vector<Einlegung> bestand;
    for (int i = 0; i < runden; ++i)
        bestand.push_back(R(std::to_string(1000 + i), "10.12.2026", "20.12.2026", "m"));
    t.Schreiben("Adorf AfTagesweiser.dat", Datei(bestand));

    for (int i = 0; i < runden; ++i) {
        // New orders count from 5000 and existing ones from 1000, so each round saves one row and
        // marks a different one.
        const Einlegung neu = R(std::to_string(5000 + i), "15.12.2026", "15.12.2026", "neu");
        const begleitprogramm::Kind speichern =
            begleitprogramm::StartenMitAusgabe(argumente({"save", EinlegungZeile(neu)}), nullptr, nullptr);
        const begleitprogramm::Kind markieren = begleitprogramm::StartenMitAusgabe(
            argumente({"mark-run", "--train", std::to_string(1000 + i), "--day", "15.12.2026"}), nullptr, nullptr);
        // Both are awaited only after both have been started, so their writes can overlap; the
        // next round begins when they are done.
        EXPECT_EQ(begleitprogramm::Warten(speichern), 0) << "save " << i;
        EXPECT_EQ(begleitprogramm::Warten(markieren), 0) << "mark-run " << i;
    }

    const std::vector<std::string> zeilen = KurzZeilen(t.Lesen("Adorf AfTagesweiser.dat"));
    for (int i = 0; i < runden; ++i) {
        const std::string markiert = std::to_string(1000 + i) + " 10.12.2026-20.12.2026 m [15.12.2026|]";
        const std::string gespeichert = std::to_string(5000 + i) + " 15.12.2026-15.12.2026 neu []";
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), markiert), zeilen.end()) << markiert;
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), gespeichert), zeilen.end()) << gespeichert;
    }
    // 25 existing and 25 saved orders make 50 rows, so a duplicated row would show as well as a
    // lost one.
    EXPECT_EQ(zeilen.size(), 2u * runden);
    EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));
}

} // namespace
