#pragma once

#include <string>

// Qt's PDF writer tells readers which character each glyph stands for in the font's ToUnicode map, and takes for
// each glyph the lowest character that reaches it. Its font engine draws a tab with the blank's glyph, so the blank
// is written down as U+0009: text taken from the PDF (search, copy, pdftotext) has tabs between words. This puts
// U+0020 in place of every U+0009 that the maps give as a glyph's character; the drawing is untouched, and every
// byte keeps its offset (the cross-reference table stays valid). The number of entries changed.
int PdfLeerzeichenRichtigstellen(std::string& pdf);
