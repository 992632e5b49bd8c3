#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/Dateinamen.h"

class Umgebung;

// Results of a verified copy.
enum class Kopierergebnis : int {
    Gleich = 1,             // copied and identical
    NichtAngelegt = 0,      // the copy could not be written or not be read again
    QuelleNichtLesbar = -2, // the source could not be read
    Abweichend = -4,        // the copy differs from its source
};
// The result as the error file and the log give it: 1, 0, -2 or -4.
inline int Ergebniszahl(Kopierergebnis ergebnis)
{
    return static_cast<int>(ergebnis);
}

// What a verified copy copies and how it checks the copy.
enum class Kopierart {
    // A text file (the backups): rewritten line by line, each line ended by CR LF, then compared line by line with
    // its source read again (ZeilenVergleichen).
    Zeilen,
    // A file of any content (the archived day sheets): copied byte for byte and compared whole with what was read.
    // A copy that differs is removed again, so it is not taken for a copy. A copy that came out identical is logged
    // as made (" angelegt"), a source that cannot be read with its code.
    Bytes,
};

// Whether the older backups of the copy's kind go once it came out identical (see Rotationsmuster).
enum class Rotation { Keine, AeltereEntfernen };

struct Kopierweise {
    Kopierart art = Kopierart::Zeilen;
    // The name the copy is written under in the target's folder before it is renamed to the target.
    std::string temporaer = Dateinamen::KopieTemporaer;
    Rotation rotation = Rotation::Keine;
};

// Compares the source with its copy line by line; every pair of lines that differs is written to the log (a copy
// shorter than its source is read on as empty lines). Lines of the copy after the source's last one do not count.
Kopierergebnis ZeilenVergleichen(const Umgebung& umgebung, const std::filesystem::path& quelle,
                                 const std::filesystem::path& kopie);

// Reads the copy back and compares it whole with the bytes written to it; a copy that cannot be read or differs is
// logged (" Fehlercode: 0", the source's name and the copy's " nicht indentisch!").
Kopierergebnis Zurueckvergleichen(const Umgebung& umgebung, const std::filesystem::path& quelle,
                                  const std::filesystem::path& kopie, const std::string& inhalt);

// Copies a file and checks the copy. The copy is written under a temporary name in the target's own folder, flushed
// to disk and renamed to the target there, so it also works onto another drive, and a copy that breaks off leaves the
// earlier file of that name untouched. A target that already holds exactly the new content is left as it is.
// Holds the program folder's writer lock from reading the source to the end of the comparison; a lock that stays
// taken gives NichtAngelegt.
Kopierergebnis GepruefteKopie(Umgebung& umgebung, const std::filesystem::path& quelle,
                              const std::filesystem::path& ziel, const Kopierweise& weise);
// A backup: a text file copied line by line through "tempfile.bak".
Kopierergebnis GepruefteKopie(Umgebung& umgebung, const std::filesystem::path& quelle,
                              const std::filesystem::path& ziel, Rotation rotation);

// A set of backups copied (BackupsatzKopieren): how many came out identical, and the result of the copy that failed,
// where the copying stopped.
struct Backupsatzkopie {
    int kopiert = 0;
    std::optional<Kopierergebnis> fehler;
    // An empty set counts as a failure too.
    bool Gelungen() const { return !fehler && kopiert > 0; }
};
