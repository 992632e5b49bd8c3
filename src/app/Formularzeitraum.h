#pragma once

#include "store/Einlegung.h"

// Ticks exactly the weekdays that occur from Am to Bis; a Bis before Am is first set to Am. Ticks made by hand are
// lost.
void VerkehrstageAusZeitraum(Einlegung& formular);
