#pragma once

#include "cli/Befehle.h"

// print --day DD.MM.YYYY --pdf FILE [--empty] [--landscape] [--mono]: "Drucken" (with --empty "Leeres Blatt
// drucken") for that chosen day onto an A4 PDF, as a colour printer or, with --mono, one without colour.
Befehl DruckBefehl();
