#pragma once

#include <string>

// Whether a typed text can be stored in the data files. Their lines separate the fields with "#" and have no escape
// for it, a line break would split the record, and the files hold one byte per character (up to U+00FF).
struct Zeichenbefund {
    bool speicherbar = true;
    // Why not, for the status line, in UTF-8 (it may name a character that Latin-1 cannot hold), e.g.
    // Zeichen "€" kann nicht gespeichert werden. Empty when the text is storable.
    std::string grund;
};

// Checks a text in UTF-8, as the widgets give it; the first character that cannot be stored decides.
Zeichenbefund ZeichenPruefen(const std::string& utf8);
// The same for a text given as code points.
Zeichenbefund ZeichenPruefen(const std::u32string& zeichen);
