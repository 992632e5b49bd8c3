#pragma once

#include <array>
#include <string>

// One row of the day list: 19 text cells (ISO 8859-1), the hidden state column 11 and date column 18 included.
// Everything that later reads a row (drawing, marking run, loading into the form, printing) works from these texts.
inline constexpr int Spaltenzahl = 19;
using Listenzeile = std::array<std::string, Spaltenzahl>;

enum Spalte : int {
    SpalteFahrzeug = 0,
    SpalteVerkehrt = 1,
    SpalteFaelltAus = 2,
    SpalteAn = 3,
    SpalteAb = 4,
    SpalteVon = 5,
    SpalteNach = 6,
    SpalteGleis = 7,
    SpalteVia = 8,
    SpalteKopf = 9,
    SpalteAuSend = 10,
    SpalteZustand = 11,
    SpalteBemerkungen = 12,
    SpalteDatum = 18,
};
