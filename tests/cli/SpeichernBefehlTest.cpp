/*
 * Feeds order lines to the companion's save and delete commands and checks where they end up. The
 * number printed tells the outcome: 1 for the register of orders, 2 for the catalogue of on-demand
 * trains, 0 for a refusal. Refused input gives status 1 with a message, wrong use gives status 2
 * and prints no number, and in neither case may a register file appear.
 */
#include <gtest/gtest.h>

#include "store/Begleitprogramm.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

const char* const jetzt = "15.12.2026 09:00";

class SpeichernBefehl : public ::testing::Test {
protected:
    SpeichernBefehl() : t(jetzt) { t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n"); }
    begleitprogramm::Lauf cli(std::vector<std::string> argumente)
    {
        argumente.insert(argumente.begin(), {"--folder", t.Ordner().u8string(), "--now", jetzt});
        return begleitprogramm::Ausfuehren(argumente);
    }
    std::string einlegungen() const { return t.Lesen("Adorf AfTagesweiser.dat"); }
    TestOrdner t;
};

// Ends just before the last field, the marked days, so that a test can append them.
const std::string zeile4711 =
    "4711#04.01.2027#06.01.2027#1203#1210#Adorf#Bedorf##3####Montag#Dienstag#Mittwoch#Donnerstag#Freitag#Samstag#"
    "Sonntag###########";

TEST_F(SpeichernBefehl, SavesAndDeletesThroughTheStoreUpdate)
{
    auto lauf = cli({"save", zeile4711 + "05.01.2027|"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "1\n");
    EXPECT_EQ(KurzZeilen(einlegungen()), std::vector<std::string>{"4711 04.01.2027-06.01.2027  [05.01.2027|]"});

    // Deleting the middle day of 04.01. to 06.01. splits the order into two one-day orders, and
    // the mark on 05.01. goes with its day.
    lauf = cli({"delete", "4711#05.01.2027#05.01.2027#1203"});
    EXPECT_EQ(lauf.aus, "1\n");
    EXPECT_EQ(KurzZeilen(einlegungen()),
              (std::vector<std::string>{"4711 04.01.2027-04.01.2027  []", "4711 06.01.2027-06.01.2027  []"}));
}

TEST_F(SpeichernBefehl, OnDemandTrainsGoToTheCatalogueUnlessFound)
{
    // The word in the eleventh field is what makes this an on-demand train.
    const std::string bedarfszug =
        "815#01.01.2027#31.03.2027#0800#0810#Adorf#Bedorf####Bedarfszug#" + std::string(15, '#');
    auto lauf = cli({"save", bedarfszug});
    EXPECT_EQ(lauf.aus, "2\n");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(KurzZeilen(t.Lesen("Adorf AfBedarfszug.dat")).size(), 1u);
    // With --found the same line goes to the register instead; the catalogue keeps its entry,
    // which the delete below then removes.
    lauf = cli({"save", bedarfszug, "--found"});
    EXPECT_EQ(lauf.aus, "1\n");
    EXPECT_EQ(KurzZeilen(einlegungen()).size(), 1u);
    lauf = cli({"delete", bedarfszug});
    EXPECT_EQ(lauf.aus, "2\n");
    EXPECT_EQ(t.Lesen("Adorf AfBedarfszug.dat"), "");
}

TEST_F(SpeichernBefehl, LineIsUtf8AndStoredAsLatin1)
{
    // A line end at the very end of the argument is accepted, while one inside the line is refused
    // in the test below.
    const auto lauf = cli({"save", "4711#04.01.2027#06.01.2027###Gmünd#Bedorf#####" + std::string(16, '#') + "\r\n"});
    EXPECT_EQ(lauf.aus, "1\n") << lauf.fehler;
    // The last two characters are the stored line's CR LF, which must be cut off before parsing.
    EXPECT_EQ(EinlegungAusZeile(einlegungen().substr(0, einlegungen().size() - 2)).Von, "Gm\xfcnd");
}

TEST_F(SpeichernBefehl, RefusesWhatCannotBeStoredAndWritesNothing)
{
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    // In turn: a character beyond Latin-1, a byte that is not UTF-8, a line break inside a field,
    // an empty line, and a period that ends before it begins.
    const Fall faelle[] = {
        {{"save", "4711#04.01.2027#06.01.2027###Adorf#Bedorf € Süd"}, "U+00FF"},
        {{"save", std::string("4711#04.01.2027#06.01.2027#\xff")}, "kein UTF-8"},
        {{"save", "4711#04.01.2027#06.01.2027###Adorf\nBedorf#"}, "Zeilenumbruch"},
        {{"save", ""}, "Zugnummer/Betra eingeben"},
        {{"delete", "4711#06.01.2027#04.01.2027"}, "Zeitraum"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const auto lauf = cli(f.argumente);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.aus, "0\n");
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(t.Existiert("Adorf AfTagesweiser.dat"));
    }
}

TEST_F(SpeichernBefehl, WrongUseIsAUsageError)
{
    // A missing argument is wrong use, unlike the empty one above, which reaches the store and is
    // refused there.
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"save"}, {"save", "a", "b"}, {"delete", zeile4711, "--gefunden"}}) {
        const auto lauf = cli(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
    }
    EXPECT_FALSE(t.Existiert("Adorf AfTagesweiser.dat"));
}

} // namespace
