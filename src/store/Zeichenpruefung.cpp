/*
 * Decides whether typed text can be stored in a data file and gives the reason for the first
 * character that cannot. Both entry points pass code points to one shared check; the UTF-8 one
 * decodes them first and reports malformed bytes through that same check.
 */
#include "store/Zeichenpruefung.h"

namespace {

void utf8Anhaengen(std::string& aus, char32_t c)
{
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Example: U+20AC becomes E2 82 AC, from its top 4, middle 6 and low 6 bits.
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (c >> 18));
        aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool gueltig(char32_t c)
{
    // Surrogates are no characters of their own. The decoder passes 0xFFFFFFFF for malformed bytes
    // because it fails the upper bound here.
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The finding for one character.
Zeichenbefund pruefen(char32_t c)
{
    if (!gueltig(c))
        return {false, "Ungültiges Zeichen kann nicht gespeichert werden."};
    if (c == '\r' || c == '\n')
        return {false, "Zeilenumbruch kann nicht gespeichert werden."};
    // '#' separates the fields of a record, and ISO 8859-1 ends at 0xFF. Invalid values were
    // turned away above, so the character can be encoded into the message.
    if (c == '#' || c > 0xFF) {
        std::string grund = "Zeichen \"";
        utf8Anhaengen(grund, c);
        grund += "\" kann nicht gespeichert werden.";
        return {false, grund};
    }
    return {};
}

} // namespace

Zeichenbefund ZeichenPruefen(const std::u32string& zeichen)
{
    for (const char32_t c : zeichen) {
        Zeichenbefund befund = pruefen(c);
        if (!befund.speicherbar)
            return befund;
    }
    return {};
}

Zeichenbefund ZeichenPruefen(const std::string& utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int folge = c < 0x80 ? 0 : c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
        // A byte that cannot start a character, or a sequence cut off at the end.
        if (folge < 0 || i + static_cast<std::size_t>(folge) >= utf8.size())
            return pruefen(0xFFFFFFFF);
        // Keeps the payload bits of the lead byte; each following byte adds six. For C3 A4, 3
        // becomes (3 << 6) | 0x24 = 0xE4.
        char32_t code = folge == 0 ? c : folge == 1 ? (c & 0x1F) : folge == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= folge; ++k) {
            const unsigned char f = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80)
                return pruefen(0xFFFFFFFF);
            code = (code << 6) | (f & 0x3F);
        }
        // Overlong forms are not UTF-8.
        const char32_t kleinster = folge == 3 ? 0x10000 : folge == 2 ? 0x800 : folge == 1 ? 0x80 : 0;
        // E0 80 A3, for example, decodes to 0x23, the '#', but three bytes must give at least
        // 0x800, so it is refused as invalid.
        if (code < kleinster)
            return pruefen(0xFFFFFFFF);
        Zeichenbefund befund = pruefen(code);
        if (!befund.speicherbar)
            return befund;
        // folge counts only the bytes after the lead byte, hence the extra one.
        i += static_cast<std::size_t>(folge) + 1;
    }
    return {};
}
