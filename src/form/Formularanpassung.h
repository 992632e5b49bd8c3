#pragma once

#include <string>

#include "form/Formularwerte.h"

// What the form shows differently after leaving a field than before (UTF-8), as one German phrase per change joined by
// ", " ("Zeiten und Bemerkungen der bisherigen Strecke geleert, bis: auf am: gesetzt"); empty when it shows the same.
// The text of the control left may have been cleaned and does not count; nor does a date picker's unfinished date
// taken as typed.
std::string AnpassungBeschreiben(const Formularwerte& vorher, const Formularwerte& nachher, Steuerelement verlassen);
