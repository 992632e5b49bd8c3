#pragma once

#include <filesystem>
#include <string>

class Umgebung;

// Whether a lock that is not obtained is told to the user (it is always logged).
enum class Sperrmeldung { Melden, Still };

// The one exclusive advisory lock of a program folder ("Tagesweiser.schreibsperre"). The window and the companion
// share the data files and the store's temporary files, so every rewrite of a data file holds it from reading the
// old content to putting the new one in place. Waits up to the environment's sperrWartezeitMs for another process.
// Within one process the lock is re-entrant: a rewrite that runs inside another (a run mark that reads an entry and
// writes it back) takes it once.
class Schreibsperre {
public:
    // Takes the lock; on failure logs it and tells the user unless Sperrmeldung::Still (see Erhalten).
    explicit Schreibsperre(Umgebung& umgebung, Sperrmeldung meldung = Sperrmeldung::Melden);
    ~Schreibsperre();
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

    // False when another program held the lock for the whole waiting time; the caller then changes nothing.
    bool Erhalten() const { return m_erhalten; }

private:
    std::filesystem::path m_pfad;
    bool m_erhalten = false;
};

// The message of a writer that did not get the lock.
std::string SchreibsperreText();
