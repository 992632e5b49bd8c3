#pragma once

#include "cli/Befehle.h"

// print-record [--from D] [--to D] --pdf FILE: the change record's events of the period as a PDF on A4.
Befehl NachweisdruckBefehl();
