#pragma once

#include <cstdint>
#include <filesystem>

// The system's exclusive lock on a lock file, held through an open handle that started programs do not inherit.
// One implementation per system (SperrdateiPosix.cpp: flock, SperrdateiWindows.cpp: LockFileEx).
namespace sperrdatei {

// What Sperren returns when the lock file cannot be made at all (a folder nothing can be written to).
constexpr std::intptr_t ohneDatei = -2;

// Opens the lock file (creating it) and waits up to wartezeitMs for its exclusive lock; the handle that holds it.
// -1 when another holder kept it for the whole wait, ohneDatei when the file cannot be opened; fehler is then the
// error number (EWOULDBLOCK for the wait).
std::intptr_t Sperren(const std::filesystem::path& pfad, int wartezeitMs, int& fehler);

// Releases the lock and closes the handle.
void Freigeben(std::intptr_t handle);

} // namespace sperrdatei
