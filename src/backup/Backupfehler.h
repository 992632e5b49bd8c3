#pragma once

#include <string>

class Umgebung;

// The error file "Backupfehler.dat" of the program folder: one line per failed backup, its full path followed by
// " Fehlercode:" and the result of the verified copy, until a later backup of the same kind succeeds.

// Appends an entry, creating the file when it is missing; false when it could not be written.
bool BackupfehlerAnhaengen(Umgebung& umgebung, const std::string& pfad, int code);
// Drops every entry that contains the text (the other lines stay in their order).
void BackupfehlerEntfernen(Umgebung& umgebung, const std::string& text);
// Whether an entry contains the text; false too when the file cannot be read.
bool BackupfehlerEnthaelt(const Umgebung& umgebung, const std::string& text);
// 1 when no entry names a backup or an archived day sheet of this signal box, else 0. A missing error file is created
// empty and counts as 0, so the warning shows until the first backup has succeeded.
int BackupfehlerPruefen(Umgebung& umgebung);
