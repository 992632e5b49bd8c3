#include <gtest/gtest.h>

#include "print/PdfLeerzeichen.h"

namespace {

// A character map as Qt writes it: ranges of glyph codes with one character or an array of characters each.
const char* const karte = "stream\n/CIDInit /ProcSet findresource begin\nbegincmap\n2 beginbfrange\n"
                          "<0000> <0000> <0000>\n"
                          "<0001> <0004> [<0041> <0009> <0062> <0009>]\n"
                          "<0009> <0009> <0009>\n"
                          "endbfrange\n1 beginbfchar\n<0009> <0009>\nendbfchar\nendcmap\nendstream\n";

TEST(PdfLeerzeichen, TheBlanksGlyphStandsForABlankAndNothingElseMoves)
{
    // Outside a character map (a font program, a content stream) the bytes stay.
    std::string pdf = std::string("<0009> <0009> <0009>\n") + karte + "<0009>";
    const size_t laenge = pdf.size();
    EXPECT_EQ(PdfLeerzeichenRichtigstellen(pdf), 4);
    EXPECT_EQ(pdf.size(), laenge);
    EXPECT_EQ(pdf, std::string("<0009> <0009> <0009>\n") +
                       "stream\n/CIDInit /ProcSet findresource begin\nbegincmap\n2 beginbfrange\n"
                       "<0000> <0000> <0000>\n"
                       "<0001> <0004> [<0041> <0020> <0062> <0020>]\n"
                       "<0009> <0009> <0020>\n"
                       "endbfrange\n1 beginbfchar\n<0009> <0020>\nendbfchar\nendcmap\nendstream\n<0009>");
    EXPECT_EQ(PdfLeerzeichenRichtigstellen(pdf), 0);
}

} // namespace
