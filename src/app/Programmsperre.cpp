#include "app/Programmsperre.h"

#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "widgets/Umwandlung.h"

// The name as the system holds it (UTF-16 on Windows): a folder with a character outside the ANSI code page must not
// switch the lock off.
Programmsperre::Programmsperre(const std::filesystem::path& ordner) : m_sperre(QPfad(ordner / Dateiname))
{
    // Only a lock whose program no longer runs counts as left over, however old it is.
    m_sperre.setStaleLockTime(0);
}

bool Programmsperre::Holen(Meldungen& meldungen)
{
    if (m_sperre.tryLock(0))
        return true;
    if (m_sperre.error() != QLockFile::LockFailedError)
        return true;
    meldungen.Nachricht(L1("Tagesweiser läuft in diesem Ordner bereits. Zwei Programme dürfen nicht gleichzeitig mit "
                           "denselben Dateien arbeiten; dieses wird beendet."),
                        Programmname);
    return false;
}
