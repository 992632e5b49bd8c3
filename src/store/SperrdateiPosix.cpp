#include "store/Sperrdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

sperrdatei::Versuch sperrdatei::Sperren(const std::filesystem::path& pfad, int wartezeitMs)
{
    Versuch versuch;
    versuch.griff = Dateigriff(::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (!versuch.griff.Offen()) {
        versuch.fehler = Dateiergebnis::Fehler(errno);
        return versuch;
    }
    const int fd = static_cast<int>(versuch.griff.Wert());
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            versuch.ausgang = Ausgang::Gehalten;
            return versuch;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            versuch.fehler = Dateiergebnis::Fehler(errno);
            break;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            versuch.fehler = Dateiergebnis::Fehler(EWOULDBLOCK);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    versuch.ausgang = Ausgang::Besetzt;
    versuch.griff.Schliessen();
    return versuch;
}

void sperrdatei::Freigeben(Dateigriff& griff)
{
    griff.Schliessen(); // closing the last descriptor releases the lock
}
