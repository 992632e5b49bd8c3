#pragma once

#include "cli/Befehle.h"

// save LINE [--found] and delete LINE [--found]: the bare store update with the record read from LINE (one line of
// the data-file format in UTF-8), Gefunden set with --found. Prints the result 0, 1 or 2; exit 0 for 1 or 2.
Befehl SpeichernBefehl();
Befehl LoeschenBefehl();
