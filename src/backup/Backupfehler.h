#pragma once

#include <string>

class Umgebung;

// The error file "Backupfehler.dat" of the program folder: one line per failed backup, its full path followed by
// " Fehlercode:" and the result of the verified copy, until a later backup of the same kind succeeds. The window and
// the companion both change it, so every change holds the writers' lock (Schreibsperre).

// Appends an entry, creating the file when it is missing; false when it is not in the file. An entry always names
// the backup's full path: an empty path is logged, not written. When another program holds the lock for the whole
// waiting time, the entry is not written beside its rewrite (which would lose one of them) but kept back in this
// program and logged; the next change of the error file that gets the lock writes it first (BackupfehlerNachtragen
// at the latest). An entry that cannot be written at all (no file can be made) is not recorded; the caller shows the
// failure all the same.
bool BackupfehlerAnhaengen(Umgebung& umgebung, const std::string& pfad, int code);
// Drops every entry that contains the text (the other lines stay in their order).
void BackupfehlerEntfernen(Umgebung& umgebung, const std::string& text);
// Whether an entry contains the text, a kept-back one included; false too when the file cannot be read.
bool BackupfehlerEnthaelt(const Umgebung& umgebung, const std::string& text);
// 1 when no entry names a backup or an archived day sheet of this signal box, else 0. A missing error file is created
// empty and counts as 0, so the warning shows until the first backup has succeeded. Entries kept back count.
int BackupfehlerPruefen(Umgebung& umgebung);
// Writes the entries kept back, waiting for the lock as any writer does; false when some are still kept back. The log
// names every entry when it is kept back and again when it is written.
bool BackupfehlerNachtragen(Umgebung& umgebung);
