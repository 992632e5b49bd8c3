#pragma once

#include <string>

class Umgebung;

// Appends one line "dd.mm.yyyy hh:mm text" to the log, program folder + signal-box name + ".log"; the name is taken
// anew for every line. A new log file starts with the line " Logfile angelegt". False when no file could be opened.
bool Protokollieren(const Umgebung& umgebung, const std::string& text);
