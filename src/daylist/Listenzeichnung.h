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

// Text and background colour of one cell; a text is never drawn in its own background colour.
Zellfarben ZellfarbenBestimmen(const Listenzeile& zeile, int spalte, const Einstellungen& einstellungen);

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
// blue rules of a day heading and the grey grid boxes; after the last row also the empty boxes down to `listenUnten`.
std::vector<Listenlinie> ZeilenLinien(const std::vector<Listenzeile>& zeilen, int index, const Zellgeometrie& geometrie,
                                      int listenUnten, const Einstellungen& einstellungen);

// The grey boxes of one row (columns 7-8 and 9-12 joined, column 0 without a box), with its top and bottom.
void GitterKaesten(const Zellgeometrie& geometrie, int zeile, int oben, int unten, std::vector<Listenlinie>& linien);
