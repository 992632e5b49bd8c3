#pragma once

#include <string>

#include "store/Zeichenpruefung.h"

// Cleans a typed time (the form's "Ankunft" and "Abfahrt", typed as digits without separator): every character
// other than a digit or ":" goes, then a ":" is put before the last two characters unless the text is at most two
// characters long or the character three from the end (looked for among the first three only) is a ":" already.
// "1234" gives "12:34", "934" "9:34", "12.34 Uhr" "12:34"; six characters and more always get the colon:
// "123456" gives "1234:56", "12:345" "12:3:45". Hours and minutes are not checked.
std::string ZeitEingabeNormieren(const std::string& text);

// A time of day as the form stores it: hours 0 to 23 (one or two digits), ":", minutes 00 to 59 (two digits), the
// whole optionally in parentheses as the list writes a time of another day ("(23:50)").
bool IstUhrzeit(const std::string& text);

// Whether a text may stand in "Ankunft" or "Abfahrt": digits and ":", and the blanks, dots and parentheses that the
// cleaning takes out ("9 30", "12.34", "(1234)"). Any other character would vanish in the cleaning unseen ("12x5"
// would become 1:25), so it is refused; the reason names it (UTF-8, for the status line).
Zeichenbefund ZeitzeichenPruefen(const std::string& utf8);
