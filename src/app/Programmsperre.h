#pragma once

#include <filesystem>

#include <QLockFile>

#include "common/Dateinamen.h"

class Meldungen;

// The lock file "Tagesweiser.lock" in the program folder, held while the window runs: two programs working on the
// same data files would overwrite each other's changes and share the temporary files.
class Programmsperre {
public:
    explicit Programmsperre(const std::filesystem::path& ordner);
    Programmsperre(const Programmsperre&) = delete;
    Programmsperre& operator=(const Programmsperre&) = delete;

    // Takes the lock. False, after a message, when another program holds it. A folder where no lock file can be
    // made (read only) does not stop the program: nothing can be written there either.
    bool Holen(Meldungen& meldungen);

    static constexpr const char* Dateiname = Dateinamen::Programmsperre;

private:
    QLockFile m_sperre;
};
