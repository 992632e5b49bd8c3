/*
 * Brings a second copy of the record of changes up to date, and refuses when the copy it read is
 * no beginning of the record. NachweisZweitkopieren takes the target from NachweisZweitpfad, holds
 * the writer lock, reads both files into memory and lets NachweiskopieVergleichen decide whether
 * to do nothing, refuse or copy. The comparison works on bytes; the two text searches only turn
 * its result into an event number.
 */
#include "backup/Nachweiskopie.h"

#include <algorithm>
#include <cerrno>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace fs = std::filesystem;

namespace {

// The number of the event whose text holds the byte at `stelle`: the last "Eintrag N" line that starts before it.
std::uint64_t eintragBei(const std::string& text, std::size_t stelle)
{
    const std::string kopf = "Eintrag ";
    // The search start is inclusive, so a header that begins exactly at `stelle` counts. An empty
    // text gives 0 here and skips the loop.
    std::size_t p = stelle >= text.size() ? text.size() : stelle + 1;
    while (p > 0) {
        p = text.rfind(kopf, p - 1);
        if (p == std::string::npos)
            return 0;
        // Only a match at the start of a line is a header; the same word inside an event's text is
        // passed over and the search goes on to the left of it.
        if (p == 0 || text[p - 1] == '\n')
            return static_cast<std::uint64_t>(GanzzahlWert(text.substr(p + kopf.size(), 20)));
    }
    return 0;
}

// The number of the last sealed event: the last "Siegel N" line.
std::uint64_t letzterEintrag(const std::string& text)
{
    const std::size_t p = text.rfind("\nSiegel ");
    return p == std::string::npos ? 0 : static_cast<std::uint64_t>(GanzzahlWert(text.substr(p + 8, 20)));
}

} // namespace

Kopievergleich NachweiskopieVergleichen(const std::string& nachweis, const std::string& kopie)
{
    // Only the shorter length is compared, so neither iterator runs past its end. With a record of
    // 500 bytes and a copy of 300 that agree throughout, `stelle` is 300 and the copy is an
    // Anfang; a difference at byte 120 gives 120 and Abweichend.
    const std::size_t gemeinsam = std::min(nachweis.size(), kopie.size());
    const auto unterschied =
        std::mismatch(nachweis.begin(), nachweis.begin() + static_cast<std::ptrdiff_t>(gemeinsam), kopie.begin());
    const std::size_t stelle = static_cast<std::size_t>(unterschied.first - nachweis.begin());
    if (stelle == gemeinsam) {
        if (kopie.size() == nachweis.size())
            return {Kopievergleich::Gleich, 0};
        if (kopie.size() < nachweis.size())
            return {Kopievergleich::Anfang, 0};
        return {Kopievergleich::Laenger, letzterEintrag(kopie)};
    }
    return {Kopievergleich::Abweichend, eintragBei(nachweis, stelle)};
}

fs::path NachweisZweitpfad(const Umgebung& umgebung)
{
    const std::string& zweiter = umgebung.einstellungen.Backupverzeichniss;
    if (zweiter.empty())
        return fs::path();
    return OrdnerPfad(TextPfad(zweiter), umgebung.einstellungen.Stellwerk + Dateinamen::Aenderungsnachweis);
}

Kopierergebnis NachweisZweitkopieren(Umgebung& umgebung)
{
    const fs::path ziel = NachweisZweitpfad(umgebung);
    if (ziel.empty())
        return Kopierergebnis::Gleich;
    // Held from the comparison to the end of the copy, so no writer appends in between (the lock is re-entrant).
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten())
        return Kopierergebnis::NichtAngelegt;
    const fs::path quelle = NachweisPfad(umgebung);
    std::string nachweis, kopie;
    if (const Dateiergebnis gelesen = DateiLesen(quelle, nachweis); !gelesen)
        return gelesen.Ist(Dateifehler::NichtGefunden) ? Kopierergebnis::Gleich : Kopierergebnis::QuelleNichtLesbar;
    if (DateiLesen(ziel, kopie)) {
        const Kopievergleich v = NachweiskopieVergleichen(nachweis, kopie);
        if (v.art == Kopievergleich::Gleich)
            return Kopierergebnis::Gleich;
        // Laenger is refused as well: copying a shortened record would erase the events that only
        // the copy still holds.
        if (v.art != Kopievergleich::Anfang) {
            Protokollieren(umgebung,
                           PfadText(ziel) +
                               L1(" nicht überschrieben: die Kopie ist kein Anfang des Änderungsnachweises ") +
                               PfadText(quelle));
            return Kopierergebnis::Abweichend;
        }
    }
    Kopierweise weise;
    weise.art = Kopierart::Bytes;
    return GepruefteKopie(umgebung, quelle, ziel, weise);
}
