#include "store/Schreibsperre.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"
#include "store/Sperrdatei.h"

namespace {

const char* const sperrdateiName = Dateinamen::Schreibsperre;

// The locks this process holds, by lock file: handle and depth of nesting.
struct GehalteneSperre {
    std::intptr_t handle = -1;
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

} // namespace

Schreibsperre::Schreibsperre(Umgebung& umgebung, bool stillBeiFehler) : m_pfad(umgebung.Pfad(sperrdateiName))
{
    std::lock_guard<std::mutex> schutz(tabellenMutex());
    GehalteneSperre& sperre = gehalten()[m_pfad];
    if (sperre.tiefe > 0) {
        ++sperre.tiefe;
        m_erhalten = true;
        return;
    }
    int fehler = 0;
    sperre.handle = sperrdatei::Sperren(m_pfad, umgebung.sperrWartezeitMs, fehler);
    // Where not even the lock file can be made, no other program can write either; the write itself then fails and
    // tells why, instead of a message about another program.
    if (sperre.handle >= 0 || sperre.handle == sperrdatei::ohneDatei) {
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
    sperrdatei::Freigeben(it->second.handle);
    gehalten().erase(it);
}

std::string SchreibsperreText()
{
    return L1("Die Daten werden gerade von einem anderen Programm geändert.\nEs wurde nichts gespeichert, bitte "
              "versuchen Sie es in einigen Sekunden noch einmal.");
}
