#pragma once

#include <string>

// The warning line that takes the place of the form title while the program may not replace the paper register.
struct Warnzeile {
    bool sichtbar = false;
    std::string text;
};

// The line as the window shows it: the warnings of the record of changes first, then that of the backups, each on
// lines of its own, so neither hides the other; visible when either is.
Warnzeile WarnzeilenVereinen(const Warnzeile& nachweis, const Warnzeile& sicherung);
// The backups' warning and, below it, the notice of damaged lines in the data files (empty when there are none).
Warnzeile WarnzeileMitHinweis(const Warnzeile& sicherung, const std::string& hinweis);

// Its texts (ISO 8859-1).
namespace warntext {
std::string GleichesLaufwerkStart(); // the second folder on the program's drive, at start-up
std::string GleichesLaufwerk();      // the same after a device change or in the menu
std::string KeinOrdner();
std::string KeinZulaessigerOrdner();
std::string NichtVerfuegbar();
std::string BackupFehler();
std::string TagesbackupProgrammordner();
std::string TagesbackupZweitordner();
std::string MonatsbackupProgrammordner();
std::string MonatsbackupZweitordner();
std::string NachweisZweitkopie(); // the copy of the record of changes on the second folder failed or was refused
} // namespace warntext
