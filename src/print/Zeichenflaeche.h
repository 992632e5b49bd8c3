#pragma once

#include <string>

#include "common/Geometrie.h"
#include "config/Einstellungen.h"

struct Schrift {
    std::string familie = "Arial";
    int hoehe = 12;    // cell height in the canvas' units
    int gewicht = 400; // 400 normal, 700 bold, 900 black
    bool kursiv = false;
};

// A surface the logic draws on: the window, a printer page, or a recorder in tests. Texts are ISO 8859-1.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;
    // A 1-unit solid line.
    virtual void Linie(const Strecke& strecke, Farbe farbe) = 0;
    // A text centred in its cell on one line, clipped to the cell, on an opaque background.
    virtual void TextZentriert(const Rechteck& zelle, const std::string& text, const Schrift& schrift,
                               Farbe hintergrund) = 0;
};
