#include "store/Schreibsperre.h"

#include <map>
#include <mutex>
#include <utility>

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
    Dateigriff griff;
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

Schreibsperre::Schreibsperre(Umgebung& umgebung, Sperrmeldung meldung) : m_pfad(umgebung.Pfad(sperrdateiName))
{
    std::lock_guard<std::mutex> schutz(tabellenMutex());
    GehalteneSperre& sperre = gehalten()[m_pfad];
    if (sperre.tiefe > 0) {
        ++sperre.tiefe;
        m_erhalten = true;
        return;
    }
    sperrdatei::Versuch versuch = sperrdatei::Sperren(m_pfad, umgebung.sperrWartezeitMs);
    // Where not even the lock file can be made, no other program can write either; the write itself then fails and
    // tells why, instead of a message about another program.
    if (versuch.ausgang != sperrdatei::Ausgang::Besetzt) {
        sperre.griff = std::move(versuch.griff);
        sperre.tiefe = 1;
        m_erhalten = true;
        return;
    }
    gehalten().erase(m_pfad);
    Protokollieren(umgebung, PfadText(m_pfad) + " nicht erhalten, Fehlercode: " + std::to_string(versuch.fehler.Code()));
    if (meldung == Sperrmeldung::Melden)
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
    sperrdatei::Freigeben(it->second.griff);
    gehalten().erase(it);
}

std::string SchreibsperreText()
{
    return L1("Die Daten werden gerade von einem anderen Programm geändert.\nEs wurde nichts gespeichert, bitte "
              "versuchen Sie es in einigen Sekunden noch einmal.");
}
