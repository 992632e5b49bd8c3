#pragma once

#include "cli/Befehle.h"

// undo NR: takes back event NR of the change record; refused with its reason on standard error.
Befehl RueckgaengigBefehl();
