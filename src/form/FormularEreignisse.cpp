// The form's handlers of the controls' events.
#include <utility>

#include "common/Umgebung.h"
#include "daylist/Zeilenaufbau.h"
#include "daylist/ZeitNormieren.h"
#include "form/Formular.h"
#include "form/Zeiteingabe.h"

namespace {

const char* const gleisfragen[] = {
    "Ist die Gleisnutzung wirklich vorgegeben?",
    "Sicher dass es keine unnötige Eintragung ist?",
    "Du meinst wirklich, dass es eingetragen werden muß?",
};

std::string ohneRandLeerzeichen(const std::string& text)
{
    const char* const leer = " \t\n\v\f\r";
    const std::size_t anfang = text.find_first_not_of(leer);
    if (anfang == std::string::npos)
        return std::string();
    return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

} // namespace

// --- Events ---

void Formular::AmGeaendert()
{
    if (gesperrt())
        return;
    Lesen();
    // With "Bedarfszug" ticked the period is the timetable span of a new on-demand train: its end stays and nothing
    // is looked up.
    if (!m_zustand.satz.Bedarfszug)
        m_zustand.satz.Bis = m_zustand.satz.Am;
    VerkehrstageSetzen();
    Zeigen();
    if (!m_zustand.satz.Bedarfszug)
        zugnummerPruefen();
}

void Formular::BisGeaendert()
{
    if (gesperrt())
        return;
    Lesen();
    VerkehrstageSetzen();
    Zeigen();
    zugnummerPruefen();
}

void Formular::ZugnummerGeaendert()
{
    if (gesperrt())
        return;
    zugnummerPruefen();
}

void Formular::ZugnummerVerlassen()
{
    if (gesperrt())
        return;
    Lesen();
    m_zustand.satz.Zugnummer = ohneRandLeerzeichen(m_zustand.satz.Zugnummer);
    Zeigen();
}

void Formular::ZeitEingabeNormieren(Steuerelement feld)
{
    if (gesperrt() || (feld != Steuerelement::Ankunft && feld != Steuerelement::Abfahrt))
        return;
    Lesen();
    std::string& zeit = feld == Steuerelement::Ankunft ? m_zustand.satz.Ankunft : m_zustand.satz.Abfahrt;
    // A character no time holds stays in sight, and the save refuses the time.
    if (ZeitzeichenPruefen(zeit).speicherbar)
        zeit = ::ZeitEingabeNormieren(zeit);
    Zeigen();
}

void Formular::RichtungVerlassen(Steuerelement feld)
{
    if (gesperrt() || (feld != Steuerelement::Von && feld != Steuerelement::Nach))
        return;
    const std::string alterVon = m_zustand.satz.Von;
    const std::string alterNach = m_zustand.satz.Nach;
    Lesen();
    const bool von = feld == Steuerelement::Von;
    const std::string& alt = von ? alterVon : alterNach;
    const std::string& neu = von ? m_zustand.satz.Von : m_zustand.satz.Nach;
    // A field that was empty held no old route: filling it in (the direction the save asked for) keeps what was
    // typed. Entering the other field's old value (as after "Gegenrichtung") is the same route.
    if (alt.empty() || neu == alterVon || neu == alterNach || m_felderBehalten)
        return;
    FelderLeeren(m_zustand.satz, NeueStrecke);
    Zeigen();
}

void Formular::GleisVerlassen()
{
    if (gesperrt())
        return;
    Lesen();
    if (!m_zustand.satz.Gleis.empty() && m_umgebung.einstellungen.EschenauerRegeln()) {
        for (const char* frage : gleisfragen) {
            if (!m_oberflaeche.Frage(frage, "Ernsthaft?")) {
                m_zustand.satz.Gleis.clear();
                break;
            }
        }
    }
    Zeigen();
}

void Formular::Gegenrichtung()
{
    if (gesperrt())
        return;
    Lesen();
    std::swap(m_zustand.satz.Von, m_zustand.satz.Nach);
    Zeigen();
}

void Formular::FelderZuruecksetzen()
{
    if (gesperrt())
        return;
    Lesen();
    FelderLeeren(m_zustand.satz, Zuruecksetzen);
    Zeigen();
    SpeichernBeschriftungSetzen("Speichern");
    StatusMelden(Statusmeldung::Leer());
    m_oberflaeche.TageslisteAufbauen();
    Zeigen();
}

void Formular::FelderNichtZuruecksetzen()
{
    if (gesperrt())
        return;
    m_felderBehalten = true;
    StatusMelden(Statusmeldung::Warnung("Felder werden bis zum Speichern nicht automatisch geleert."));
}

bool Formular::Entertaste(Steuerelement fokus)
{
    if (gesperrt())
        return true;
    switch (fokus) {
    case Steuerelement::Vorschautage: m_oberflaeche.VorschautageUebernehmen(); return true;
    case Steuerelement::Ankunft:
    case Steuerelement::Abfahrt:
        // The time is cleaned when the field loses the focus.
        m_oberflaeche.FokusWeiter();
        return true;
    case Steuerelement::Am:
        // Unlike a change of "am:", Enter sets "bis:" even for a new on-demand train, and looks the train up.
        Lesen();
        m_zustand.satz.Bis = m_zustand.satz.Am;
        VerkehrstageSetzen();
        Zeigen();
        zugnummerPruefen();
        m_oberflaeche.FokusWeiter();
        return true;
    case Steuerelement::Bis:
        Lesen();
        VerkehrstageSetzen();
        Zeigen();
        zugnummerPruefen();
        m_oberflaeche.FokusWeiter();
        return true;
    case Steuerelement::Speichern: return false;
    default: m_oberflaeche.FokusWeiter(); return true;
    }
}

void Formular::EinlegungLaden(const Listenzeile* zeile)
{
    static const Listenzeile leer{};
    const Listenzeile& z = zeile != nullptr ? *zeile : leer;
    Lesen();
    m_zustand.satz.Zugnummer = z.zugnummer;
    // A train row brings its times as shown; a Betra row, a heading or no row leave the form's times.
    if (z.art == Zeilenart::Zug && !m_zustand.satz.Zugnummer.empty()) {
        m_zustand.satz.Ankunft = z[SpalteAn];
        m_zustand.satz.Abfahrt = z[SpalteAb];
    }
    m_zustand.satz.Ankunft = ZeitNormieren(m_zustand.satz.Ankunft);
    m_zustand.satz.Abfahrt = ZeitNormieren(m_zustand.satz.Abfahrt);
    m_zustand.satz.Am = z.tag;
    if (m_zustand.satz.Am.IstGueltig())
        m_zustand.satz.Bis = m_zustand.satz.Am;
    // What the form held belongs to another order: the check below fills it from the row's order, and when that is
    // gone the form must not offer a mix of the two.
    fremdeAngabenLeeren();
    Zeigen();
    zugnummerPruefen();
    if (!m_zustand.satz.Gefunden)
        StatusMelden(Statusmeldung::Warnung("Kein Eintrag zu dieser Zeile gefunden."));
}

void Formular::fremdeAngabenLeeren()
{
    FelderLeeren(m_zustand.satz, FremdeAngaben);
    // The run marks are no field of the form, but belong to the order as well.
    m_zustand.satz.Gefahren.clear();
    m_zustand.satz.Gefunden = false;
    // The running days follow the row's day, as after any change of the period.
    if (m_zustand.satz.Am.IstGueltig())
        VerkehrstageSetzen();
}

void Formular::BedarfszugGeklickt()
{
    if (gesperrt())
        return;
    Lesen();
    const std::optional<Ankreuzbefund> befund = m_haken.BedarfszugAnkreuzen(m_umgebung, m_zustand.satz);
    if (!befund)
        return;
    if (befund->meldung)
        StatusMelden(Statusmeldung::Warnung(Anzeigetext::AusLatin1(*befund->meldung)));
    SpeichernBeschriftungSetzen(befund->beschriftung);
    if (befund->fahrplanspanne) {
        GespeichertenZeitraumSetzen(m_zustand.satz.Am, m_zustand.satz.Bis);
        m_zustand.satz.Am = befund->spanneAm;
        m_zustand.satz.Bis = befund->spanneBis;
        VerkehrstageSetzen();
    }
    Zeigen();
    m_oberflaeche.TageslisteAufbauen();
}
