#pragma once

#include <string>

class Umgebung;

// At the start: every line cut short in the entries file and in the on-demand trains file goes to the log with its
// number in the file (1 for the first line) and its text. Returns the notice for the warning line that names them
// (ISO 8859-1); empty when every line is whole.
std::string GekuerzteZeilenMelden(const Umgebung& umgebung);
