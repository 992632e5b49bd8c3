/*
 * Copies a file and judges the copy by reading it back from disk, not by the success of writing.
 * Under the writers' lock the main function opens a temporary file, reads the source, prepares the
 * content, replaces the target if it differs and then compares. The kind of copy decides both the
 * content and the comparison. Older backups are removed only after an identical result, so an
 * earlier one is still there when the new copy fails.
 */
#include "backup/GepruefteKopie.h"

#include <string_view>
#include <system_error>
#include <utility>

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
    // An estimate that leaves room for added line ends: 1600 bytes reserve 1702. Many very short
    // lines may need more, and the string then grows by itself.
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
        // The pattern is made from the new backup's own name, so the new file has to be left out
        // by name. Directories are passed over.
        if (name == neu || !PasstZuMuster(name, muster) || it->is_directory(fehler))
            continue;
        // A failed deletion is not returned to the caller: the new copy is already proven, and the
        // loop goes on with the next old file.
        const Dateiergebnis geloescht = DateiLoeschen(it->path());
        if (geloescht)
            continue;
        const std::string text = PfadText(it->path()) + L1(" konnte nicht gelöscht werden: ");
        Protokollieren(umgebung, L1("Die Datei ") + text + geloescht.Systemgrund());
        umgebung.meldungen.Nachricht(L1("Das alte Backup ") + text + geloescht.Grund(), Programmname);
    }
}

// Compares the copy whole with what was written to it. A copy that differs is removed, so it is not taken for a copy
// and the next check copies again.
Kopierergebnis ganzVergleichen(const Umgebung& umgebung, const fs::path& quelle, const fs::path& kopie,
                               const std::string& inhalt)
{
    const Kopierergebnis ergebnis = Zurueckvergleichen(umgebung, quelle, kopie, inhalt);
    // Only a copy that was read and found different is removed; one that could not be read stays
    // where it is. If the removal fails, the result is still Abweichend.
    if (ergebnis == Kopierergebnis::Abweichend) {
        std::error_code fehler;
        fs::remove(kopie, fehler);
    }
    return ergebnis;
}

} // namespace

Kopierergebnis Zurueckvergleichen(const Umgebung& umgebung, const fs::path& quelle, const fs::path& kopie,
                                  const std::string& inhalt)
{
    std::string wieder;
    if (!DateiLesen(kopie, wieder)) {
        Protokollieren(umgebung, PfadText(kopie) + " Fehlercode: 0");
        return Kopierergebnis::NichtAngelegt;
    }
    if (wieder != inhalt) {
        Protokollieren(umgebung, PfadText(quelle) + " und " + PfadText(kopie) + " nicht indentisch!");
        return Kopierergebnis::Abweichend;
    }
    return Kopierergebnis::Gleich;
}

Kopierergebnis ZeilenVergleichen(const Umgebung& umgebung, const fs::path& quelle, const fs::path& kopie)
{
    std::string kopieInhalt, quellInhalt;
    // The copy is read first, so when neither file can be read the result is NichtAngelegt.
    if (!DateiLesen(kopie, kopieInhalt)) {
        Protokollieren(umgebung, PfadText(kopie) + " Fehlercode: 0");
        return Kopierergebnis::NichtAngelegt;
    }
    if (!DateiLesen(quelle, quellInhalt)) {
        Protokollieren(umgebung, PfadText(quelle) + " Fehlercode: -2");
        return Kopierergebnis::QuelleNichtLesbar;
    }
    bool gleich = true;
    size_t q = 0, k = 0;
    std::string_view quellZeile, kopieZeile;
    // Runs on after a difference, so the log gets one line for each differing pair. With three
    // source lines and two in the copy, the third is compared with an empty line and counts as
    // equal only if it is empty itself.
    while (NaechsteZeile(quellInhalt, q, quellZeile)) {
        if (!NaechsteZeile(kopieInhalt, k, kopieZeile))
            kopieZeile = std::string_view();
        if (quellZeile != kopieZeile) {
            gleich = false;
            Protokollieren(umgebung, PfadText(quelle) + " und " + PfadText(kopie) + " nicht indentisch!");
        }
    }
    return gleich ? Kopierergebnis::Gleich : Kopierergebnis::Abweichend;
}

Kopierergebnis GepruefteKopie(Umgebung& umgebung, const fs::path& quelle, const fs::path& ziel,
                              const Kopierweise& weise)
{
    const bool bytes = weise.art == Kopierart::Bytes;
    // Held until the function returns, so other writers that honour the lock cannot change the
    // source between copying and comparing.
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten())
        return Kopierergebnis::NichtAngelegt;

    const fs::path temporaer = ziel.parent_path() / weise.temporaer;
    // Opened before the source is read: if the target's folder cannot be written to, the result is
    // NichtAngelegt, whatever the state of the source.
    SichereDatei kopie(ziel, temporaer);
    if (const Dateiergebnis geoeffnet = kopie.Oeffnen(); !geoeffnet) {
        // The backups' log names the temporary file, the day sheets' the copy.
        Protokollieren(umgebung, PfadText(bytes ? ziel : temporaer) + " nicht angelegt: " + geoeffnet.Systemgrund());
        return Kopierergebnis::NichtAngelegt;
    }
    std::string quellInhalt;
    if (!DateiLesen(quelle, quellInhalt)) {
        // The temporary file is already open and has to be given up on this way out; the target
        // has not been touched.
        kopie.Verwerfen();
        if (bytes)
            Protokollieren(umgebung, PfadText(quelle) + " Fehlercode: -2");
        return Kopierergebnis::QuelleNichtLesbar;
    }
    // Moving spares a second copy of the bytes; quellInhalt must not be used after this.
    const std::string inhalt = bytes ? std::move(quellInhalt) : zeilenweise(quellInhalt);
    std::string bisher;
    if (DateiLesen(ziel, bisher) && bisher == inhalt) {
        // Nothing changed since the last copy: the file on disk stays, only the comparison runs.
        kopie.Verwerfen();
    } else {
        kopie.Schreiben(inhalt);
        // If finishing reports a failure but the target has already been replaced, the copy is not
        // given up: the comparison below decides whether it is good.
        if (!kopie.Abschliessen() && !kopie.Ersetzt()) {
            Protokollieren(umgebung, PfadText(ziel) + " nicht kopiert: " + kopie.Fehler().Systemgrund());
            return Kopierergebnis::NichtAngelegt;
        }
    }
    // For Bytes the copy is compared with the content held in memory, for Zeilen with the source
    // read from disk once more. This also runs when the target was left as it was.
    const Kopierergebnis ergebnis =
        bytes ? ganzVergleichen(umgebung, quelle, ziel, inhalt) : ZeilenVergleichen(umgebung, quelle, ziel);
    if (ergebnis != Kopierergebnis::Gleich)
        return ergebnis;
    if (bytes)
        Protokollieren(umgebung, PfadText(ziel) + " angelegt");
    if (weise.rotation == Rotation::AeltereEntfernen)
        aeltereEntfernen(umgebung, ziel);
    return ergebnis;
}

Kopierergebnis GepruefteKopie(Umgebung& umgebung, const fs::path& quelle, const fs::path& ziel, Rotation rotation)
{
    // The other fields keep their defaults, which make this a copy by lines through the usual
    // temporary name.
    Kopierweise weise;
    weise.rotation = rotation;
    return GepruefteKopie(umgebung, quelle, ziel, weise);
}
