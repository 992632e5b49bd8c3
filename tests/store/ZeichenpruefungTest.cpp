/*
 * Checks which texts ZeichenPruefen accepts for storage and the exact German reason it gives for a
 * refusal. The table feeds it UTF-8, including malformed bytes; the second test feeds code points
 * to the other overload and expects the same wording.
 */
#include <gtest/gtest.h>

#include "store/Zeichenpruefung.h"

namespace {

TEST(ZeichenPruefen, RefusesTheSeparatorLineBreaksAndCharactersBeyondLatin1)
{
    struct Fall {
        const char* utf8;
        const char* grund; // empty: storable
    };
    // The limit is U+00FF: "ÿ" is exactly that and passes, while "Ł" (U+0141) and "€" (U+20AC) do
    // not. A lone \xc3 lacks its second byte, and \xff never occurs in UTF-8. The bytes \xc0\xa3
    // would decode to 0x23, "#", so the expected text shows that they are refused as malformed
    // before the separator rule applies.
    const Fall faelle[] = {
        {"", ""},
        {"4711 Lademaß Übergabe ½ ÿ", ""},
        {"Tab\tund ~", ""},
        {"3#4", "Zeichen \"#\" kann nicht gespeichert werden."},
        {"5 €", "Zeichen \"€\" kann nicht gespeichert werden."},
        {"Łódź", "Zeichen \"Ł\" kann nicht gespeichert werden."},
        {"Zug 🚆", "Zeichen \"🚆\" kann nicht gespeichert werden."},
        {"a€#", "Zeichen \"€\" kann nicht gespeichert werden."}, // the first one decides
        {"zwei\nZeilen", "Zeilenumbruch kann nicht gespeichert werden."},
        {"zwei\rZeilen", "Zeilenumbruch kann nicht gespeichert werden."},
        {"kaputt \xc3", "Ungültiges Zeichen kann nicht gespeichert werden."},
        {"kaputt \xff", "Ungültiges Zeichen kann nicht gespeichert werden."},
        {"lang \xc0\xa3", "Ungültiges Zeichen kann nicht gespeichert werden."}, // overlong "#"
        {"\xed\xa0\x80", "Ungültiges Zeichen kann nicht gespeichert werden."},  // a surrogate
    };
    for (const Fall& f : faelle) {
        const Zeichenbefund b = ZeichenPruefen(std::string(f.utf8));
        EXPECT_EQ(b.speicherbar, *f.grund == '\0') << f.utf8;
        EXPECT_EQ(b.grund, f.grund) << f.utf8;
    }
}

TEST(ZeichenPruefen, CodePointsGiveTheSameFindings)
{
    EXPECT_TRUE(ZeichenPruefen(std::u32string(U"Lademaß ÿ")).speicherbar);
    EXPECT_EQ(ZeichenPruefen(std::u32string(U"5 €")).grund, "Zeichen \"€\" kann nicht gespeichert werden.");
    EXPECT_EQ(ZeichenPruefen(std::u32string(U"3#4")).grund, "Zeichen \"#\" kann nicht gespeichert werden.");
    // 0xD800 is a surrogate and 0x110000 is one past the last code point, so neither can be
    // written in a U"" literal.
    EXPECT_EQ(ZeichenPruefen(std::u32string(1, char32_t(0xD800))).grund,
              "Ungültiges Zeichen kann nicht gespeichert werden.");
    EXPECT_EQ(ZeichenPruefen(std::u32string(1, char32_t(0x110000))).grund,
              "Ungültiges Zeichen kann nicht gespeichert werden.");
}

} // namespace
