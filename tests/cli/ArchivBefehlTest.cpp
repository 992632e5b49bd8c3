/*
 * Runs the companion program's archive and verify commands over a prepared test folder and checks
 * exit status, output and the PDF sheets left on disk. The fixture lays out the configuration, a
 * train list and the archive's first day; each test then calls archive with a fixed clock and
 * reads the results back. In the last test verify runs first to begin the change record, archive
 * stamps the sheet with the entry the record stood at, and verify looks that stamp up in the
 * chain.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "backup/Tagesblattarchiv.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "config/Konfiguration.h"
#include "daylist/TageslistenHilfen.h"
#include "print/Nachweisstempel.h"
#include "store/Aenderungsnachweis.h"
#include "store/Begleitprogramm.h"
#include "support/PdfText.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

// "Adorf Af" with a train on every day and one only on 13.12.2026; the archive began on 12.12.2026.
class ArchivKommando : public ::testing::Test {
protected:
    ArchivKommando()
    {
        Einstellungen& e = t.umgebung.einstellungen;
        e.Stellwerk = "Adorf Af";
        e.Fahrplanperiode = Datum("01.12.2027");
        // EXPECT_TRUE and not ASSERT_TRUE, because gtest's ASSERT macros return from the function
        // and so cannot stand in a constructor.
        EXPECT_TRUE(KonfigurationSchreiben(t.umgebung));
        Einlegung sonder = Zug("80123", "13.12.2026", "", "07:00", "07:05");
        sonder.Von = L1("Gmünd");
        sonder.Bemerkungen = "Lok 218 002";
        t.Schreiben("Adorf AfTagesweiser.dat", Datei({Zug("4711", "01.10.2026", "31.01.2027", "", "06:10"), sonder}));
        t.Schreiben("Adorf AfTagesblattarchiv.dat", "12.12.2026\r\n");
    }

    // The clock is fixed at 15.12.2026 09:00, so the days that are due do not shift with the day
    // the test runs.
    begleitprogramm::Lauf Archivieren()
    {
        return begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "--now", "15.12.2026 09:00", "archive"});
    }
    std::filesystem::path Blatt(const std::string& tag) const
    {
        return OrdnerPfad(TagesblattOrdner(t.Ordner()), "Adorf Af " + tag + ".pdf");
    }

    TestOrdner t{"15.12.2026 09:00"};
};

TEST_F(ArchivKommando, MakesTheDueSheetsAsSearchablePdfA)
{
    auto lauf = Archivieren();
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // One path a line, oldest day first. The archive's first day, the 12th, is included; the 14th
    // is not yet due at 09:00 on the 15th.
    EXPECT_EQ(lauf.aus, Blatt("2026-12-12").u8string() + "\n" + Blatt("2026-12-13").u8string() + "\n");

    std::string pdf;
    ASSERT_TRUE(DateiLesen(Blatt("2026-12-13"), pdf));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // PDF/A-1b as its metadata declares it, with the title and the program as creator.
    EXPECT_NE(pdf.find("pdfaid:part=\"1\""), std::string::npos);
    EXPECT_NE(pdf.find("pdfaid:conformance=\"B\""), std::string::npos);
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow,
    // and the b and e of "ber" would be read as part of it.
    EXPECT_NE(pdf.find("Anordnungen \xC3\xBC"
                       "ber den Zugverkehr Adorf Af 13.12.2026"),
              std::string::npos);
    EXPECT_NE(pdf.find("xmp:CreatorTool=\"Tagesweiser 1.0.14\""), std::string::npos);
    EXPECT_EQ(pdf.find("<0009>"), std::string::npos) << "no glyph stands for a tab";

    const std::string text = PdfText(Blatt("2026-12-13"));
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) missing or the PDF unreadable";
    for (const char* t : {"Adorf Af", "Anordnungen über den Zugverkehr", "4711", "06:10", "80123", "07:00", "07:05",
                          "Gmünd", "Lok 218 002"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(PdfText(Blatt("2026-12-12")).find("80123"), std::string::npos);

    // Nothing is due any more; a sheet is never made again.
    const auto stand = std::filesystem::last_write_time(Blatt("2026-12-13"));
    lauf = Archivieren();
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(std::filesystem::last_write_time(Blatt("2026-12-13")), stand);
}

TEST_F(ArchivKommando, AFailureIsToldOnStandardErrorWithExitStatus1)
{
    // A file stands where the archive folder belongs.
    t.Schreiben(L1("Tagesblätter"), "");
    const auto lauf = Archivieren();
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("Das Tagesblatt vom 12.12.2026 konnte nicht archiviert werden!"), std::string::npos)
        << lauf.fehler;
    EXPECT_NE(t.Lesen("Backupfehler.dat").find("2026-12-12.pdf Fehlercode:0"), std::string::npos);
}

} // namespace

TEST_F(ArchivKommando, EachSheetNamesWhereTheRecordStoodAndVerifyFindsItInTheChain)
{
    const auto pruefen = [this] {
        return begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "--now", "15.12.2026 09:00", "verify"});
    };
    EXPECT_EQ(pruefen().status, 0); // the record begins
    ASSERT_EQ(Archivieren().status, 0);
    const Nachweisstand stand = NachweisstandLesen(t.umgebung);
    ASSERT_GT(stand.nr, 0u);
    std::string pdf;
    ASSERT_TRUE(DateiLesen(Blatt("2026-12-13"), pdf));
    // The stamp is read from the first NachweisstempelBereich bytes alone, so it has to lie in the
    // head of the file. It must equal the record's state after the run: an entry added once the
    // sheet was stamped would break this comparison.
    EXPECT_EQ(NachweisstempelLesen(pdf.substr(0, NachweisstempelBereich)),
              (Nachweisstempel{stand.nr, Sha256Hex(stand.siegel)}));
    // The packet's dates are the information dictionary's, and the stamp's schema is declared.
    EXPECT_EQ(pdf.find("JJJJ-"), std::string::npos);
    EXPECT_NE(pdf.find("<pdfaSchema:prefix>tw</pdfaSchema:prefix>"), std::string::npos);

    auto lauf = pruefen();
    EXPECT_EQ(lauf.status, 0) << lauf.aus;

    // A sheet whose value is not in the chain: one of a record rewritten since.
    std::string falsch = pdf;
    const std::string wert = Sha256Hex(stand.siegel);
    // Swaps the first digit of the value for a different one: 0 becomes 1, anything else becomes
    // 0. The length stays the same, so the other bytes of the PDF keep their positions.
    falsch.replace(falsch.find(wert), 1, wert[0] == '0' ? "1" : "0");
    // The run made no sheet for the 14th, so the altered copy takes that name and leaves the two
    // real sheets as they are.
    ASSERT_TRUE(DateiErsetzen(Blatt("2026-12-14"), falsch));
    lauf = pruefen();
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.aus.find("Das Tagesblatt Adorf Af 2026-12-14.pdf nennt Eintrag " + std::to_string(stand.nr)),
              std::string::npos)
        << lauf.aus;
}
