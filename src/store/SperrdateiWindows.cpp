/*
 * Locks the first byte of the file through Win32 to stand for the whole lock, so Versuchen and
 * Freigeben must name the same range.
 */
#include "store/Sperrdatei.h"

#include <windows.h>

#include <cerrno>

#include "common/Datei.h"

Dateigriff sperrdatei::Oeffnen(const std::filesystem::path& pfad, Dateiergebnis& fehler)
{
    // No security attributes: the handle is not inherited, so an editor started from the window never holds the lock.
    Dateigriff griff(reinterpret_cast<std::intptr_t>(CreateFileW(
        WindowsPfad(pfad).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!griff.Offen())
        fehler = Dateiergebnis::Fehler(FehlercodeAusWindows(GetLastError()));
    return griff;
}

Dateiergebnis sperrdatei::Versuchen(const Dateigriff& griff)
{
    // Offset 0 and length 1: only byte 0 is locked, which works even while the file is empty.
    OVERLAPPED stelle{};
    if (LockFileEx(reinterpret_cast<HANDLE>(griff.Wert()), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &stelle))
        return Dateiergebnis();
    // EWOULDBLOCK is what makes Sperren try again instead of giving up at once.
    const DWORD grund = GetLastError();
    return Dateiergebnis::Fehler(grund == ERROR_LOCK_VIOLATION || grund == ERROR_IO_PENDING ? EWOULDBLOCK
                                                                                              : FehlercodeAusWindows(grund));
}

void sperrdatei::Freigeben(Dateigriff& griff)
{
    // Schreibsperre also counts OhneDatei as obtained, so a handle that never opened can arrive
    // here.
    if (!griff.Offen())
        return;
    OVERLAPPED stelle{};
    UnlockFileEx(reinterpret_cast<HANDLE>(griff.Wert()), 0, 1, 0, &stelle);
    griff.Schliessen();
}
