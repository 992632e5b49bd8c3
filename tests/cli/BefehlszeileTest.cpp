/*
 * Checks how an argument list is split into global options, a command, its options and its plain
 * arguments, guided by a table of command forms. The last test runs the companion itself to see
 * that wrong use ends before anything is written.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/Befehlszeile.h"
#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

namespace {

// Each form holds the name, the options that take a value, the flags without one, and the exact
// number of plain arguments.
const std::vector<Befehlsform> formen = {
    {"daylist", {"--day", "--preview"}, {"--no-yesterday"}, 0},
    {"save", {}, {"--found"}, 1},
};

TEST(Befehlszeile, ReadsGlobalOptionsCommandAndItsOptions)
{
    std::string fehler;
    const auto b = BefehlszeileLesen(
        {"--folder", "/tmp/x", "--now", "15.12.2026 09:30", "daylist", "--day", "15.12.2026", "--no-yesterday"}, formen,
        fehler);
    ASSERT_TRUE(b) << fehler;
    EXPECT_EQ(b->ordner, "/tmp/x");
    EXPECT_EQ(b->jetzt->Format("%d.%m.%Y %H:%M"), "15.12.2026 09:30");
    EXPECT_EQ(b->befehl, "daylist");
    EXPECT_EQ(b->optionen.at("--day"), "15.12.2026");
    EXPECT_EQ(b->optionen.count("--no-yesterday"), 1u);

    const auto s = BefehlszeileLesen({"save", "4711#01.01.2027#", "--found"}, formen, fehler);
    ASSERT_TRUE(s) << fehler;
    EXPECT_EQ(s->argumente, std::vector<std::string>{"4711#01.01.2027#"});
}

TEST(Befehlszeile, RefusesWrongUse)
{
    const std::vector<std::vector<std::string>> falsch = {
        {},
        {"--folder"},
        {"--now", "gestern", "daylist"},
        {"unbekannt"},
        {"daylist", "--preview"},
        {"daylist", "--was"},
        {"save"},
        {"save", "a", "b"},
        {"--verbose", "daylist"},
    };
    for (const auto& argumente : falsch) {
        // A fresh string in each round, so the message must come from this very call.
        std::string fehler;
        EXPECT_FALSE(BefehlszeileLesen(argumente, formen, fehler));
        EXPECT_FALSE(fehler.empty());
    }
}

TEST(Befehlszeile, CompanionExitsWithTwoAndWritesNothingOnWrongUse)
{
    TestOrdner t;
    EXPECT_EQ(begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "kein-befehl"}).status, 2);
    // Completely empty means that not even a settings or lock file was created.
    EXPECT_TRUE(std::filesystem::is_empty(t.Ordner()));
}

} // namespace
