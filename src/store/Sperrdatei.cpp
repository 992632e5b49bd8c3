/*
 * Opens the lock file once, then tries for its lock with pauses of 5 ms until it is granted, fails
 * for another reason or the time runs out.
 */
#include "store/Sperrdatei.h"

#include <cerrno>
#include <chrono>
#include <thread>

// The wait is the same on every system; opening and one try are the system's own (SperrdateiPosix.cpp,
// SperrdateiWindows.cpp).
sperrdatei::Versuch sperrdatei::Sperren(const std::filesystem::path& pfad, int wartezeitMs)
{
    Versuch versuch;
    versuch.griff = Oeffnen(pfad, versuch.fehler);
    // ausgang still has its default OhneDatei here, and Oeffnen has filled fehler.
    if (!versuch.griff.Offen())
        return versuch;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        const Dateiergebnis ergebnis = Versuchen(versuch.griff);
        if (ergebnis) {
            versuch.ausgang = Ausgang::Gehalten;
            return versuch;
        }
        if (!ergebnis.Ist(Dateifehler::Besetzt)) {
            versuch.fehler = ergebnis;
            break;
        }
        // Checked only after a try, so a wait of 0 ms still makes one.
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
