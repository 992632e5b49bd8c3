#pragma once

#include "cli/Befehle.h"

// history: the change record's events as JSON lines; verify: the record's check.
Befehl HistorieBefehl();
Befehl PruefenBefehl();

// The check the companion makes before a command that writes: what it finds goes to standard error, in German.
void VorDemSchreibenPruefen(Umgebung& umgebung);
