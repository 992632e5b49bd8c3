#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Runs the companion command tagesweiser-cli (path in TW_CLI) as a child process. Arguments are UTF-8.
namespace begleitprogramm {

struct Lauf {
    int status = -1; // exit status; -1 when it did not exit normally
    std::string aus;
    std::string fehler;
};

#ifdef _WIN32
// A started program: its process handle; null when it could not be started.
using Kind = HANDLE;

inline std::wstring breit(const std::string& utf8)
{
    std::wstring text(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        static_cast<int>(text.size()));
    return text;
}

// One argument as the C runtime of the child splits its command line: in quotes, a quote and the backslashes
// before it escaped.
inline std::wstring zitiert(const std::wstring& argument)
{
    std::wstring aus = L"\"";
    size_t striche = 0;
    for (const wchar_t z : argument) {
        if (z == L'\\') {
            ++striche;
            continue;
        }
        aus.append(z == L'"' ? 2 * striche + 1 : striche, L'\\');
        striche = 0;
        aus += z;
    }
    aus.append(2 * striche, L'\\');
    return aus + L"\"";
}

// Starts the command; its standard output and error go to pipes returned in aus and fehler, or nowhere when null.
inline Kind StartenMitAusgabe(const std::vector<std::string>& argumente, int* aus, int* fehler)
{
    std::wstring zeile = zitiert(breit(TW_CLI));
    for (const std::string& a : argumente)
        zeile += L" " + zitiert(breit(a));
    SECURITY_ATTRIBUTES erben{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nichts =
        CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &erben, OPEN_EXISTING, 0, nullptr);
    HANDLE ausLesen = nullptr, ausSchreiben = nichts, fehlerLesen = nullptr, fehlerSchreiben = nichts;
    if (aus && !CreatePipe(&ausLesen, &ausSchreiben, &erben, 0))
        return nullptr;
    if (fehler && !CreatePipe(&fehlerLesen, &fehlerSchreiben, &erben, 0))
        return nullptr;
    // Only the child's ends are inherited.
    if (ausLesen)
        SetHandleInformation(ausLesen, HANDLE_FLAG_INHERIT, 0);
    if (fehlerLesen)
        SetHandleInformation(fehlerLesen, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nichts;
    start.hStdOutput = ausSchreiben;
    start.hStdError = fehlerSchreiben;
    PROCESS_INFORMATION prozess{};
    // Without a console: the command writes to the handles given, and no console host is started for it (under Wine
    // one outlives a killed child and keeps the test's standard error open).
    const bool gestartet = CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                                          nullptr, &start, &prozess) != 0;
    if (ausSchreiben != nichts)
        CloseHandle(ausSchreiben);
    if (fehlerSchreiben != nichts)
        CloseHandle(fehlerSchreiben);
    CloseHandle(nichts);
    if (aus)
        *aus = _open_osfhandle(reinterpret_cast<intptr_t>(ausLesen), _O_RDONLY | _O_BINARY);
    if (fehler)
        *fehler = _open_osfhandle(reinterpret_cast<intptr_t>(fehlerLesen), _O_RDONLY | _O_BINARY);
    if (!gestartet)
        return nullptr;
    CloseHandle(prozess.hThread);
    return prozess.hProcess;
}

inline bool Gestartet(Kind kind)
{
    return kind != nullptr;
}

// Waits for the end; the exit status.
inline int Warten(Kind kind)
{
    if (!kind)
        return -1;
    WaitForSingleObject(kind, INFINITE);
    DWORD code = 0;
    const bool gelesen = GetExitCodeProcess(kind, &code) != 0;
    CloseHandle(kind);
    return gelesen ? static_cast<int>(code) : -1;
}

// Ends the program at once, wherever it is, and waits for it.
inline void Abbrechen(Kind kind)
{
    TerminateProcess(kind, 137);
    Warten(kind);
}

// True when the program has ended, with its exit status (-1 when unknown); false while it runs.
inline bool Beendet(Kind kind, int& status)
{
    if (WaitForSingleObject(kind, 0) != WAIT_OBJECT_0)
        return false;
    status = Warten(kind);
    return true;
}

inline std::string allesLesen(int fd)
{
    std::string text;
    char puffer[4096];
    int n;
    while ((n = _read(fd, puffer, sizeof puffer)) > 0)
        text.append(puffer, static_cast<size_t>(n));
    _close(fd);
    return text;
}
#else
// A started program: its process id; not positive when it could not be started.
using Kind = pid_t;

// Starts the command; its standard output and error go to pipes returned in aus and fehler, or nowhere when null.
inline Kind StartenMitAusgabe(const std::vector<std::string>& argumente, int* aus, int* fehler)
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

inline bool Gestartet(Kind kind)
{
    return kind > 0;
}

// Waits for the end; the exit status, -1 when it did not exit normally.
inline int Warten(Kind kind)
{
    int status = 0;
    if (kind <= 0 || ::waitpid(kind, &status, 0) != kind)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ends the program at once, wherever it is, and waits for it.
inline void Abbrechen(Kind kind)
{
    ::kill(kind, SIGKILL);
    Warten(kind);
}

// True when the program has ended, with its exit status (-1 when it did not exit normally); false while it runs.
inline bool Beendet(Kind kind, int& status)
{
    int roh = 0;
    if (::waitpid(kind, &roh, WNOHANG) != kind)
        return false;
    status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    return true;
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
#endif

// Runs to the end and collects both outputs (small outputs only: stdout is read before stderr).
inline Lauf Ausfuehren(const std::vector<std::string>& argumente)
{
    Lauf lauf;
    int aus = -1, fehler = -1;
    const Kind kind = StartenMitAusgabe(argumente, &aus, &fehler);
    if (!Gestartet(kind))
        return lauf;
    lauf.aus = allesLesen(aus);
    lauf.fehler = allesLesen(fehler);
    lauf.status = Warten(kind);
    return lauf;
}

} // namespace begleitprogramm
