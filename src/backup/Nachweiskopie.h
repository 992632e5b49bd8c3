#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "backup/GepruefteKopie.h"

class Umgebung;

// The record of changes as a witness on the second backup folder: a copy that may only ever grow. It is made
// whenever the backups are made there; a copy on the stick that is no beginning of the record in the program folder
// is never overwritten, since it is what shows that the record was rewritten.

// How a copy compares with the record.
struct Kopievergleich {
    enum Art {
        Gleich,     // the same bytes
        Anfang,     // a beginning of the record: it only lacks the events since the last copy
        Laenger,    // the record is a beginning of the copy: the copy holds events the record lost
        Abweichend, // they part within an event
    };
    Art art = Gleich;
    // Laenger: the copy's last event; Abweichend: the event in which they part.
    std::uint64_t eintrag = 0;
};
Kopievergleich NachweiskopieVergleichen(const std::string& nachweis, const std::string& kopie);

// The copy's place: the second folder + the record's name; empty without a second folder.
std::filesystem::path NachweisZweitpfad(const Umgebung& umgebung);

// Copies the record onto the second folder, byte for byte, written and compared as a verified copy. A copy there
// that is no beginning of the record is left as it is and the result is Abweichend (logged). A folder without a
// record has nothing to copy: Gleich.
Kopierergebnis NachweisZweitkopieren(Umgebung& umgebung);
