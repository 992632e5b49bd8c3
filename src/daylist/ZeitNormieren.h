#pragma once

#include <string>

// The time text of a list cell in the form the entry form shows: blanks removed and a ":" before the minutes
// ("1234" and "12:34" give "12:34", "930" gives "9:30", "(1234)" and "(12:34)" give "(12:34)", "(930" gives
// "9:30").
std::string ZeitNormieren(std::string text);
