#include "store/Sperrdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

Dateigriff sperrdatei::Oeffnen(const std::filesystem::path& pfad, Dateiergebnis& fehler)
{
    Dateigriff griff(::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (!griff.Offen())
        fehler = Dateiergebnis::Fehler(errno);
    return griff;
}

Dateiergebnis sperrdatei::Versuchen(const Dateigriff& griff)
{
    if (::flock(static_cast<int>(griff.Wert()), LOCK_EX | LOCK_NB) == 0)
        return Dateiergebnis();
    // An interrupted try counts as one more try.
    return Dateiergebnis::Fehler(errno == EINTR ? EWOULDBLOCK : errno);
}

void sperrdatei::Freigeben(Dateigriff& griff)
{
    griff.Schliessen(); // closing the last descriptor releases the lock
}
