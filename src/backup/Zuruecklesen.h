#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "backup/GepruefteKopie.h"
#include "common/COleDateTime.h"

class Umgebung;

// What the user is told before a restore: the chosen backup, when it was made and how many orders it holds, against
// the orders of the register now.
struct Zuruecklesevorschau {
    bool lesbar = false;   // the file could be read and is a register of orders
    std::string grund;     // why not: a sentence naming the file (ISO 8859-1)
    COleDateTime erstellt; // from its name, else its last change
    size_t imBackup = 0;
    size_t imRegister = 0;
    bool registerVorhanden = false;
};

Zuruecklesevorschau ZuruecklesenVorschau(const Umgebung& umgebung, const std::filesystem::path& backup);

// The orders a file holds: its lines that read as an entry (a train number before the first "#").
size_t AnordnungenZaehlen(const std::string& inhalt);

// Reads a file chosen for a restore into `inhalt` and checks that it is a register of orders: not empty, no NUL byte,
// and every line one that the store's line reader takes as an entry (a train number before the first "#"); empty
// lines are allowed, as every reader of the entries file skips them. Empty when it is one, else why not, as a
// sentence naming the file and, for a bad line, its number (ISO 8859-1).
std::string BackupdateiPruefen(const std::filesystem::path& datei, std::string& inhalt);

// The outcome of a restore.
struct Zuruecklesung {
    bool zurueckgelesen = false;      // the entries file now holds the backup
    bool eintraegeGeaendert = false;  // the entries file differs from before (the day list must be rebuilt)
    std::filesystem::path aufbewahrt; // the kept register; empty when there was none to keep
    std::string fehler;               // the message for the user when not restored (ISO 8859-1)
};

// What "Backup zurücklesen" did, for the window: whether the register changed (the day list is rebuilt) and the
// status line's text (ISO 8859-1; empty where a message box told the outcome).
struct Zuruecklesebericht {
    bool eintraegeGeaendert = false;
    std::string status;
};

// The copy of the backup onto the entries file (its bytes written, flushed, renamed, read back and compared); its
// result as that of a verified copy. Replaceable in tests.
using Rueckkopie = std::function<Kopierergebnis(Umgebung&, const std::filesystem::path& backup,
                                                const std::filesystem::path& eintragsdatei)>;

// Restores a backup in place of the entries file, byte for byte. A file that is no register (BackupdateiPruefen) is
// refused with its reason and nothing is changed. The register it replaces is first kept byte for byte as a file of
// its own in the program folder (Aufbewahrungsname); when that fails nothing is restored. A copy or comparison that
// fails puts the kept register back. A success is logged with the backup and the kept file. Holds the writer lock
// throughout, so no other program changes the register in between.
Zuruecklesung BackupZuruecklesen(Umgebung& umgebung, const std::filesystem::path& backup,
                                 const Rueckkopie& kopieren = Rueckkopie());
