#include "app/Programmsperre.h"

#include <QFile>

#include "common/Latin1.h"
#include "common/Meldungen.h"

Programmsperre::Programmsperre(const std::filesystem::path& ordner)
#ifdef _WIN32
    // The wide name: a folder with a character outside the ANSI code page must not switch the lock off.
    : m_sperre(QString::fromStdWString((ordner / Dateiname).wstring()))
#else
    : m_sperre(QFile::decodeName(QByteArray::fromStdString((ordner / Dateiname).string())))
#endif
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
