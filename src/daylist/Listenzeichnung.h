#pragma once

#include <vector>

#include "common/Einstellungen.h"
#include "common/Geometrie.h"
#include "daylist/Listenzeile.h"

// What the day list paints over its cells, decided from the cell texts and the colour settings alone, so the paper
// form's look can be checked without a window.

struct Zellfarben {
    Farbe schrift = Schwarz;
    Farbe hintergrund = Weiss;
    bool operator==(const Zellfarben& b) const { return schrift == b.schrift && hintergrund == b.hintergrund; }
};

// A day heading or a Betra row shows its text (the remarks cell) across columns 1 to 6, from "Zug" over
// "Verkehrszeit" to "Richtung": far left, so it is in sight at every font size without scrolling sideways, however
// far right the remarks column lies. The cells stay as they are (the printed sheet reads them); only the list
// shows them so.
inline constexpr int SpanneErste = SpalteVerkehrt;
inline constexpr int SpanneLetzte = SpalteNach;
// True for the rows shown so: day headings and Betra rows.
bool TextInSpanne(const Listenzeile& zeile);
// The text the list shows in a cell: for such a row the remarks text in the span's first cell and nothing in the
// remarks cell; every other cell's own text.
const std::string& Zelltext(const Listenzeile& zeile, int spalte);

// Text and background colour of one cell; a text is never drawn in its own background colour.
Zellfarben ZellfarbenBestimmen(const Listenzeile& zeile, int spalte, const Einstellungen& einstellungen);

// The cell that carries the mark of an order changed since the current shift began: the one naming its train number
// ("verkehrt", or "fällt aus" for a cancellation); -1 for a row without the mark. The list paints the mark in
// Markenfarbe and names it to the screen reader; the printed sheet reads the cells and shows none.
int Markenspalte(const Listenzeile& zeile);
inline constexpr Farbe Markenfarbe{230, 120, 0};

inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Gitterfarbe{200, 200, 200};
inline constexpr Farbe Regelfarbe{0, 0, 255};

struct Listenlinie {
    Strecke strecke;
    Farbe farbe;
};

// Where the cells of a row lie in the list's client area.
class Zellgeometrie {
public:
    virtual ~Zellgeometrie() = default;
    // The box of a visible cell (columns 0 to 17) of row `zeile`.
    virtual Rechteck Zelle(int zeile, int spalte) const = 0;
};

// The lines over row `index` of the list: the Kopfmacher underline, the run strokes through columns 0 and 1, the
// blue rule of a day heading (right of its text, from column 7 to the end of 17) and the grey grid boxes (one box
// round the span of a heading or Betra row); after the last row also the empty boxes down to `listenUnten`.
std::vector<Listenlinie> ZeilenLinien(const std::vector<Listenzeile>& zeilen, int index, const Zellgeometrie& geometrie,
                                      int listenUnten, const Einstellungen& einstellungen);

// The grey boxes of one row (columns 7-8 and 9-12 joined, column 0 without a box), with its top and bottom;
// with `spanne` columns 1 to 6 make one box.
void GitterKaesten(const Zellgeometrie& geometrie, int zeile, int oben, int unten, std::vector<Listenlinie>& linien,
                   bool spanne = false);
