#pragma once

#include <filesystem>

#include "common/Dateigriff.h"

// The system's exclusive lock on a lock file, held through an open handle that started programs do not inherit.
// One implementation per system (SperrdateiPosix.cpp: flock, SperrdateiWindows.cpp: LockFileEx).
namespace sperrdatei {

// How a try for the lock ended.
enum class Ausgang {
    Gehalten,  // the handle holds the lock
    Besetzt,   // another holder kept it for the whole wait
    OhneDatei, // the lock file cannot be opened at all (a folder nothing can be written to)
};

struct Versuch {
    Ausgang ausgang = Ausgang::OhneDatei;
    Dateigriff griff;     // open while the lock is held
    Dateiergebnis fehler; // why it is not held (Dateifehler::Besetzt for the wait)
};

// Opens the lock file (creating it) and waits up to wartezeitMs for its exclusive lock.
Versuch Sperren(const std::filesystem::path& pfad, int wartezeitMs);

// The system's steps: the lock file opened (created when missing), and one try for its lock without waiting (success,
// or Dateifehler::Besetzt while another holds it).
Dateigriff Oeffnen(const std::filesystem::path& pfad, Dateiergebnis& fehler);
Dateiergebnis Versuchen(const Dateigriff& griff);

// Releases the lock and closes the handle.
void Freigeben(Dateigriff& griff);

} // namespace sperrdatei
