#pragma once

// A colour as red, green and blue of 0..255: of the settings, of the list's cells, of the canvas.
struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    bool operator==(const Farbe& b) const { return rot == b.rot && gruen == b.gruen && blau == b.blau; }
    bool operator!=(const Farbe& b) const { return !(*this == b); }
};

inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Schwarz{0, 0, 0};

// The relative luminance of the colour, 0 for black to 1 for white (sRGB, as screens and printers take it).
double Leuchtdichte(const Farbe& f);

// Dark: white text stands out more on it than black text does (luminance below about 0.18).
bool IstDunkel(const Farbe& f);

// The colour a text is drawn in on a background: its own, unless that is the background itself, which would hide
// the text; then black, or white on a dark background.
Farbe LesbareSchriftfarbe(const Farbe& schrift, const Farbe& hintergrund);
