#pragma once

#include <string>
#include <utility>

class Umgebung;
struct Einstellungen;

// The signal-box name while the program folder has no configuration (a new folder whose set-up was cancelled, a
// file that cannot be read): a placeholder, no signal box.
inline constexpr const char* Platzhalterstellwerk = "Konfiguration fehlerhaft";
// True while the signal-box name is the placeholder.
bool OhneStellwerksnamen(const Einstellungen& einstellungen);

// Reads "Tagesweiser.cfg" of the program folder into umgebung.einstellungen: defaults first, then the key=value
// form headed "Version2" or the older headerless form, then the corrections. Never fails: without a file the
// signal-box name is "Konfiguration fehlerhaft" and a log line is written. The second backup's folder is read as
// stored, also while its drive is not plugged in.
void KonfigurationLesen(Umgebung& umgebung);
// Rewrites "Tagesweiser.cfg" with every setting. False (after a log line and a message box) when it fails;
// the file is then left as it was.
bool KonfigurationSchreiben(Umgebung& umgebung);

// Splits a line at its first "=": key before it, the whole rest as value; without "=" the key is empty.
std::pair<std::string, std::string> SchluesselWert(const std::string& zeile);
