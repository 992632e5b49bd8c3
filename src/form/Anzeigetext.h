#pragma once

#include <string>
#include <utility>

#include "common/Latin1.h"

// A text as the form's controls show it: UTF-8, so that a character the files cannot hold stays in sight. The
// logic's own texts are ISO 8859-1 (as the files hold them) and become one only through AusLatin1; a UTF-8 text (a
// literal of the source, what a control held) is named as such with Utf8.
class Anzeigetext {
public:
    Anzeigetext() = default;
    static Anzeigetext Utf8(std::string utf8) { return Anzeigetext(std::move(utf8)); }
    static Anzeigetext AusLatin1(const std::string& latin1) { return Anzeigetext(Utf8AusLatin1(latin1)); }

    const std::string& utf8() const { return m_utf8; }
    bool leer() const { return m_utf8.empty(); }
    bool operator==(const Anzeigetext& anderer) const { return m_utf8 == anderer.m_utf8; }
    bool operator!=(const Anzeigetext& anderer) const { return !(*this == anderer); }

private:
    explicit Anzeigetext(std::string utf8) : m_utf8(std::move(utf8)) {}
    std::string m_utf8;
};
