/*
 * Converts text between ISO 8859-1 and UTF-8 and offers small text helpers that work byte by byte,
 * independent of the locale. Bad input does not raise an error: unconvertible characters become
 * question marks, and a text without a number counts as 0.
 */
#include "common/Latin1.h"

#include <algorithm>
#include <limits>

std::string Utf8AusLatin1(const std::string& latin1)
{
    std::string aus;
    aus.reserve(latin1.size() + latin1.size() / 8);
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            aus += static_cast<char>(c);
        } else {
            // The top two bits go into the lead byte, the lower six into the next: 0xE4 becomes
            // 0xC3 0xA4.
            aus += static_cast<char>(0xC0 | (c >> 6));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return aus;
}

bool Latin1AusUtf8(const std::string& utf8, std::string& latin1)
{
    latin1.clear();
    latin1.reserve(utf8.size());
    bool alles = true;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
            ++i;
            continue;
        }
        int folge = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        unsigned long code = folge == 3 ? (c & 0x07) : folge == 2 ? (c & 0x0F) : (c & 0x1F);
        // The last following byte must still lie inside the text.
        bool gut = folge > 0 && i + static_cast<size_t>(folge) < utf8.size() + 0;
        for (int k = 1; gut && k <= folge; ++k) {
            const unsigned char f = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            gut = (f & 0xC0) == 0x80;
            code = (code << 6) | (f & 0x3F);
        }
        // Only U+0080 to U+00FF in two bytes fit: 0xC3 0xA4 gives 0xE4. An overlong form such as
        // 0xC0 0x80 fails the lower bound.
        if (gut && code <= 0xFF && code >= 0x80 && folge == 1) {
            latin1 += static_cast<char>(code);
            i += 2;
        } else {
            latin1 += '?';
            alles = false;
            // A well-formed character is skipped whole, so the three bytes of the euro sign give
            // one question mark; a broken one moves on by a single byte.
            i += gut ? static_cast<size_t>(folge) + 1 : 1;
        }
    }
    return alles;
}

std::string Latin1AusUtf8(const std::string& utf8)
{
    std::string aus;
    Latin1AusUtf8(utf8, aus);
    return aus;
}

// Letters outside A to Z, such as umlauts, keep their case.
std::string KleinAZ(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

long long GanzzahlWert(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';
    long long wert = 0;
    const long long grenze = std::numeric_limits<long long>::max() / 10 - 10;
    // Stops at the first other character, so " -12ab" gives -12. Once the value reaches the limit,
    // further digits are skipped, which keeps the multiplication from overflowing.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (wert < grenze)
            wert = wert * 10 + (text[i] - '0');
    return negativ ? -wert : wert;
}

std::string OhneZeichen(std::string text, char zeichen)
{
    text.erase(std::remove(text.begin(), text.end(), zeichen), text.end());
    return text;
}

bool BeginntMit(const std::string& text, const std::string& anfang)
{
    // A text shorter than the beginning does not match; an empty beginning always does.
    return text.compare(0, anfang.size(), anfang) == 0;
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}
