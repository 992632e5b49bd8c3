#pragma once

#include <array>

#include "zeichnen/Zeichenflaeche.h"

// Where the list lies in the window and the edges of its columns, as the form heading above it needs them.
struct Listenlage {
    int oben = 0;  // T: top edge of the list in the window
    int links = 0; // Lft: left edge of the list in the window
    // Left and right edge of columns 0..17 as the list lays them out, in the list's own coordinates. They come from
    // the columns, not from a row, so the heading keeps its shape on a day without rows.
    std::array<int, 18> spaltenLinks{};
    std::array<int, 18> spaltenRechts{};
};

inline constexpr Farbe Fensterfarbe{237, 237, 237};

// Draws the column headings of the paper form above the day list: six bands (65 pixels) or, reduced, one band of
// 12 pixels, aligned with the list's columns.
void FormkopfZeichnen(Zeichenflaeche& flaeche, const Listenlage& lage, bool mitKopf);
