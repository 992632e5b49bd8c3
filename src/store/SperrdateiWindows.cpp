#include "store/Sperrdatei.h"

#include <windows.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "common/Datei.h"

sperrdatei::Versuch sperrdatei::Sperren(const std::filesystem::path& pfad, int wartezeitMs)
{
    Versuch versuch;
    // No security attributes: the handle is not inherited, so an editor started from the window never holds the lock.
    versuch.griff = Dateigriff(reinterpret_cast<std::intptr_t>(CreateFileW(
        WindowsPfad(pfad).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!versuch.griff.Offen()) {
        versuch.fehler = Dateiergebnis::Fehler(FehlercodeAusWindows(GetLastError()));
        return versuch;
    }
    const HANDLE h = reinterpret_cast<HANDLE>(versuch.griff.Wert());
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        OVERLAPPED stelle{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &stelle)) {
            versuch.ausgang = Ausgang::Gehalten;
            return versuch;
        }
        const DWORD grund = GetLastError();
        if (grund != ERROR_LOCK_VIOLATION && grund != ERROR_IO_PENDING) {
            versuch.fehler = Dateiergebnis::Fehler(FehlercodeAusWindows(grund));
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
    if (!griff.Offen())
        return;
    OVERLAPPED stelle{};
    UnlockFileEx(reinterpret_cast<HANDLE>(griff.Wert()), 0, 1, 0, &stelle);
    griff.Schliessen();
}
