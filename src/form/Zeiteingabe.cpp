#include "form/Zeiteingabe.h"

std::string ZeitEingabeNormieren(const std::string& text)
{
    std::string t;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == ':')
            t += c;
    const long n = static_cast<long>(t.size());
    // The character at n - 3 (at least 0) among the first three characters; beyond them there is none.
    const long stelle = n - 3 < 0 ? 0 : n - 3;
    const bool doppelpunkt = stelle < 3 && stelle < n && t[static_cast<std::size_t>(stelle)] == ':';
    if (!doppelpunkt && n > 2)
        t.insert(static_cast<std::size_t>(n - 2), 1, ':');
    return t;
}
