/*
 * Polls a non-blocking flock until it succeeds or the deadline passes; the descriptor itself is
 * the handle.
 */
#include "store/Sperrdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

std::intptr_t sperrdatei::Sperren(const std::filesystem::path& pfad, int wartezeitMs, int& fehler)
{
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fehler = errno;
        return ohneDatei;
    }
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        // A lock held elsewhere or an interrupting signal leads to another try; other errors end
        // the wait at once.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fehler = errno;
            break;
        }
        // Tested after the attempt, so a waiting time of 0 still tries once.
        if (std::chrono::steady_clock::now() >= ende) {
            fehler = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    return -1;
}

void sperrdatei::Freigeben(std::intptr_t handle)
{
    if (handle >= 0)
        ::close(static_cast<int>(handle)); // closing the last descriptor releases the lock
}
