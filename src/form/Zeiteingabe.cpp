/*
 * Handles typed times as plain text: one function tidies the input, one tests the finished form
 * and one refuses characters that tidying would drop. ZeitzeichenPruefen has to see the text
 * before ZeitEingabeNormieren does, since afterwards only digits and colons are left.
 */
#include "form/Zeiteingabe.h"

#include <cstddef>

std::string ZeitEingabeNormieren(const std::string& text)
{
    std::string t;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == ':')
            t += c;
    // Signed, so that n - 3 goes negative for short texts instead of wrapping round.
    const long n = static_cast<long>(t.size());
    // The character at n - 3 (at least 0) among the first three characters; beyond them there is none.
    const long stelle = n - 3 < 0 ? 0 : n - 3;
    const bool doppelpunkt = stelle < 3 && stelle < n && t[static_cast<std::size_t>(stelle)] == ':';
    if (!doppelpunkt && n > 2)
        t.insert(static_cast<std::size_t>(n - 2), 1, ':');
    return t;
}

bool IstUhrzeit(const std::string& text)
{
    std::string t = text;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')')
        t = t.substr(1, t.size() - 2);
    const std::size_t doppelpunkt = t.find(':');
    // npos fails this test too, so a text without a colon ends here.
    if (doppelpunkt != 1 && doppelpunkt != 2)
        return false;
    if (t.size() != doppelpunkt + 3)
        return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != doppelpunkt && (t[i] < '0' || t[i] > '9'))
            return false;
    // The checks above leave one or two digits before the colon and two after it, so stoi can
    // neither throw nor overflow.
    const int stunden = std::stoi(t.substr(0, doppelpunkt));
    const int minuten = std::stoi(t.substr(doppelpunkt + 1));
    return stunden <= 23 && minuten <= 59;
}

Zeichenbefund ZeitzeichenPruefen(const std::string& utf8)
{
    static const std::string erlaubt = "0123456789: .()";
    const std::size_t stelle = utf8.find_first_not_of(erlaubt);
    if (stelle == std::string::npos)
        return {};
    // The whole character: a lead byte with its continuation bytes.
    std::size_t ende = stelle + 1;
    while (ende < utf8.size() && (static_cast<unsigned char>(utf8[ende]) & 0xC0) == 0x80)
        ++ende;
    return {false, "Zeichen \"" + utf8.substr(stelle, ende - stelle) + "\" ist in einer Uhrzeit nicht erlaubt."};
}
