#include "daylist/Listenaufbau.h"

#include <cmath>
#include <utility>

#include "common/Latin1.h"

namespace {

// Offsets beyond this many days (the span of the date range) end the list at once.
constexpr double groessterVersatz = 3615897.0;

} // namespace

Tagesbereich TagesbereichBestimmen(const COleDateTime& tag, const COleDateTime& heute, const COleDateTime& vorschauende,
                                   long long vorschautage, bool offeneVonGestern)
{
    Tagesbereich b;
    b.erster = tag == heute && offeneVonGestern ? -1 : 0;
    b.letzter = b.erster - 1;
    if (!tag.IstGueltig() || !vorschauende.IstGueltig())
        return b;
    const double grenze = (vorschauende - tag) + 1.0;
    if (!(grenze >= -groessterVersatz && grenze <= groessterVersatz) || vorschautage < -groessterVersatz ||
        vorschautage > groessterVersatz)
        return b;
    // The largest offset below the limit (compared exactly) and at most the preview days.
    const long long unterGrenze = static_cast<long long>(std::ceil(grenze)) - 1;
    b.letzter = unterGrenze < vorschautage ? unterGrenze : vorschautage;
    return b;
}

Listenaufbau::Listenaufbau(Listenoptionen optionen) : m_optionen(optionen), m_zeilen(std::move(optionen)) {}

void Listenaufbau::TagBeginnen(const COleDateTime& tag, long long versatz, const COleDateTime& jetzt)
{
    m_tag = tag;
    m_vortag = tag - 1.0;
    m_jetzt = jetzt;
    m_versatz = versatz;
    m_wochentag = tag.Wochentag();
    m_vortagWochentag = m_vortag.Wochentag();
    m_tagText = tag.Format("%d.%m.%Y ");
    m_tagMarke = tag.Format("%d.%m.%Y");
    m_vortagMarke = m_vortag.Format("%d.%m.%Y");
    m_kopfOffen = true;
    m_betraZahl = 0;
    m_zeilen.TagBeginnen(tag);
}

void Listenaufbau::TagBeenden()
{
    m_zeilen.TagBeenden();
}

void Listenaufbau::kopfzeileWennOffen()
{
    if (!m_kopfOffen)
        return;
    m_zeilen.KopfzeileAnhaengen();
    m_kopfOffen = false;
    m_betraZahl = 0;
}

void Listenaufbau::EinlegungPruefen(const Einlegung& r)
{
    EinlegungPruefen(r, r.Am.Mitternacht(), r.Bis.Tagesende());
}

void Listenaufbau::EinlegungPruefen(const Einlegung& r, const COleDateTime& am, const COleDateTime& bis)
{
    // An arrival in parentheses marks an entry that never shows a row of its own.
    const bool zeigbar = !Enthaelt(r.Ankunft, "(");
    const std::string abfahrt =
        r.Abfahrt.find_first_of("()") == std::string::npos ? r.Abfahrt : OhneZeichen(OhneZeichen(r.Abfahrt, '('), ')');
    COleDateTime an = COleDateTime::Parse(m_tagText + (r.Ankunft.empty() ? abfahrt : r.Ankunft));
    COleDateTime ab = COleDateTime::Parse(m_tagText + (abfahrt.empty() ? r.Ankunft : abfahrt));

    // The train of the day before that departs after midnight is carried over into this day.
    bool uebertragen = false;
    if (m_vortag >= am && m_vortag <= bis && r.Verkehrstag(m_vortagWochentag) && m_versatz >= 0 && ab < an) {
        bool gefahren = Enthaelt(r.Gefahren, m_vortagMarke);
        an = an - 1.0;
        // A cancelled train counts as run once its departure has passed.
        if (r.Auslegung && ab <= m_jetzt)
            gefahren = true;
        if (zeigbar) {
            kopfzeileWennOffen();
            m_zeilen.ZugzeileEinfuegen({&r, m_vortag, Zugzeilenart::uebertragen, gefahren, false});
            uebertragen = true;
        }
        an = an + 1.0;
    }

    if (!(m_tag >= am && m_tag <= bis && r.Verkehrstag(m_wochentag) && (m_versatz >= 0 || (!r.Betra && !r.Auslegung))))
        return;
    bool zeigen = zeigbar;
    bool gefahren = Enthaelt(r.Gefahren, m_tagMarke);
    const bool folgetag = ab < an;
    if (folgetag)
        ab = ab + 1.0;
    if (r.Auslegung && ab <= m_jetzt)
        gefahren = true;
    if (!r.Betra && m_versatz == -1) {
        // Yesterday's trains: hidden 21 hours after their departure unless late trains are wanted, and never when
        // they were marked as run.
        if (ab.IstGueltig() && m_jetzt.IstGueltig() && (m_jetzt - ab) > 21.0 / 24.0 &&
            !m_optionen.verspaetungenAnzeigen)
            zeigen = false;
        if (gefahren)
            return;
    }
    if (!zeigen)
        return;
    if (m_versatz >= 0)
        kopfzeileWennOffen();
    if (r.Betra)
        m_zeilen.BetraZeile(r, uebertragen ? m_vortag : m_tag, m_betraZahl);
    else
        m_zeilen.ZugzeileEinfuegen(
            {&r, m_tag, m_versatz == -1 ? Zugzeilenart::vomVortag : Zugzeilenart::gewoehnlich, gefahren, folgetag});
}
