/*
 * Checks how BefehlszeileLesen turns a list of words into folder, time, command, positional words
 * and options, or into the reason for refusing them. The Befehlsform tables tell it which commands
 * there are and what each takes. Words are read from left to right: global options stand before
 * the command, and after it the command's own options count. The first tests call the parser
 * directly; the last runs the companion program to see what wrong use does to exit status and
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "cli/Befehlszeile.h"
#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

namespace {

// The fields are the command's name, the options that take a value, the ones that stand alone, and
// the exact number of positional words.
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
    // An option without a value shows by its mere presence in the map, so the test asks for count
    // and not for a value.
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
        // Declared anew for each case, so a reason left from the case before cannot pass for this
        // one.
        std::string fehler;
        EXPECT_FALSE(BefehlszeileLesen(argumente, formen, fehler));
        EXPECT_FALSE(fehler.empty());
    }
}

// Every word is read as before: the first wrong one gives the reason, an option's value is the next word whatever it
// looks like, and every other word that is no name of ours is positional.
const std::vector<Befehlsform> alleFormen = {
    {"daylist", {"--day", "--preview"}, {"--no-yesterday"}, 0},
    {"save", {}, {"--found"}, 1},
    {"mark-run", {"--train", "--day"}, {}, 0},
};

TEST(Befehlszeile, GivesTheReasonOfTheFirstWrongWord)
{
    // The order of the checks decides the text. An unknown command is refused at once, whatever
    // follows it, while positional words are counted after the last word: save a b --was complains
    // of --was, save a b --found of the count. In daylist --day --preview 3, --day takes --preview
    // as its value, so 3 is left as a positional word where none is allowed. A single hyphen makes
    // no option: -h is read as a command, -x after daylist as a positional word.
    const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
        {{}, "kein Befehl angegeben"},
        {{""}, "kein Befehl angegeben"},
        {{"--folder", "daylist"}, "kein Befehl angegeben"},
        {{"--folder"}, "Option --folder braucht einen Wert"},
        {{"--now"}, "Option --now braucht einen Wert"},
        {{"--now", "gestern", "daylist"}, "--now: kein Datum: gestern"},
        {{"--now", "gestern", "--was"}, "--now: kein Datum: gestern"},
        {{"--now", "15.12.2026 09:00", "--now", "gestern", "daylist"}, "--now: kein Datum: gestern"},
        {{"--was", "--now", "gestern"}, "unbekannte Option --was"},
        {{"--verbose", "daylist"}, "unbekannte Option --verbose"},
        {{"--day", "15.12.2026", "daylist"}, "unbekannte Option --day"},
        {{"--found", "--now", "gestern", "save", "x"}, "unbekannte Option --found"},
        {{"--folder=x", "daylist"}, "unbekannte Option --folder=x"},
        {{"--", "daylist"}, "unbekannte Option --"},
        {{"--help"}, "unbekannte Option --help"},
        {{"unbekannt"}, "unbekannter Befehl unbekannt"},
        {{"unbekannt", "--was", "--now"}, "unbekannter Befehl unbekannt"},
        {{"-h"}, "unbekannter Befehl -h"},
        {{"++", "daylist"}, "unbekannter Befehl ++"},
        {{"daylist", "--preview"}, "Option --preview braucht einen Wert"},
        {{"daylist", "x", "--day"}, "Option --day braucht einen Wert"},
        {{"daylist", "--was"}, "unbekannte Option --was für daylist"},
        {{"daylist", "--was", "--day"}, "unbekannte Option --was für daylist"},
        {{"daylist", "--folder", "x"}, "unbekannte Option --folder für daylist"},
        {{"daylist", "--found", "--day"}, "unbekannte Option --found für daylist"},
        {{"daylist", "--day=15.12.2026"}, "unbekannte Option --day=15.12.2026 für daylist"},
        {{"daylist", "--"}, "unbekannte Option -- für daylist"},
        {{"daylist", "x"}, "falsche Zahl von Argumenten für daylist"},
        {{"daylist", "-x", "++", "save"}, "falsche Zahl von Argumenten für daylist"},
        {{"daylist", "--day", "--preview", "3"}, "falsche Zahl von Argumenten für daylist"},
        {{"save"}, "falsche Zahl von Argumenten für save"},
        {{"save", "a", "b", "--found"}, "falsche Zahl von Argumenten für save"},
        {{"save", "a", "b", "--was"}, "unbekannte Option --was für save"},
        {{"mark-run", "--day", "1", "--preview", "2"}, "unbekannte Option --preview für mark-run"},
    };
    for (const auto& [argumente, grund] : faelle) {
        std::string fehler;
        EXPECT_FALSE(BefehlszeileLesen(argumente, alleFormen, fehler));
        EXPECT_EQ(fehler, grund) << ::testing::PrintToString(argumente);
    }
}

TEST(Befehlszeile, TakesTheWordAfterAnOptionAsItsValueAndEveryOtherAsPositional)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::string ordner, jetzt, befehl;
        std::vector<std::string> positional;
        std::map<std::string, std::string> optionen;
    };
    // In the first case the empty word before the command is skipped, --folder takes --x, --day
    // takes --no-yesterday, --preview takes -5, and the second --day replaces the first value with
    // 15.12.2026. A repeated global option also ends with its last value, even an empty one:
    // --folder a followed by --folder and an empty word gives an empty folder. After the command
    // an empty word is kept as positional.
    const std::vector<Fall> faelle = {
        {{"", "--folder", "--x", "daylist", "--day", "--no-yesterday", "--preview", "-5", "--day", "15.12.2026"},
         "--x", "", "daylist", {}, {{"--day", "15.12.2026"}, {"--preview", "-5"}}},
        {{"--now", "15.12.2026 09:30", "--folder", "a", "--now", "16.12.2026 10:00", "--folder", "", "save", "++"},
         "", "16.12.2026 10:00", "save", {"++"}, {}},
        {{"save", "--found", "-x", "--found"}, "", "", "save", {"-x"}, {{"--found", ""}}},
        {{"save", "daylist"}, "", "", "save", {"daylist"}, {}},
        {{"save", ""}, "", "", "save", {""}, {}},
        {{"save", "\x1f-x"}, "", "", "save", {"\x1f-x"}, {}},
        {{"save", "--found", "--found", "\x1f"}, "", "", "save", {"\x1f"}, {{"--found", ""}}},
        {{"mark-run", "--train", "--day", "--day", "--train"}, "", "", "mark-run", {},
         {{"--train", "--day"}, {"--day", "--train"}}},
        {{"--folder", "save", "save", "x=y"}, "save", "", "save", {"x=y"}, {}},
    };
    for (const Fall& f : faelle) {
        std::string fehler;
        const auto b = BefehlszeileLesen(f.argumente, alleFormen, fehler);
        ASSERT_TRUE(b) << fehler << " " << ::testing::PrintToString(f.argumente);
        EXPECT_EQ(b->ordner, f.ordner);
        // jetzt is unset without --now; the table writes that as an empty string.
        EXPECT_EQ(b->jetzt ? b->jetzt->Format("%d.%m.%Y %H:%M") : "", f.jetzt);
        EXPECT_EQ(b->befehl, f.befehl);
        EXPECT_EQ(b->argumente, f.positional);
        EXPECT_EQ(b->optionen, f.optionen) << ::testing::PrintToString(f.argumente);
    }
}

TEST(Befehlszeile, CompanionExitsWithTwoAndWritesNothingOnWrongUse)
{
    TestOrdner t;
    // Status 2 tells wrong use apart from a command that ran and failed, which ends with 1 in the
    // archive tests. The folder is given correctly, so the check below shows that nothing is
    // written there for an unknown command.
    EXPECT_EQ(begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "kein-befehl"}).status, 2);
    EXPECT_TRUE(std::filesystem::is_empty(t.Ordner()));
}

} // namespace
