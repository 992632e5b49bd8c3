#pragma once

#include <filesystem>

class Umgebung;

// Results of a verified copy.
inline constexpr int KopieGleich = 1;        // copied and identical
inline constexpr int KopieNichtAngelegt = 0; // the copy could not be written or not be read again
inline constexpr int QuelleNichtLesbar = -2; // the source could not be read
inline constexpr int KopieAbweichend = -4;   // the copy differs from its source

// Compares the source with its copy line by line; every pair of lines that differs is written to the log (a copy
// shorter than its source is read on as empty lines). Lines of the copy after the source's last one do not count.
int ZeilenVergleichen(const Umgebung& umgebung, const std::filesystem::path& quelle,
                      const std::filesystem::path& kopie);

// Copies a text file line by line (each line ended by CR LF) and compares the copy with its source. The copy is
// written as "tempfile.bak" in the target's own folder, flushed to disk and renamed to the target there, so it also
// works onto another drive, and a copy that breaks off leaves the earlier file of that name untouched. A target that
// already holds exactly the new content is left as it is. With `rotieren`, a copy that came out identical is
// followed by the removal of the older backups of its kind in the target's folder (see Rotationsmuster).
// Holds the program folder's writer lock from reading the source to the end of the comparison.
int GepruefteKopie(Umgebung& umgebung, const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                   bool rotieren);
