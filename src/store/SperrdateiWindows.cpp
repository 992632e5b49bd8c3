/*
 * Polls LockFileEx until it succeeds or the deadline passes, with the open file handle standing
 * for the lock.
 */
#include "store/Sperrdatei.h"

#include <windows.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "common/Datei.h"

// The sharing flags let a second program open the file while it is locked. Without them its open
// would fail and return ohneDatei, which Schreibsperre treats as obtained, instead of waiting.
std::intptr_t sperrdatei::Sperren(const std::filesystem::path& pfad, int wartezeitMs, int& fehler)
{
    // No security attributes: the handle is not inherited, so an editor started from the window never holds the lock.
    const HANDLE h = CreateFileW(WindowsPfad(pfad).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fehler = FehlercodeAusWindows(GetLastError());
        return ohneDatei;
    }
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        // Zeroed, it places the lock at offset 0; one byte is locked, and it need not exist in the
        // file.
        OVERLAPPED stelle{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &stelle))
            return reinterpret_cast<std::intptr_t>(h);
        const DWORD grund = GetLastError();
        if (grund != ERROR_LOCK_VIOLATION && grund != ERROR_IO_PENDING) {
            fehler = FehlercodeAusWindows(grund);
            break;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            fehler = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CloseHandle(h);
    return -1;
}

void sperrdatei::Freigeben(std::intptr_t handle)
{
    // Covers ohneDatei too, which Schreibsperre keeps as its handle and passes here.
    if (handle < 0)
        return;
    const HANDLE h = reinterpret_cast<HANDLE>(handle);
    OVERLAPPED stelle{};
    // The range must match the one locked. Unlocking before closing frees it at once rather than
    // when the system gets round to it.
    UnlockFileEx(h, 0, 1, 0, &stelle);
    CloseHandle(h);
}
