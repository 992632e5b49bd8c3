#pragma once

#include <vector>

#include "cli/Befehlszeile.h"

class Umgebung;

// One command of tagesweiser-cli: its form and what it does. The result is the exit status.
struct Befehl {
    Befehlsform form;
    int (*ausfuehren)(Umgebung& umgebung, const Befehlszeile& zeile);
    // Changes a data file: the change record is checked first.
    bool schreibt = false;
};

// All commands known to this build.
const std::vector<Befehl>& AlleBefehle();
