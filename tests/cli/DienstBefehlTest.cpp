/*
 * Runs the companion's commands in-process on a temporary folder and checks that initials given
 * before a command are stored with its event. Successive calls get the same folder and time, so
 * the expected history follows from their order.
 */
#include <gtest/gtest.h>

#include "store/Begleitprogramm.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

namespace {

const char* const jetzt = "15.12.2026 09:00";

begleitprogramm::Lauf cli(const TestOrdner& t, std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), {"--folder", t.Ordner().u8string(), "--now", jetzt});
    return begleitprogramm::Ausfuehren(argumente);
}

const std::string zeile4711 = "4711#04.01.2027#06.01.2027#1203#1210#Adorf#Bedorf##3####Montag###############";

// The handover and the writing commands carry --namenszeichen; history shows it.
TEST(DienstBefehl, HandoverAndLaterEventsCarryTheInitials)
{
    TestOrdner t(jetzt);
    EXPECT_EQ(cli(t, {"--namenszeichen", "EM", "handover", "Erika Muster"}).status, 0);
    EXPECT_EQ(cli(t, {"--namenszeichen", "EM", "save", zeile4711}).status, 0);
    EXPECT_EQ(cli(t, {"save", zeile4711 + "04.01.2027|"}).status, 0);
    const auto lauf = cli(t, {"history"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    std::vector<std::string> zeilen;
    for (size_t p = 0; p < lauf.aus.size();) {
        const size_t lf = lauf.aus.find('\n', p);
        const std::string z = lauf.aus.substr(p, lf - p);
        // The 4 counts the two quotes around the key, the colon and the value's opening quote: for
        // vorgang the value begins 7 + 4 = 11 characters after the match.
        const auto wert = [&](const std::string& schluessel) {
            const size_t a = z.find("\"" + schluessel + "\":\"") + schluessel.size() + 4;
            return z.substr(a, z.find('"', a) - a);
        };
        zeilen.push_back(wert("vorgang") + "/" + wert("namenszeichen"));
        p = lf + 1;
    }
    // The last event has no initials: its save gave none, and those of the handover are not
    // carried over to it.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Beginn/", "Beginn/", "Dienst übernommen (Erika Muster)/EM",
                                                "gespeichert/EM", "geändert/"}));

    // A digit, seven letters and an empty value each end in status 2.
    for (const char* falsch : {"E1", "ABCDEFG", ""})
        EXPECT_EQ(cli(t, {"--namenszeichen", falsch, "save", zeile4711}).status, 2) << falsch;
    EXPECT_EQ(cli(t, {"handover", "Erika Muster"}).status, 2); // without initials
}

} // namespace
