#pragma once

#include <string>

#include "cli/Befehle.h"
#include "daylist/Listenzeile.h"

// daylist --day DD.MM.YYYY [--preview N] [--no-yesterday] [--delays] [--combine-betras]: the day list as the
// window builds it for that chosen day, one JSON array of the 19 cell texts per row.
Befehl TageslisteBefehl();

// A row as a JSON array of its cell texts in UTF-8, without line end.
std::string ZeileAlsJson(const Listenzeile& zeile);
