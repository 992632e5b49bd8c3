#pragma once

#include <functional>
#include <string>
#include <vector>

// How a remark is set into its cell of the printed sheet: at the form's font while it fits on one line, else made
// smaller down to the smallest readable height, then broken onto a second line (at the largest height at which two
// lines hold it), and only then cut, the cut marked with "...". Texts are ISO 8859-1.

// The width a text takes on one line at a font of the given cell height, in the canvas' units.
using Breitenmessung = std::function<int(const std::string& text, int hoehe)>;

struct Bemerkungssatz {
    int hoehe = 0;                   // the font's cell height
    std::vector<std::string> zeilen; // one or two, each fitting the width
};

// `breite` x `raum`: the cell; `groesste`: the form's font height; `kleinste`: no smaller font than this.
Bemerkungssatz BemerkungSetzen(const std::string& text, int breite, int raum, int groesste, int kleinste,
                               const Breitenmessung& messen);
