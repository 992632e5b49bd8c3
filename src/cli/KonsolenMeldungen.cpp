/*
 * Converts title and text from ISO 8859-1 to UTF-8 before printing; a message sets hatteNachricht,
 * a question leaves it as it was.
 */
#include "cli/KonsolenMeldungen.h"

#include <iostream>

#include "common/Latin1.h"

void KonsolenMeldungen::Nachricht(const std::string& text, const std::string& titel, bool)
{
    hatteNachricht = true;
    std::cerr << Utf8AusLatin1(titel) << ": " << Utf8AusLatin1(text) << '\n';
}

bool KonsolenMeldungen::Frage(const std::string& text, const std::string& titel)
{
    std::cerr << Utf8AusLatin1(titel) << ": " << Utf8AusLatin1(text) << " (Nein)\n";
    return false;
}
