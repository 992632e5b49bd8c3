#pragma once

#include <string>

// Texts of the logic hold ISO 8859-1 bytes, one byte per character, as the files do.

std::string Utf8AusLatin1(const std::string& latin1);
// False when the text is not UTF-8 or holds a character above U+00FF; then the result holds '?' for it.
bool Latin1AusUtf8(const std::string& utf8, std::string& latin1);
std::string Latin1AusUtf8(const std::string& utf8);

// Lower case of A-Z only; other bytes stay.
std::string KleinAZ(std::string text);
// Integer value of a text: leading blanks, optional sign, then digits; 0 when no digit follows.
long long GanzzahlWert(const std::string& text);
// Removes every occurrence of the character.
std::string OhneZeichen(std::string text, char zeichen);
bool BeginntMit(const std::string& text, const std::string& anfang);
bool Enthaelt(const std::string& text, const std::string& teil);

// A text of the program (a UTF-8 literal of the source) in ISO 8859-1, as the logic holds texts.
inline std::string L1(const char* utf8)
{
    return Latin1AusUtf8(utf8);
}
