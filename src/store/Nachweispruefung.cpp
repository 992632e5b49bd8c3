#include "store/Nachweispruefung.h"

#include <cerrno>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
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
    for (int i = 2; std::filesystem::exists(ziel); ++i) {
        std::string name = BeschaedigtName(umgebung);
        ziel = umgebung.Pfad(name.substr(0, name.size() - 4) + "_" + std::to_string(i) + ".dat");
    }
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
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten()) {
        p.befunde.push_back(befund(Befundart::Unlesbar, SchreibsperreText(), true));
        return p;
    }
    std::string inhalt;
    const Dateiergebnis gelesen = DateiLesen(NachweisPfad(umgebung), inhalt);
    if (!gelesen && !gelesen.Ist(Dateifehler::NichtGefunden)) {
        p.befunde.push_back(befund(Befundart::Unlesbar,
                                   L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(umgebung)) +
                                       L1(" kann nicht gelesen werden: ") + gelesen.Grund() + ".",
                                   true));
        return p;
    }
    Nachweisinhalt n = NachweisZerlegen(inhalt, false);
    p.geprueft = n.glieder.size();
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
        if (!schreiber.Befunde().empty() && DateiLesen(NachweisPfad(umgebung), inhalt))
            n = NachweisZerlegen(inhalt, false);
    }
    const Nachweiskette kette{std::move(inhalt), std::move(n.glieder)};
    for (const Nachweiszeuge* zeuge : zeugen)
        if (zeuge)
            zeuge->Pruefen(umgebung, kette, p.befunde);
    return p;
}
