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
