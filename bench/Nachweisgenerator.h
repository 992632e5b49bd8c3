#pragma once

#include <string>
#include <vector>

class Umgebung;

// Writes a sealed change record of `anzahl` events (at least 2) for the folder's register as it is, through the
// record's own format functions, so that its chain, numbers and files' values hold and the check finds it quiet:
// "Beginn" of the register and of the on-demand trains file, then saves of the on-demand templates, each one line
// removed and its changed version added, as a busy year of many years would hold them. The on-demand trains file
// (`vorlagen` templates, written here) ends as the last event says. The same arguments give the same bytes.
void NachweisErzeugen(const Umgebung& umgebung, int anzahl, int vorlagen = 50);

// The train number of the on-demand template that the most events of such a record name.
std::string NachweisBeispielzug();

// The lines of a data file's content that are not empty, without their line ends.
std::vector<std::string> ZeilenVon(const std::string& inhalt);
