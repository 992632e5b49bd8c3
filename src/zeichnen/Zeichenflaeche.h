#pragma once

#include <string>

#include "common/Farbe.h"
#include "common/Geometrie.h"

struct Schrift {
    std::string familie = "Arial";
    int hoehe = 12;    // cell height in the canvas' units
    int gewicht = 400; // 400 normal, 700 bold, 900 black
    bool kursiv = false;
    bool operator==(const Schrift& b) const
    {
        return familie == b.familie && hoehe == b.hoehe && gewicht == b.gewicht && kursiv == b.kursiv;
    }
};

// A pen: its width in the canvas' units, its colour, solid or dotted.
struct Stift {
    int breite = 1;
    Farbe farbe = Schwarz;
    bool gepunktet = false;
    bool operator==(const Stift& b) const { return breite == b.breite && farbe == b.farbe && gepunktet == b.gepunktet; }
};

// Where a text sits in its rectangle. Every text is clipped to its rectangle.
enum class Textlage {
    zentriert,     // one line, centred horizontally and vertically
    obenZentriert, // each line centred, the first at the top; lines break only at "\n"
    links,         // one line, left-aligned, vertically centred
};

// A surface the logic draws on: the window, a printer page, or a recorder in tests. Texts are ISO 8859-1, as the data
// files and the day sheet hold them; a text in UTF-8 is a kind of its own (TextUtf8), for what ISO 8859-1 cannot hold
// (the history's "→" and "–").
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual void Strich(const Strecke& strecke, const Stift& stift) = 0;
    // The outline in the pen, the inside painted white over whatever lies there.
    virtual void Kasten(const Rechteck& kasten, const Stift& stift) = 0;
    // Text drawn opaque: the text's own extent gets the background colour, the glyphs the text colour.
    virtual void Text(const Rechteck& zelle, const std::string& text, const Schrift& schrift, Farbe textfarbe,
                      Farbe hintergrund, Textlage lage) = 0;
    // The width the text takes on one line in that font, so a layout can break and size it before drawing.
    virtual int Textbreite(const std::string& text, const Schrift& schrift) = 0;
    // The same two for a text in UTF-8.
    virtual void TextUtf8(const Rechteck& zelle, const std::string& utf8, const Schrift& schrift, Farbe textfarbe,
                          Farbe hintergrund, Textlage lage) = 0;
    virtual int TextbreiteUtf8(const std::string& utf8, const Schrift& schrift) = 0;

    // A 1-unit solid line.
    void Linie(const Strecke& strecke, Farbe farbe) { Strich(strecke, Stift{1, farbe, false}); }
    // A black text centred in its cell on one line.
    void TextZentriert(const Rechteck& zelle, const std::string& text, const Schrift& schrift, Farbe hintergrund)
    {
        Text(zelle, text, schrift, Schwarz, hintergrund, Textlage::zentriert);
    }
};
