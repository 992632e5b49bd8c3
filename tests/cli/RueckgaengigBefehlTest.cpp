/*
 * Drives the undo command through the companion on a register written by the test. A delete is
 * taken back, a second undo of it is refused, and malformed calls are told apart from refused ones
 * by their exit status: 2 against 1.
 */
#include <gtest/gtest.h>

#include "store/Begleitprogramm.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

const char* const jetzt = "15.12.2026 09:00";

class RueckgaengigBefehl : public ::testing::Test {
protected:
    // The configuration has to be in place before the first command, as it names the Stellwerk
    // that begins the register's file name.
    RueckgaengigBefehl() : t(jetzt) { t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n"); }
    begleitprogramm::Lauf cli(std::vector<std::string> a) const
    {
        a.insert(a.begin(), {"--folder", t.Ordner().u8string(), "--now", jetzt});
        return begleitprogramm::Ausfuehren(a);
    }
    TestOrdner t;
};

// A delete by the companion taken back by the companion; the second undo is refused with its reason.
TEST_F(RueckgaengigBefehl, TakesBackAnEventAndRefusesWithItsReason)
{
    // The entry runs from 10 to 20 December and the delete below covers only 15 and 16, so the
    // undo has to bring back the register exactly as it was.
    const std::string register_ = Datei({R("4711", "10.12.2026", "20.12.2026", "a")});
    t.Schreiben("Adorf AfTagesweiser.dat", register_);
    ASSERT_EQ(cli({"delete", EinlegungZeile(R("4711", "15.12.2026", "16.12.2026", ""))}).status, 0);
    // Events 1 and 2 begin the record, 3 is the delete.
    auto lauf = cli({"undo", "3"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "Eintrag 3 rückgängig gemacht (Eintrag 4)\n");
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(t.Lesen("Adorf AfTagesweiser.dat"), register_);

    // The first undo was itself recorded as event 4, and the refusal names that event as its
    // reason.
    lauf = cli({"undo", "3"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("tagesweiser-cli: Eintrag 3 kann nicht rückgängig gemacht werden: Eintrag 4 "
                               "(rückgängig gemacht (Eintrag 3), 15.12.2026 09:00:00, "),
              std::string::npos)
        << lauf.fehler;
    // An event that begins the record cannot be undone; the record still verifies after both
    // refusals.
    EXPECT_EQ(cli({"undo", "1"}).status, 1);
    EXPECT_EQ(cli({"verify"}).status, 0);
}

TEST_F(RueckgaengigBefehl, WrongUse)
{
    // Only the first element spells out its type, from which the list's element type is deduced;
    // the braced ones after it could not supply it.
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{"undo"}, {"undo", "drei"}, {"undo", "0"}, {"undo", "3", "4"}, {"undo", "-3"}}) {
        const auto lauf = cli(falsch);
        EXPECT_EQ(lauf.status, 2) << falsch.size();
        EXPECT_NE(lauf.fehler.find("undo NR"), std::string::npos) << lauf.fehler;
    }
}

} // namespace
