#include "backup/GepruefteKopie.h"

#include <string_view>
#include <system_error>

#include "backup/Sicherungsnamen.h"
#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace fs = std::filesystem;

namespace {

// The source's lines, each ended by CR LF, as the copy holds them.
std::string zeilenweise(const std::string& quelle)
{
    std::string kopie;
    kopie.reserve(quelle.size() + quelle.size() / 16 + 2);
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(quelle, anfang, zeile)) {
        kopie.append(zeile.data(), zeile.size());
        kopie += "\r\n";
    }
    return kopie;
}

// Removes the older backups of the target's kind beside it; a file that cannot be removed is told and logged, the
// new backup stays.
void aeltereEntfernen(Umgebung& umgebung, const fs::path& ziel)
{
    const std::string muster = Rotationsmuster(PfadText(ziel.filename()));
    const std::string neu = PfadText(ziel.filename());
    std::error_code fehler;
    for (fs::directory_iterator it(ziel.parent_path(), fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = PfadText(it->path().filename());
        if (name == neu || !PasstZuMuster(name, muster) || it->is_directory(fehler))
            continue;
        std::error_code loeschfehler;
        if (fs::remove(it->path(), loeschfehler) || !loeschfehler)
            continue;
        const std::string text = PfadText(it->path()) + L1(" konnte nicht gelöscht werden: ") + loeschfehler.message();
        Protokollieren(umgebung, L1("Die Datei ") + text);
        umgebung.meldungen.Nachricht(L1("Das alte Backup ") + text, Programmname);
    }
}

} // namespace

int ZeilenVergleichen(const Umgebung& umgebung, const fs::path& quelle, const fs::path& kopie)
{
    std::string kopieInhalt, quellInhalt;
    int code = 0;
    if (!DateiLesen(kopie, kopieInhalt, code)) {
        Protokollieren(umgebung, PfadText(kopie) + " Fehlercode: 0");
        return KopieNichtAngelegt;
    }
    if (!DateiLesen(quelle, quellInhalt, code)) {
        Protokollieren(umgebung, PfadText(quelle) + " Fehlercode: -2");
        return QuelleNichtLesbar;
    }
    bool gleich = true;
    size_t q = 0, k = 0;
    std::string_view quellZeile, kopieZeile;
    while (NaechsteZeile(quellInhalt, q, quellZeile)) {
        if (!NaechsteZeile(kopieInhalt, k, kopieZeile))
            kopieZeile = std::string_view();
        if (quellZeile != kopieZeile) {
            gleich = false;
            Protokollieren(umgebung, PfadText(quelle) + " und " + PfadText(kopie) + " nicht indentisch!");
        }
    }
    return gleich ? KopieGleich : KopieAbweichend;
}

int GepruefteKopie(Umgebung& umgebung, const fs::path& quelle, const fs::path& ziel, bool rotieren)
{
    const Schreibsperre sperre(umgebung, true);
    if (!sperre.Erhalten())
        return KopieNichtAngelegt;

    const fs::path temporaer = ziel.parent_path() / Dateinamen::KopieTemporaer;
    SichereDatei kopie(ziel, temporaer);
    if (!kopie.Oeffnen()) {
        Protokollieren(umgebung, PfadText(temporaer) + " nicht angelegt: " + Fehlergrund(kopie.Fehlercode()));
        return KopieNichtAngelegt;
    }
    std::string quellInhalt;
    int code = 0;
    if (!DateiLesen(quelle, quellInhalt, code)) {
        kopie.Verwerfen();
        return QuelleNichtLesbar;
    }
    const std::string inhalt = zeilenweise(quellInhalt);
    std::string bisher;
    if (DateiLesen(ziel, bisher, code) && bisher == inhalt) {
        // Nothing changed since the last copy: the file on disk stays, only the comparison runs.
        kopie.Verwerfen();
    } else {
        kopie.Schreiben(inhalt);
        if (!kopie.Abschliessen() && !kopie.Ersetzt()) {
            Protokollieren(umgebung, PfadText(ziel) + " nicht kopiert: " + Fehlergrund(kopie.Fehlercode()));
            return KopieNichtAngelegt;
        }
    }
    const int ergebnis = ZeilenVergleichen(umgebung, quelle, ziel);
    if (rotieren && ergebnis == KopieGleich)
        aeltereEntfernen(umgebung, ziel);
    return ergebnis;
}
