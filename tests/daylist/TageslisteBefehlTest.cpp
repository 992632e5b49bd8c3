/*
 * Runs the daylist command through begleitprogramm::Ausfuehren and compares its exit status and
 * printed rows with what the same options should give in the window. The fixture writes
 * configuration and entries to a test folder first, since the command gets just the folder, the
 * time and its arguments. Each printed line is one row as a JSON array; kurz() cuts it back into
 * cells so that the short form from the shared helpers can be compared. One test works on a copy
 * of the sample folder instead of the fixture's entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/Latin1.h"
#include "config/Konfiguration.h"
#include "daylist/TageslistenHilfen.h"
#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

struct Ergebnis {
    int status;
    std::vector<std::string> zeilen;
};

class TageslisteKommando : public ::testing::Test {
protected:
    TageslisteKommando()
    {
        Einstellungen& e = t.umgebung.einstellungen;
        e.Stellwerk = "Adorf Af";
        e.Fahrplanperiode = Datum("04.07.2018"); // the reminder is due and answered with "Abbrechen"
        e.Vorschautage = 365;
        // Unlike the tests that hold a Tagesauswahl, the command reads its settings from the
        // folder, so they have to be on disk before the first call.
        EXPECT_TRUE(KonfigurationSchreiben(t.umgebung));
        Einlegung zug = Zug("4711", "03.07.2018", "", "", "08:00");
        // The remark holds an umlaut, quotes, a backslash and a tab, one of each kind of character
        // that the JSON output has to convert or escape.
        zug.Bemerkungen = L1("Lü \"x\" \\ y\tz");
        zug.Von = "Adorf";
        Einlegung offen = Zug("12", "02.07.2018", "", "", "18:00");
        Einlegung spaet = Zug("14", "02.07.2018", "", "", "11:30"); // departed 21 h 30 min ago
        Einlegung betra1 = Zug("B 1", "03.07.2018", "04.07.2018"), betra2 = Zug("B 2", "03.07.2018");
        betra1.Betra = betra2.Betra = true;
        t.Schreiben("Adorf AfTagesweiser.dat",
                    Datei({offen, spaet, zug, betra1, betra2, Zug("13", "04.07.2018", "", "", "10:00")}));
        // Taken once the configuration is written; Aufrufen() compares against it after each call.
        // The period reminder is due in these runs, so a stored answer would show up here.
        m_konfiguration = t.Lesen("Tagesweiser.cfg");
    }

    Ergebnis Aufrufen(const std::string& argumente)
    {
        // The folder is passed as one word of its own, so blanks in its path do no harm. The
        // argument text is split at white space, so an option value containing a blank cannot be
        // given this way.
        std::vector<std::string> woerter{"--folder", t.Ordner().u8string(), "--now", "03.07.2018 09:00"};
        std::istringstream zeile(argumente);
        for (std::string wort; zeile >> wort;)
            woerter.push_back(wort);
        const begleitprogramm::Lauf lauf = begleitprogramm::Ausfuehren(woerter);
        Ergebnis e{lauf.status, {}};
        const std::string& aus = lauf.aus;
        // Splits the output into lines. Without a further line feed, ende is npos and substr stops
        // at the end of the text, so an unfinished last line is kept and then reported by the
        // check below.
        for (size_t pos = 0; pos < aus.size();) {
            const size_t ende = aus.find('\n', pos);
            e.zeilen.push_back(aus.substr(pos, ende - pos));
            pos = ende == std::string::npos ? aus.size() : ende + 1;
        }
        EXPECT_TRUE(aus.empty() || aus.back() == '\n');
        EXPECT_EQ(t.Lesen("Tagesweiser.cfg"), m_konfiguration) << "the command writes no setting";
        return e;
    }

    TestOrdner t{"03.07.2018 09:00"};
    std::string m_konfiguration;
};

std::string kopf(const std::string& titel)
{
    // Twelve empty cells, the title in the remarks cell and six empty ones make nineteen. The last
    // is the date cell, and its being empty marks a heading for Kurz().
    return "[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"" + titel +
           "\",\"\",\"\",\"\",\"\",\"\",\"\"]";
}

std::string betra(const std::string& text, const std::string& tag)
{
    // The state "betra" stands in the twelfth cell, directly before the text, and the date in the
    // last cell ends with a blank.
    return "[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"betra\",\"" + text +
           "\",\"\",\"\",\"\",\"\",\"\",\"" + tag + " \"]";
}

TEST_F(TageslisteKommando, PrintsOneJsonArrayOfTheNineteenCellsPerRow)
{
    const Ergebnis e = Aufrufen("daylist --day 03.07.2018");
    EXPECT_EQ(e.status, 0);
    // Train 14 is missing because it departed more than 21 hours ago and --delays is not given. In
    // the last row the umlaut appears as its two UTF-8 bytes, while quotes, backslash and tab are
    // escaped.
    const std::vector<std::string> erwartet = {
        "[\"\",\"12\",\"\",\"\",\"18:00\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\" vom Vortag: nicht gefahren\",\"\",\"\","
        "\"\",\"\",\"\",\"02.07.2018 \"]",
        kopf("Dienstag 03.07.2018"),
        betra("Betra: B 1 in Kraft", "03.07.2018"),
        betra("Betra: B 2 in Kraft", "03.07.2018"),
        "[\"\",\"4711\",\"\",\"\",\"08:00\",\"Adorf\",\"\",\"\",\"\",\"\",\"\",\"\",\"L\xc3\xbc \\\"x\\\" \\\\ "
        "y\\tz\",\"\","
        "\"\",\"\",\"\",\"\",\"03.07.2018 \"]",
    };
    EXPECT_EQ(e.zeilen, erwartet);
}

// A printed row in short (as Kurz() of the fixtures), for rows whose cells hold no quote or comma.
std::string kurz(const std::string& json)
{
    Listenzeile z{};
    size_t spalte = 0;
    // Removes the opening bracket and quote and the closing quote and bracket, so the line has to
    // be a complete array. What remains is separated by quote, comma, quote.
    const std::string innen = json.substr(2, json.size() - 4);
    for (size_t pos = 0; spalte < z.size(); ++spalte) {
        const size_t ende = innen.find("\",\"", pos);
        z[spalte] = innen.substr(pos, ende - pos);
        if (ende == std::string::npos)
            break;
        pos = ende + 3;
    }
    // The loop stops at the last index only when the row has exactly as many cells as a
    // Listenzeile: with fewer, spalte is smaller, and with more, it runs on to z.size().
    EXPECT_EQ(spalte, z.size() - 1) << json;
    return Kurz(z);
}

TEST_F(TageslisteKommando, OptionsActAsTheWindowsCheckBoxesAndPreview)
{
    struct Fall {
        const char* optionen;
        std::vector<std::string> zeilen;
    };
    // Train 12 is yesterday's open one and goes with --no-yesterday; --delays brings in 14 as
    // well. A preview of 1 adds 04.07., where B 2 has already ended, and -1 leaves yesterday
    // alone. For 04.07. as the chosen day no open rows come in, since it is not today. A day
    // without rows is still a success with status 0.
    const Fall faelle[] = {
        {"--day 03.07.2018 --no-yesterday",
         {"[Dienstag 03.07.2018]", "<Betra: B 1 in Kraft 03.07.2018 >", "<Betra: B 2 in Kraft 03.07.2018 >", "4711"}},
        {"--day 03.07.2018 --delays",
         {"12", "14", "[Dienstag 03.07.2018]", "<Betra: B 1 in Kraft 03.07.2018 >", "<Betra: B 2 in Kraft 03.07.2018 >",
          "4711"}},
        {"--day 03.07.2018 --combine-betras --no-yesterday",
         {"[Dienstag 03.07.2018]", "<2 Betren in Kraft 03.07.2018 >", "4711"}},
        {"--day 03.07.2018 --preview 1 --no-yesterday",
         {"[Dienstag 03.07.2018]", "<Betra: B 1 in Kraft 03.07.2018 >", "<Betra: B 2 in Kraft 03.07.2018 >", "4711",
          "[Mittwoch 04.07.2018]", "<Betra: B 1 in Kraft 04.07.2018 >", "13"}},
        {"--day 03.07.2018 --preview 0",
         {"12", "[Dienstag 03.07.2018]", "<Betra: B 1 in Kraft 03.07.2018 >", "<Betra: B 2 in Kraft 03.07.2018 >",
          "4711"}},
        {"--day 03.07.2018 --preview -1", {"12"}},
        {"--day 04.07.2018", {"[Mittwoch 04.07.2018]", "<Betra: B 1 in Kraft 04.07.2018 >", "13"}},
        {"--day 05.07.2018", {}},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Aufrufen(std::string("daylist ") + f.optionen);
        EXPECT_EQ(e.status, 0) << f.optionen;
        std::vector<std::string> ist;
        // The remark of 4711 contains quotes, which kurz() cannot take, so this row is recognised
        // by its number.
        for (const std::string& z : e.zeilen)
            if (!Enthaelt(z, "4711"))
                ist.push_back(kurz(z));
            else
                ist.push_back("4711");
        EXPECT_EQ(ist, f.zeilen) << f.optionen;
    }
}

TEST(TageslisteBeispiel, TheSamplesFifteenthOfDecemberStandsInEachOrder)
{
    // The sample folder with its busiest day: a train departing after midnight, its carried-over row marked as run,
    // a cancelled train, two Betras and yesterday's open trains.
    const std::vector<std::string> kopf = {"[Dienstag 15.12.2026]", "<Betra: B 2417 in Kraft 15.12.2026 >",
                                           "<Betra: B 2420 in Kraft 15.12.2026 >"};
    struct Fall {
        const char* sortierung;
        std::vector<std::string> vortag;
        std::vector<std::string> zeilen; // after the heading and the Betras
    };
    // The sort order also applies to yesterday's open trains, which therefore swap places under
    // nachZugnummern. Rows that count as run come after the others in each order, so 43586* stands
    // behind 89309.
    const Fall faelle[] = {
        // 02:17, 06:12, 12:08 (departure), 16:26, 17:19 (departure), 23:00, 23:12, 23:50; run: 00:10, 02:17
        {"nachAnkunft",
         {"9873", "3797"},
         {"8620", "47001", "67083", "9873", "3797", "89309", "2718", "61420", "61420*", "43586*"}},
        // 02:42, 06:14, 12:08, 16:28, 17:19, 23:02, 23:14, 23:50 (arrival); run: 00:10, 02:17 (arrival)
        {"nachAbfahrt",
         {"9873", "3797"},
         {"8620", "47001", "67083", "9873", "3797", "89309", "2718", "61420", "61420*", "43586*"}},
        {"nachZugnummern",
         {"3797", "9873"},
         {"2718", "3797", "8620", "9873", "47001", "61420", "67083", "89309", "43586*", "61420*"}},
    };
    for (const Fall& f : faelle) {
        TestOrdner t;
        // Works on a copy, because the configuration is changed for each order.
        for (const auto& datei : std::filesystem::directory_iterator(TW_TESTDATEN "/beispiel"))
            std::filesystem::copy_file(datei.path(), t.Ordner() / datei.path().filename());
        std::string cfg = t.Lesen("Tagesweiser.cfg");
        // 11 is the length of "Sortierung=". The key has to be in the sample configuration with a
        // carriage return ending its line, since just the value between the two is replaced.
        const size_t wert = cfg.find("Sortierung=") + 11;
        cfg.replace(wert, cfg.find('\r', wert) - wert, f.sortierung);
        t.Schreiben("Tagesweiser.cfg", cfg);

        const begleitprogramm::Lauf lauf = begleitprogramm::Ausfuehren(
            {"--folder", t.Ordner().u8string(), "--now", "15.12.2026 08:00", "daylist", "--day", "15.12.2026"});
        EXPECT_EQ(lauf.status, 0) << f.sortierung;
        std::vector<std::string> ist;
        for (size_t pos = 0; pos < lauf.aus.size();) {
            const size_t ende = lauf.aus.find('\n', pos);
            ist.push_back(kurz(lauf.aus.substr(pos, ende - pos)));
            pos = ende == std::string::npos ? lauf.aus.size() : ende + 1;
        }
        // Puts the parts together in the order of the list: yesterday's open trains, the heading
        // with the Betras, then the day's trains.
        std::vector<std::string> erwartet = f.vortag;
        erwartet.insert(erwartet.end(), kopf.begin(), kopf.end());
        erwartet.insert(erwartet.end(), f.zeilen.begin(), f.zeilen.end());
        EXPECT_EQ(ist, erwartet) << f.sortierung;
    }
}

TEST_F(TageslisteKommando, WrongUseExitsWithTwoAndPrintsNoRow)
{
    // Covers a missing day, an impossible date, a word in place of a date, preview values that are
    // no whole number or far too large, and a surplus argument. Status 2 sets these apart from a
    // valid day without trains, which prints nothing either but ends with 0.
    for (const char* optionen : {"daylist", "daylist --day 32.07.2018", "daylist --day heute",
                                 "daylist --day 03.07.2018 --preview x", "daylist --day 03.07.2018 --preview 1.5",
                                 "daylist --day 03.07.2018 --preview 99999999999", "daylist --day 03.07.2018 extra"}) {
        const Ergebnis e = Aufrufen(optionen);
        EXPECT_EQ(e.status, 2) << optionen;
        EXPECT_TRUE(e.zeilen.empty()) << optionen;
    }
}

} // namespace
