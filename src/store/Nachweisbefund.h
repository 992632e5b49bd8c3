#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What the check of the change record, or the writer bringing it in step with the files, found.
enum class Befundart {
    Kette,               // the chain is broken from event `eintrag` on
    AusserhalbGeaendert, // a data file differed from the record; recorded as event `eintrag`
    NichtAusgefuehrt,    // an update's change never reached its file; recorded as event `eintrag`
    Abgebrochen,         // a write broken off; completed as event `eintrag`
    Begonnen,            // the folder had no record; it begins with event `eintrag` ("Beginn")
    NeuerNachweis,       // a damaged record was kept as `aufbewahrt`, a new one begun
    Unlesbar,            // the record or a data file cannot be read
    Schreibfehler,       // the record cannot be written; nothing was recorded
    Zeuge,               // a further witness (stick copy, archived sheets) disagrees
};

struct Nachweisbefund {
    Befundart art = Befundart::Kette;
    std::uint64_t eintrag = 0; // the event the finding names, 0 for none
    std::string datei;         // the data file concerned ("Tagesweiser.dat", ...), empty for none
    std::filesystem::path aufbewahrt;
    std::string text; // one German sentence for the user (ISO 8859-1)
    // True when something does not hold: the chain, an unreadable file, a witness. A file changed outside (and
    // recorded), a completed write and a new beginning are reported but hold afterwards.
    bool fehler = false;
};
