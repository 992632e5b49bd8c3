#pragma once

#include "common/COleDateTime.h"
#include "print/Drucker.h"
#include "print/Tagesblattdruck.h"

class Umgebung;

// "Änderungsnachweis drucken…" after the period is chosen: the record's events of the days von to bis on the printer
// chosen, or, on a computer without a printer and after asking, into a PDF file. A record that cannot be read and a
// print that fails are told in a message box.
Druckergebnis NachweisblattDrucken(Umgebung& umgebung, Druckerwahl& wahl, const COleDateTime& von,
                                   const COleDateTime& bis);
