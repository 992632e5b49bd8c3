/*
 * Runs the check of the record and turns its findings into the lines of a warning. Pruefen
 * replaces all three results: the last outside change, the damaged records and the error texts.
 * Anzeige only reads them, so it shows nothing until Pruefen has run. The time of the last outside
 * change comes from an extra witness that is handed to the check along with the regular ones.
 */
#include "backup/Nachweiswache.h"

#include <algorithm>
#include <functional>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Uhr.h"
#include "common/Umgebung.h"
#include "store/Nachweiseintrag.h"

namespace fs = std::filesystem;

namespace {

// Not a witness: it only notes, from the bytes the check read, when a data file was last changed outside.
class Rueckblick : public Nachweiszeuge {
public:
    void Pruefen(const Umgebung&, const Nachweiskette& kette, std::vector<Nachweisbefund>&) const override
    {
        if (!kette.ausserhalbZeit.empty())
            letzte = COleDateTime::Parse(kette.ausserhalbZeit);
    }
    bool BrauchtBytes(const Umgebung&) const override { return false; }
    // Mutable because the check calls its witnesses through a const interface; it stays invalid if
    // the chain names no outside change.
    mutable COleDateTime letzte{0, COleDateTime::invalid};
};

std::uint64_t ersterFehlerIn(const fs::path& datei)
{
    std::string inhalt;
    if (!DateiLesen(datei, inhalt))
        return 0;
    return NachweisZerlegen(inhalt, false).ersterFehler;
}

} // namespace

std::string AusserhalbGeaendertText(const COleDateTime& am)
{
    return L1("Register außerhalb des Tagesweisers geändert am ") + am.Format("%d.%m.%Y %H:%M") +
           L1(", im Änderungsnachweis vermerkt");
}

std::string KetteVeraendertText(std::uint64_t eintrag, const fs::path& aufbewahrt)
{
    std::string text = eintrag == 0 ? L1("Änderungsnachweis verändert")
                                    : L1("Änderungsnachweis ab Eintrag ") + std::to_string(eintrag) + L1(" verändert");
    if (!aufbewahrt.empty())
        text += L1(", aufbewahrt als ") + PfadText(aufbewahrt.filename()) + L1(" im Programmordner");
    return text;
}

void Nachweiswache::Pruefen()
{
    Rueckblick rueckblick;
    std::vector<const Nachweiszeuge*> zeugen = m_zeugen.Alle();
    zeugen.push_back(&rueckblick);
    const Nachweispruefung pruefung = NachweisPruefen(m_umgebung, Pruefart::Abgleichen, zeugen);

    m_ausserhalb = rueckblick.letzte;
    m_fehler.clear();
    std::vector<Beschaedigt> ungesichert; // a broken chain the check could not keep away
    // The order of the findings matters: NeuerNachweis drops the Kette findings before it, since
    // the damaged record then lies in the folder and is picked up below with its path. Kette and
    // AusserhalbGeaendert never reach m_fehler, even when marked as errors.
    for (const Nachweisbefund& b : pruefung.befunde) {
        // Recorded just now: the bytes the witnesses saw may end before this event.
        if (b.art == Befundart::AusserhalbGeaendert)
            m_ausserhalb = m_umgebung.uhr.Jetzt();
        else if (b.art == Befundart::Kette)
            ungesichert.push_back({fs::path(), b.eintrag});
        else if (b.art == Befundart::NeuerNachweis)
            ungesichert.clear();
        else if (b.fehler)
            m_fehler.push_back(b.text);
    }
    m_beschaedigt = ungesichert;
    for (const fs::path& datei : BeschaedigteNachweise(m_umgebung))
        m_beschaedigt.push_back({datei, ersterFehlerIn(datei)});
}

Warnzeile Nachweiswache::Anzeige(const COleDateTime& jetzt) const
{
    std::string text;
    const auto zeile = [&text](const std::string& z) { text += (text.empty() ? "" : "\n") + z; };
    for (const Beschaedigt& b : m_beschaedigt)
        zeile(KetteVeraendertText(b.ersterFehler, b.datei));
    // Both times are cut to midnight: a change at 14:05 is shown until the end of that day and no
    // longer from the next.
    if (m_ausserhalb.IstGueltig() && m_ausserhalb.Mitternacht() == jetzt.Mitternacht())
        zeile(AusserhalbGeaendertText(m_ausserhalb));
    for (const std::string& f : m_fehler)
        zeile(f);
    return {!text.empty(), text};
}
