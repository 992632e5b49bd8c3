#pragma once

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the companion command tagesweiser-cli (path in TW_CLI) as a child process.
namespace begleitprogramm {

struct Lauf {
    int status = -1; // exit status; -1 when it did not exit normally
    std::string aus;
    std::string fehler;
};

// Starts the command; its standard output and error go to pipes returned in aus and fehler, or nowhere when null.
inline pid_t StartenMitAusgabe(const std::vector<std::string>& argumente, int* aus, int* fehler)
{
    int ausRohr[2] = {-1, -1};
    int fehlerRohr[2] = {-1, -1};
    if (aus && ::pipe(ausRohr) != 0)
        return -1;
    if (fehler && ::pipe(fehlerRohr) != 0)
        return -1;
    std::vector<char*> argv;
    std::string programm = TW_CLI;
    argv.push_back(programm.data());
    std::vector<std::string> kopie = argumente;
    for (std::string& a : kopie)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nichts = ::open("/dev/null", O_WRONLY);
        ::dup2(nichts, 1);
        ::dup2(nichts, 2);
        if (aus) {
            ::dup2(ausRohr[1], 1);
            ::close(ausRohr[0]);
            ::close(ausRohr[1]);
        }
        if (fehler) {
            ::dup2(fehlerRohr[1], 2);
            ::close(fehlerRohr[0]);
            ::close(fehlerRohr[1]);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (aus) {
        ::close(ausRohr[1]);
        *aus = ausRohr[0];
    }
    if (fehler) {
        ::close(fehlerRohr[1]);
        *fehler = fehlerRohr[0];
    }
    return pid;
}

inline std::string allesLesen(int fd)
{
    std::string text;
    char puffer[4096];
    ssize_t n;
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0)
        text.append(puffer, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

// Runs to the end and collects both outputs (small outputs only: stdout is read before stderr).
inline Lauf Ausfuehren(const std::vector<std::string>& argumente)
{
    Lauf lauf;
    int aus = -1, fehler = -1;
    const pid_t pid = StartenMitAusgabe(argumente, &aus, &fehler);
    if (pid < 0)
        return lauf;
    lauf.aus = allesLesen(aus);
    lauf.fehler = allesLesen(fehler);
    int status = 0;
    ::waitpid(pid, &status, 0);
    lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

} // namespace begleitprogramm
