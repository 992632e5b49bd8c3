#pragma once

#include "common/COleDateTime.h"

class Umgebung;

// When each kind of backup was last made: program folder + signal-box name + "Backup.dat", three dates
// "dd.mm.yyyy" on three lines (no line end after the last).
struct Backupregister {
    COleDateTime tagesbackup;
    COleDateTime wochenmarke;
    COleDateTime monatsbackup;
};

// Reads the register; a line that is no date gives an invalid date. Without a register (after a log line) all three
// dates are 01.01.2000 and the register is written, so the first check makes every backup.
Backupregister RegisterLesen(Umgebung& umgebung);
// Rewrites the register; on failure a log line and a message box, and false.
bool RegisterSchreiben(Umgebung& umgebung, const Backupregister& reg);
