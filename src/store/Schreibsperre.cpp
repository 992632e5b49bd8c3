#include "store/Schreibsperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"

namespace {

const char* const sperrdatei = Dateinamen::Schreibsperre;

// The locks this process holds, by lock file: descriptor and depth of nesting.
struct GehalteneSperre {
    int fd = -1;
    int tiefe = 0;
};

std::mutex& tabellenMutex()
{
    static std::mutex m;
    return m;
}

std::map<std::filesystem::path, GehalteneSperre>& gehalten()
{
    static std::map<std::filesystem::path, GehalteneSperre> tabelle;
    return tabelle;
}

const int ohneDatei = -2;

// Opens the lock file and waits for the exclusive lock; -1 when another program held it for the whole wait,
// ohneDatei when the lock file cannot be made (a folder nothing can be written to).
int sperreNehmen(const std::filesystem::path& pfad, int wartezeitMs, int& fehler)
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
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fehler = errno;
            break;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            fehler = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    return -1;
}

} // namespace

Schreibsperre::Schreibsperre(Umgebung& umgebung, bool stillBeiFehler) : m_pfad(umgebung.Pfad(sperrdatei))
{
    std::lock_guard<std::mutex> schutz(tabellenMutex());
    GehalteneSperre& sperre = gehalten()[m_pfad];
    if (sperre.tiefe > 0) {
        ++sperre.tiefe;
        m_erhalten = true;
        return;
    }
    int fehler = 0;
    sperre.fd = sperreNehmen(m_pfad, umgebung.sperrWartezeitMs, fehler);
    // Where not even the lock file can be made, no other program can write either; the write itself then fails and
    // tells why, instead of a message about another program.
    if (sperre.fd >= 0 || sperre.fd == ohneDatei) {
        sperre.tiefe = 1;
        m_erhalten = true;
        return;
    }
    gehalten().erase(m_pfad);
    Protokollieren(umgebung, PfadText(m_pfad) + " nicht erhalten, Fehlercode: " + std::to_string(fehler));
    if (!stillBeiFehler)
        umgebung.meldungen.Nachricht(SchreibsperreText(), Programmname, true);
}

Schreibsperre::~Schreibsperre()
{
    if (!m_erhalten)
        return;
    std::lock_guard<std::mutex> schutz(tabellenMutex());
    auto it = gehalten().find(m_pfad);
    if (it == gehalten().end() || --it->second.tiefe > 0)
        return;
    if (it->second.fd >= 0)
        ::close(it->second.fd); // closing the last descriptor releases the lock
    gehalten().erase(it);
}

std::string SchreibsperreText()
{
    return L1("Die Daten werden gerade von einem anderen Programm geändert.\nEs wurde nichts gespeichert, bitte "
              "versuchen Sie es in einigen Sekunden noch einmal.");
}
