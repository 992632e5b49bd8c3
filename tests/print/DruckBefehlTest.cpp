/*
 * Runs the companion program's print command against a temporary data folder and checks exit
 * status, error text and the resulting PDF. The fixture first stores a configuration and a day
 * list of 31 trains, then each test passes its options through one helper and reads the PDF back
 * as text. Status 0 stands for a printed sheet, 2 for wrong options and 1 for an output file that
 * cannot be written.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "config/Konfiguration.h"
#include "daylist/TageslistenHilfen.h"
#include "store/Begleitprogramm.h"
#include "support/PdfText.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

class DruckKommando : public ::testing::Test {
protected:
    DruckKommando()
    {
        Einstellungen& e = t.umgebung.einstellungen;
        e.Stellwerk = "Adorf Af";
        e.Fahrplanperiode = Datum("01.12.2027");
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and so
        // does not compile in a constructor.
        EXPECT_TRUE(KonfigurationSchreiben(t.umgebung));
        std::vector<Einlegung> zuege;
        // One train more than the first page holds: i = 0 gives 47001 at 06:10, i = 29 gives 47030
        // at 06:39, and i = 30 gives 47031 at 06:40, which goes to page two.
        for (int i = 0; i < 31; ++i)
            zuege.push_back(Zug(std::to_string(47001 + i), "15.12.2026", "", "", "06:" + std::to_string(10 + i)));
        zuege[0].Von = L1("Gmünd");
        // Train 47002 carries the mark that sets off the warning in monochrome printing.
        zuege[1].AuSend = true;
        // The file name starts with the Stellwerk value set above, so the two must change
        // together.
        t.Schreiben("Adorf AfTagesweiser.dat", Datei(zuege));
    }

    begleitprogramm::Lauf Drucken(const std::vector<std::string>& optionen)
    {
        // The clock is passed in, so the result does not depend on the day the test runs.
        std::vector<std::string> argumente = {"--folder", t.Ordner().u8string(), "--now", "15.12.2026 09:00", "print"};
        argumente.insert(argumente.end(), optionen.begin(), optionen.end());
        return begleitprogramm::Ausfuehren(argumente);
    }

    std::filesystem::path Pdf() const { return t.Ordner() / "Tag.pdf"; }

    TestOrdner t{"15.12.2026 09:00"};
};

TEST_F(DruckKommando, PrintsTheDaySheetIntoAPdf)
{
    const auto lauf = Drucken({"--day", "15.12.2026", "--pdf", Pdf().u8string()});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    const std::string seite1 = PdfText(Pdf(), 1);
    ASSERT_FALSE(seite1.empty()) << "pdftotext (poppler-utils) missing or the PDF unreadable";
    for (const char* text :
         {"Adorf Af", "Anordnungen über den Zugverkehr", "(Betriebsstelle)", "(Tag)", "(Monat)", "Bemerkungen",
          "benachrichtigt", "fällt aus", "(durch)", "Gmünd", "auSend!", "47001", "47030"})
        EXPECT_NE(seite1.find(text), std::string::npos) << text;
    EXPECT_EQ(seite1.find("47031"), std::string::npos);
    // The 31st train on a second page under the whole form again.
    const std::string seite2 = PdfText(Pdf(), 2);
    EXPECT_NE(seite2.find("47031"), std::string::npos);
    EXPECT_NE(seite2.find("Anordnungen über den Zugverkehr"), std::string::npos);
    EXPECT_EQ(seite2.find("47001"), std::string::npos);
    // An empty text means there is no third page; the check on page one has already ruled out a
    // failing text extraction.
    EXPECT_EQ(PdfText(Pdf(), 3), "");
    // The blank's glyph is given to readers as a blank, not as a tab.
    std::string pdf;
    ASSERT_TRUE(DateiLesen(Pdf(), pdf));
    EXPECT_EQ(pdf.find("<0009>"), std::string::npos);
}

TEST_F(DruckKommando, EmptySheetLandscapeAndMonochrome)
{
    auto lauf = Drucken({"--day", "15.12.2026", "--pdf", Pdf().u8string(), "--empty", "--landscape", "--mono"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "") << "an empty sheet never warns";
    std::string text = PdfText(Pdf());
    EXPECT_NE(text.find("Adorf Af"), std::string::npos);
    EXPECT_EQ(text.find("47001"), std::string::npos);

    // The same day with its trains: now the marked entry loses its red, so the run still succeeds
    // but warns.
    lauf = Drucken({"--day", "15.12.2026", "--pdf", Pdf().u8string(), "--mono"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "Tagesweiser: Es wurde der Eintrag \"auSend\" in schwarz gedruckt, bitte rot markieren!\n");
}

TEST_F(DruckKommando, WrongUseOrAFileThatCannotBeWrittenLeavesNoPdf)
{
    // In turn: an impossible date, no day, no PDF path, and an unknown option after otherwise
    // complete ones.
    for (const std::vector<std::string>& optionen :
         {std::vector<std::string>{"--day", "32.12.2026", "--pdf", Pdf().u8string()},
          std::vector<std::string>{"--pdf", Pdf().u8string()}, std::vector<std::string>{"--day", "15.12.2026"},
          std::vector<std::string>{"--day", "15.12.2026", "--pdf", Pdf().u8string(), "--colour"}}) {
        EXPECT_EQ(Drucken(optionen).status, 2);
        EXPECT_FALSE(std::filesystem::exists(Pdf()));
    }
    // The options are valid here, but the target folder does not exist, and the command must not
    // create it.
    const auto lauf = Drucken({"--day", "15.12.2026", "--pdf", (t.Ordner() / "fehlt" / "Tag.pdf").u8string()});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("nicht begonnen"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(t.Ordner() / "fehlt"));
}

} // namespace
