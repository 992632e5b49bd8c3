/*
 * Reads the change record and checks its chain, brings the record in step with the data files, and
 * gathers what it finds into one result. NachweisPruefen directs this under the writer lock. It
 * reads the record in pieces through a Kettenpruefer, then either reports a broken chain or lets a
 * Nachweisschreiber reconcile the record. The witnesses come last, because they judge the bytes
 * and chain values that the earlier steps leave behind.
 */
#include "store/Nachweispruefung.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/StueckweiseLesen.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace {

Nachweisbefund befund(Befundart art, std::string text, bool fehler, std::uint64_t eintrag = 0)
{
    Nachweisbefund b;
    b.art = art;
    b.text = std::move(text);
    b.fehler = fehler;
    b.eintrag = eintrag;
    return b;
}


// A damaged record is kept byte for byte under a name of its own; the writer then begins a new one.
void beschaedigtAufbewahren(Umgebung& umgebung, Nachweispruefung& p)
{
    std::filesystem::path ziel = umgebung.Pfad(BeschaedigtName(umgebung));
    // The stamp is only exact to the second, so a name can be taken already. The number goes in
    // before the four characters of ".dat": "..._12-00-00.dat" is followed by
    // "..._12-00-00_2.dat".
    for (int i = 2; std::filesystem::exists(ziel); ++i) {
        std::string name = BeschaedigtName(umgebung);
        ziel = umgebung.Pfad(name.substr(0, name.size() - 4) + "_" + std::to_string(i) + ".dat");
    }
    // When the rename fails, the damaged record stays in its place and no new one is begun.
    if (const Dateiergebnis umbenannt = DateiUmbenennen(NachweisPfad(umgebung), ziel); !umbenannt) {
        p.befunde.push_back(befund(Befundart::Schreibfehler,
                                   L1("Der veränderte Änderungsnachweis konnte nicht aufbewahrt werden (") +
                                       umbenannt.Grund() + L1("); es wird in ihm weiter vermerkt."),
                                   true));
        return;
    }
    Protokollieren(umgebung, PfadText(NachweisPfad(umgebung)) + L1(" verändert, aufbewahrt als ") + PfadText(ziel));
    Nachweisschreiber schreiber(umgebung);
    schreiber.Abgleichen();
    Nachweisbefund b = befund(Befundart::NeuerNachweis,
                              L1("Der veränderte Änderungsnachweis ist aufbewahrt als ") + PfadText(ziel) +
                                  L1("; ein neuer Änderungsnachweis beginnt mit den Eintragungen, wie sie jetzt sind."),
                              true, 1);
    b.aufbewahrt = ziel;
    p.befunde.push_back(b);
}

// The record read in pieces into one buffer used again and again and its chain checked as it comes: a long record
// read whole into fresh memory costs more than its check (71 MB: 42 ms). bytes, when given, gets the whole record.
Dateiergebnis stueckweisePruefen(const std::filesystem::path& pfad, std::string* bytes, Nachweisinhalt& n)
{
    std::FILE* datei = DateiOeffnen(pfad, "rb");
    if (!datei) {
        // The reason as the whole read gives it; a file that can be read after all is checked so.
        std::string inhalt;
        const Dateiergebnis gelesen = DateiLesen(pfad, inhalt);
        n = NachweisZerlegen(inhalt, false);
        if (bytes)
            *bytes = std::move(inhalt);
        return gelesen;
    }
    if (bytes) {
        bytes->clear();
        std::error_code fehler;
        // file_size gives the largest value on an error; adding 1 wraps it to 0, so nothing is
        // reserved and the string grows as it is filled.
        bytes->reserve(static_cast<std::size_t>(std::filesystem::file_size(pfad, fehler)) + 1);
    }
    Kettenpruefer pruefer;
    std::size_t geprueftBis = 0;
    std::string rest;
    const bool gelesen = StueckweiseLesen(
        datei, std::size_t(1) << 23,
        [&](std::string_view ungetan, std::string_view neu) -> Stueckschritt {
            // Appends only the new bytes, since ungetan also repeats the tail of the piece before.
            // It comes before the check so that a witness gets the bytes of a broken record too.
            if (bytes)
                bytes->append(neu);
            // With two whole events and half a third in ungetan, gut ends after the second seal
            // line; the half event is offered again together with the next piece.
            const std::size_t gut = pruefer.Pruefen(ungetan);
            // Nothing after the first failure counts; the bytes are read on only for a witness.
            if (pruefer.Gescheitert())
                return {ungetan.size(), bytes != nullptr};
            geprueftBis += gut;
            return {gut, true};
        },
        rest);
    std::fclose(datei);
    // A chain read only in part would look like a shorter sound one, so it is discarded.
    if (!gelesen) {
        n = Nachweisinhalt{};
        return Dateiergebnis::Fehler(EIO);
    }
    // The result tells only whether reading worked; a broken chain also returns success and shows
    // in n.ersterFehler.
    n = pruefer.Abschliessen(rest, geprueftBis);
    return Dateiergebnis();
}

} // namespace

bool Nachweispruefung::InOrdnung() const
{
    for (const Nachweisbefund& b : befunde)
        if (b.fehler)
            return false;
    return true;
}

std::string BeschaedigtName(const Umgebung& umgebung)
{
    return umgebung.einstellungen.Stellwerk + "Aenderungsnachweis_beschaedigt_" +
           umgebung.uhr.Jetzt().Format("%Y-%m-%d_%H-%M-%S") + ".dat";
}

Nachweispruefung NachweisPruefen(Umgebung& umgebung, Pruefart art, const std::vector<const Nachweiszeuge*>& zeugen)
{
    Nachweispruefung p;
    Nachweisinhalt n;
    // Held until the function returns, so that reading, reconciling and the witnesses all see the
    // same record.
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten()) {
        p.befunde.push_back(befund(Befundart::Unlesbar, SchreibsperreText(), true));
        return p;
    }
    const bool bytes = std::any_of(zeugen.begin(), zeugen.end(),
                                   [&](const Nachweiszeuge* z) { return z && z->BrauchtBytes(umgebung); });
    std::string inhalt;
    const Dateiergebnis gelesen = stueckweisePruefen(NachweisPfad(umgebung), bytes ? &inhalt : nullptr, n);
    // A missing record is no error here: without events there is no failure in the chain, and the
    // writer below can begin the record.
    if (!gelesen && !gelesen.Ist(Dateifehler::NichtGefunden)) {
        p.befunde.push_back(befund(Befundart::Unlesbar,
                                   L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(umgebung)) +
                                       L1(" kann nicht gelesen werden: ") + gelesen.Grund() + ".",
                                   true));
        return p;
    }
    // Counts the sound events of the first reading: 4 when event 5 is broken. Events the writer
    // adds below are not included.
    p.geprueft = n.glieder.size();
    // The writer does not run on a broken chain. After beschaedigtAufbewahren, n and inhalt still
    // describe the damaged record, and the witnesses are given that one.
    if (n.ersterFehler != 0) {
        p.befunde.push_back(befund(Befundart::Kette,
                                   L1("Änderungsnachweis ab Eintrag ") + std::to_string(n.ersterFehler) + L1(" verändert"),
                                   true, n.ersterFehler));
        if (art == Pruefart::Abgleichen)
            beschaedigtAufbewahren(umgebung, p);
    } else {
        Nachweisschreiber schreiber(umgebung);
        schreiber.Abgleichen();
        for (const Nachweisbefund& b : schreiber.Befunde())
            p.befunde.push_back(b);
        // A finding can mean that the writer appended events, so the chain is read again for the
        // witnesses.
        if (!schreiber.Befunde().empty())
            stueckweisePruefen(NachweisPfad(umgebung), bytes ? &inhalt : nullptr, n);
    }
    const Nachweiskette kette{std::move(inhalt), std::move(n.glieder), std::move(n.ausserhalbZeit)};
    for (const Nachweiszeuge* zeuge : zeugen)
        if (zeuge)
            zeuge->Pruefen(umgebung, kette, p.befunde);
    return p;
}
