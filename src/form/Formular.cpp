#include "form/Formular.h"

#include <algorithm>
#include <utility>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "daylist/Verkehrstage.h"
#include "daylist/Zeilenaufbau.h"
#include "daylist/ZeitNormieren.h"
#include "form/EinlegungSuchen.h"
#include "form/Ereignissperre.h"
#include "form/Formularfelder.h"
#include "form/Zeiteingabe.h"
#include "store/Datenbank.h"

namespace {

// The drop-down box of a text field whose shown text follows the box's items.
std::optional<Auswahlfeld> auswahlfeld(Steuerelement element)
{
    switch (element) {
    case Steuerelement::Firma: return Auswahlfeld::Firma;
    case Steuerelement::Via: return Auswahlfeld::Via;
    case Steuerelement::Fahrzeug: return Auswahlfeld::Fahrzeug;
    default: return std::nullopt;
    }
}

// The master lists that a save extends, in the order it does so.
struct Listenwert {
    std::string Einlegung::*satz;
    Stammliste liste;
};
const Listenwert listenwerte[] = {
    {&Einlegung::Firma, Stammliste::Firma},
    {&Einlegung::Fahrzeug, Stammliste::Fahrzeuge},
    {&Einlegung::Von, Stammliste::Zugmeldestellen},
    {&Einlegung::Nach, Stammliste::Zugmeldestellen},
    {&Einlegung::Via, Stammliste::Via},
};

const char* const gleisfragen[] = {
    "Ist die Gleisnutzung wirklich vorgegeben?",
    "Sicher dass es keine unnötige Eintragung ist?",
    "Du meinst wirklich, dass es eingetragen werden muß?",
};

bool gleicherZeitpunkt(const COleDateTime& a, const COleDateTime& b)
{
    return a == b || (!a.IstGueltig() && !b.IstGueltig());
}

// Whether a date picker still shows what it showed: its date, or the date its unfinished text stands for, which it
// holds once the typing ended. A text that is no date stays, and the save refuses it.
bool datumGleichGezeigt(const COleDateTime& wert, const std::string& offen, const COleDateTime& offenAls,
                        const COleDateTime& nachher)
{
    if (offen.empty())
        return gleicherZeitpunkt(wert, nachher);
    return !offenAls.IstGueltig() || gleicherZeitpunkt(offenAls, nachher);
}

// "A", "A und B", "A, B und C".
std::string aufzaehlen(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0)
            text += i + 1 == namen.size() ? " und " : ", ";
        text += namen[i];
    }
    return text;
}

// The phrase for the text fields that leaving a field emptied. Both times emptied are the "Zeiten"; a new route
// empties the details of the old one.
std::string geleertePhrase(std::vector<std::string> namen, bool neueStrecke)
{
    const auto ankunft = std::find(namen.begin(), namen.end(), "Ankunft");
    const auto abfahrt = std::find(namen.begin(), namen.end(), "Abfahrt");
    if (ankunft != namen.end() && abfahrt != namen.end()) {
        *ankunft = "Zeiten";
        namen.erase(abfahrt);
    }
    return aufzaehlen(namen) + (neueStrecke ? " der bisherigen Strecke" : "") + " geleert";
}

} // namespace

std::string AnpassungBeschreiben(const Formularwerte& vorher, const Formularwerte& nachher, Steuerelement verlassen)
{
    std::vector<std::string> phrasen;
    auto phrase = [&phrasen](const std::vector<std::string>& namen, const std::string& text) {
        if (!namen.empty())
            phrasen.push_back(text);
    };
    // The text of the control left may have been cleaned (a time, the train number): that is what was typed.
    std::vector<std::string> geleert;
    std::vector<std::string> geaendert;
    for (const Formularfeld& feld : Formularfelder()) {
        if (feld.textwert == nullptr || feld.element == verlassen || vorher.*feld.textwert == nachher.*feld.textwert)
            continue;
        ((nachher.*feld.textwert).empty() ? geleert : geaendert).push_back(feld.name);
    }
    const bool neueStrecke = verlassen == Steuerelement::Von || verlassen == Steuerelement::Nach;
    if (!geleert.empty())
        phrasen.push_back(geleertePhrase(geleert, neueStrecke));
    phrase(geaendert, aufzaehlen(geaendert) + " geändert");

    // A date picker that showed an unfinished date holds it now: that is what was shown, unless the handler that
    // followed corrected it.
    const char* const muster = "%d.%m.%Y";
    if (!datumGleichGezeigt(vorher.Am, vorher.AmOffen, vorher.AmOffenAls, nachher.Am))
        phrasen.push_back("am: auf " + nachher.Am.Format(muster) + " gesetzt");
    if (!datumGleichGezeigt(vorher.Bis, vorher.BisOffen, vorher.BisOffenAls, nachher.Bis))
        phrasen.push_back(nachher.Bis.Format(muster) == nachher.Am.Format(muster)
                              ? std::string("bis: auf am: gesetzt")
                              : "bis: auf " + nachher.Bis.Format(muster) + " gesetzt");

    if (vorher.Verkehrstage != nachher.Verkehrstage)
        phrasen.push_back("Verkehrstage angepasst");
    std::vector<std::string> abgehakt;
    std::vector<std::string> angehakt;
    for (const Formularfeld& feld : Formularfelder())
        if (feld.art == Feldart::Kaestchen && Flagfeld(vorher, feld) != Flagfeld(nachher, feld))
            (Flagfeld(nachher, feld) ? angehakt : abgehakt).push_back(feld.name);
    phrase(abgehakt, aufzaehlen(abgehakt) + " nicht mehr angekreuzt");
    phrase(angehakt, aufzaehlen(angehakt) + " angekreuzt");

    std::string text;
    for (const std::string& p : phrasen)
        text += (text.empty() ? "" : ", ") + p;
    return text;
}

namespace {

// A valid period (a reversed or invalid one the store refuses itself) in which no day is a ticked running day.
bool keinVerkehrstagImZeitraum(const Einlegung& e)
{
    const COleDateTime am = e.Am.Mitternacht();
    const COleDateTime bis = e.Bis.Mitternacht();
    return am.IstGueltig() && bis.IstGueltig() && am <= bis && !VerkehrtZwischen(e, am, bis);
}

std::string ohneRandLeerzeichen(const std::string& text)
{
    const char* const leer = " \t\n\v\f\r";
    const std::size_t anfang = text.find_first_not_of(leer);
    if (anfang == std::string::npos)
        return std::string();
    return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

} // namespace

Formular::Formular(Umgebung& umgebung, Formularoberflaeche& oberflaeche, Zugnummernhaken& haken)
    : m_umgebung(umgebung), m_oberflaeche(oberflaeche), m_haken(haken), m_status(oberflaeche, umgebung.einstellungen)
{
}

void Formular::Einrichten()
{
    // A re-initialisation keeps what the controls hold (at the first start they are empty).
    Lesen();
    for (const Stammliste liste :
         {Stammliste::Firma, Stammliste::Fahrzeuge, Stammliste::Zugmeldestellen, Stammliste::Via})
        stammlisteLaden(liste);
    const COleDateTime jetzt = m_umgebung.uhr.Jetzt();
    m_satz.Am = jetzt;
    m_satz.Bis = jetzt;
    VerkehrstageSetzen();
    m_felderBehalten = false;
    StatusMelden(Statusmeldung::Leer());
    m_oberflaeche.ZeitraumLabelsSetzen(std::string(), std::string());
    Zeigen();
}

void Formular::StammlisteNeuLaden(Stammliste liste)
{
    if (gesperrt())
        return;
    // Read first: what was typed into the form before the editor opened stays.
    Lesen();
    stammlisteLaden(liste);
    Zeigen();
}

void Formular::stammlisteLaden(Stammliste liste)
{
    Ereignissperre sperre(m_sperre);
    m_auswahl.Laden(m_umgebung, liste);
    for (const Auswahlfeld feld : AuswahlfelderDerListe(liste)) {
        std::vector<std::string> utf8;
        for (const std::string& eintrag : m_auswahl.Eintraege(feld))
            utf8.push_back(Utf8AusLatin1(eintrag));
        m_oberflaeche.AuswahllisteSetzen(feld, utf8);
    }
}

// --- Exchange with the controls ---

void Formular::Lesen()
{
    Formularwerte w;
    {
        Ereignissperre sperre(m_sperre);
        w = m_oberflaeche.FormularLesen();
    }
    for (std::size_t i = 0; i < Formularfeldzahl; ++i) {
        const Formularfeld& feld = Formularfelder()[i];
        if (feld.text != nullptr) {
            std::string latin1;
            Rohtext& roh = m_rohtexte[i];
            roh.gesetzt = !Latin1AusUtf8(w.*feld.textwert, latin1);
            roh.latin1 = roh.gesetzt ? latin1 : std::string();
            roh.gezeigt = roh.gesetzt ? Anzeigetext::Utf8(w.*feld.textwert) : Anzeigetext();
            Textfeld(m_satz, feld) = std::move(latin1);
        } else if (feld.datum != nullptr) {
            m_satz.*feld.datum = w.*feld.datumswert;
        } else {
            Flagfeld(m_satz, feld) = Flagfeld(w, feld);
        }
    }
    m_amOffen = Anzeigetext::Utf8(w.AmOffen);
    m_bisOffen = Anzeigetext::Utf8(w.BisOffen);
}

void Formular::Zeigen()
{
    Formularwerte w;
    for (std::size_t i = 0; i < Formularfeldzahl; ++i) {
        const Formularfeld& feld = Formularfelder()[i];
        if (feld.datum != nullptr) {
            w.*feld.datumswert = m_satz.*feld.datum;
            continue;
        }
        if (feld.text == nullptr) {
            Flagfeld(w, feld) = Flagfeld(m_satz, feld);
            continue;
        }
        const std::string& text = Textfeld(m_satz, feld);
        const Rohtext& roh = m_rohtexte[i];
        if (roh.gesetzt && roh.latin1 == text) {
            w.*feld.textwert = roh.gezeigt.utf8();
            continue;
        }
        const std::optional<Auswahlfeld> box = auswahlfeld(feld.element);
        w.*feld.textwert = Utf8AusLatin1(box ? m_auswahl.Anzeigetext(*box, text) : text);
    }
    Ereignissperre sperre(m_sperre);
    m_oberflaeche.FormularZeigen(w);
}

// --- Operations ---

void Formular::VerkehrstageSetzen()
{
    if (m_satz.Bis < m_satz.Am)
        m_satz.Bis = m_satz.Am;
    for (int wochentag = 0; wochentag < 7; ++wochentag)
        m_satz.VerkehrstagFlag(wochentag) = false;
    // Whole days, whatever the hour each picker carries. Once all seven weekdays are ticked, further days change
    // nothing; a long period needs no long loop.
    const COleDateTime letzter = m_satz.Bis.Mitternacht();
    int getickt = 0;
    for (COleDateTime tag = m_satz.Am.Mitternacht(); tag <= letzter && getickt < 7; tag = tag + 1.0) {
        const int wochentag = tag.Wochentag();
        if (wochentag < 0)
            break;
        bool& flag = m_satz.VerkehrstagFlag(wochentag);
        if (!flag) {
            flag = true;
            ++getickt;
        }
    }
}

void Formular::StatusMelden(const Statusmeldung& meldung)
{
    m_status.Zeigen(meldung);
}

void Formular::ZeichenAbgelehnt(const Anzeigetext& grund)
{
    // A refusal while the form writes its own controls is no input of the user's.
    if (gesperrt())
        return;
    StatusMelden(Statusmeldung::Warnung(grund));
}

void Formular::SpeichernBeschriftungSetzen(const std::string& text)
{
    m_oberflaeche.SpeichernBeschriftungSetzen(Utf8AusLatin1(text));
}

void Formular::ZeitraumLabelsSetzen(const std::string& am, const std::string& bis)
{
    m_oberflaeche.ZeitraumLabelsSetzen(Utf8AusLatin1(am), Utf8AusLatin1(bis));
}

void Formular::GespeichertenZeitraumSetzen(const COleDateTime& am, const COleDateTime& bis)
{
    m_gespeichert = Zeitraum{am, bis};
}

void Formular::ZugInTageslisteAuswaehlen(const COleDateTime& tag)
{
    const std::vector<Listenzeile>& zeilen = m_oberflaeche.Tageslistenzeilen();
    const std::optional<std::size_t> zeile =
        m_satz.Betra ? ZeileDerBetra(zeilen, tag, m_satz.Zugnummer) : ZeileDesZuges(zeilen, tag, m_satz.Zugnummer);
    if (zeile)
        m_oberflaeche.TageslistenzeileAuswaehlen(*zeile);
}

void Formular::zugnummerPruefen()
{
    Lesen();
    const std::optional<Zugnummernbefund> befund = m_haken.ZugnummerPruefen(m_umgebung, m_satz);
    if (!befund)
        return;
    m_satz = befund->satz;
    SpeichernBeschriftungSetzen(befund->beschriftung);
    if (befund->eintragGefunden) {
        // The list goes to the period's start, is built for it and shows the train selected.
        const COleDateTime tag = m_satz.Am;
        listeAufTagAufbauen(tag);
        ZugInTageslisteAuswaehlen(tag);
    }
    ZeitraumLabelsSetzen(befund->labelAm, befund->labelBis);
    StatusMelden(Statusmeldung::Warnung(Anzeigetext::AusLatin1(befund->meldung)));
    Zeigen();
}

// --- Events ---

void Formular::AmGeaendert()
{
    if (gesperrt())
        return;
    Lesen();
    // With "Bedarfszug" ticked the period is the timetable span of a new on-demand train: its end stays and nothing
    // is looked up.
    if (!m_satz.Bedarfszug)
        m_satz.Bis = m_satz.Am;
    VerkehrstageSetzen();
    Zeigen();
    if (!m_satz.Bedarfszug)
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
    m_satz.Zugnummer = ohneRandLeerzeichen(m_satz.Zugnummer);
    Zeigen();
}

void Formular::ZeitEingabeNormieren(Steuerelement feld)
{
    if (gesperrt() || (feld != Steuerelement::Ankunft && feld != Steuerelement::Abfahrt))
        return;
    Lesen();
    std::string& zeit = feld == Steuerelement::Ankunft ? m_satz.Ankunft : m_satz.Abfahrt;
    // A character no time holds stays in sight, and the save refuses the time.
    if (ZeitzeichenPruefen(zeit).speicherbar)
        zeit = ::ZeitEingabeNormieren(zeit);
    Zeigen();
}

void Formular::RichtungVerlassen(Steuerelement feld)
{
    if (gesperrt() || (feld != Steuerelement::Von && feld != Steuerelement::Nach))
        return;
    const std::string alterVon = m_satz.Von;
    const std::string alterNach = m_satz.Nach;
    Lesen();
    const bool von = feld == Steuerelement::Von;
    const std::string& alt = von ? alterVon : alterNach;
    const std::string& neu = von ? m_satz.Von : m_satz.Nach;
    // A field that was empty held no old route: filling it in (the direction the save asked for) keeps what was
    // typed. Entering the other field's old value (as after "Gegenrichtung") is the same route.
    if (alt.empty() || neu == alterVon || neu == alterNach || m_felderBehalten)
        return;
    FelderLeeren(m_satz, NeueStrecke);
    Zeigen();
}

void Formular::GleisVerlassen()
{
    if (gesperrt())
        return;
    Lesen();
    if (!m_satz.Gleis.empty() && m_umgebung.einstellungen.EschenauerRegeln()) {
        for (const char* frage : gleisfragen) {
            if (!m_oberflaeche.Frage(frage, "Ernsthaft?", true)) {
                m_satz.Gleis.clear();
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
    std::swap(m_satz.Von, m_satz.Nach);
    Zeigen();
}

void Formular::FelderZuruecksetzen()
{
    if (gesperrt())
        return;
    Lesen();
    FelderLeeren(m_satz, Zuruecksetzen);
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
        m_satz.Bis = m_satz.Am;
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
    m_satz.Zugnummer = z.zugnummer;
    // A train row brings its times as shown; a Betra row, a heading or no row leave the form's times.
    if (z.art == Zeilenart::Zug && !m_satz.Zugnummer.empty()) {
        m_satz.Ankunft = z[SpalteAn];
        m_satz.Abfahrt = z[SpalteAb];
    }
    m_satz.Ankunft = ZeitNormieren(m_satz.Ankunft);
    m_satz.Abfahrt = ZeitNormieren(m_satz.Abfahrt);
    m_satz.Am = z.tag;
    if (m_satz.Am.IstGueltig())
        m_satz.Bis = m_satz.Am;
    // What the form held belongs to another order: the check below fills it from the row's order, and when that is
    // gone the form must not offer a mix of the two.
    fremdeAngabenLeeren();
    Zeigen();
    zugnummerPruefen();
    if (!m_satz.Gefunden)
        StatusMelden(Statusmeldung::Warnung("Kein Eintrag zu dieser Zeile gefunden."));
}

void Formular::fremdeAngabenLeeren()
{
    FelderLeeren(m_satz, FremdeAngaben);
    // The run marks are no field of the form, but belong to the order as well.
    m_satz.Gefahren.clear();
    m_satz.Gefunden = false;
    // The running days follow the row's day, as after any change of the period.
    if (m_satz.Am.IstGueltig())
        VerkehrstageSetzen();
}

void Formular::BedarfszugGeklickt()
{
    if (gesperrt())
        return;
    Lesen();
    const std::optional<Ankreuzbefund> befund = m_haken.BedarfszugAnkreuzen(m_umgebung, m_satz);
    if (!befund)
        return;
    if (befund->meldung)
        StatusMelden(Statusmeldung::Warnung(Anzeigetext::AusLatin1(*befund->meldung)));
    SpeichernBeschriftungSetzen(befund->beschriftung);
    if (befund->fahrplanspanne) {
        GespeichertenZeitraumSetzen(m_satz.Am, m_satz.Bis);
        m_satz.Am = befund->spanneAm;
        m_satz.Bis = befund->spanneBis;
        VerkehrstageSetzen();
    }
    Zeigen();
    m_oberflaeche.TageslisteAufbauen();
}

// --- Save and delete ---

void Formular::KlickVorbereiten(Steuerelement verlassen, const std::function<void()>& vorbereitung)
{
    if (gesperrt()) {
        vorbereitung();
        return;
    }
    Formularwerte vorher;
    {
        Ereignissperre sperre(m_sperre);
        vorher = m_oberflaeche.FormularLesen();
    }
    vorbereitung();
    Formularwerte nachher;
    {
        Ereignissperre sperre(m_sperre);
        nachher = m_oberflaeche.FormularLesen();
    }
    // A press may be prepared twice (the field left, then the typing in the date pickers ended): both count.
    const std::string anpassung = AnpassungBeschreiben(vorher, nachher, verlassen);
    if (!anpassung.empty())
        m_anpassung = Anzeigetext::Utf8(m_anpassung.leer() ? anpassung : m_anpassung.utf8() + ", " + anpassung);
}

void Formular::KlickEntfallen()
{
    m_anpassung = Anzeigetext();
}

bool Formular::klickVerworfen(const char* folge)
{
    if (m_anpassung.leer())
        return false;
    StatusMelden(Statusmeldung::Warnung(Anzeigetext::Utf8("Formular beim Verlassen des Feldes angepasst: " + m_anpassung.utf8() +
                                                          ". Bitte prüfen und erneut " + folge + ".")));
    m_anpassung = Anzeigetext();
    return true;
}

std::optional<Formular::Befund> Formular::nichtSpeicherbaresFeld(bool nurZugnummer) const
{
    for (std::size_t i = 0; i < Formularfeldzahl; ++i) {
        const Formularfeld& feld = Formularfelder()[i];
        if (feld.text == nullptr || (nurZugnummer && feld.element != Steuerelement::Zugnummer))
            continue;
        const std::string& text = Textfeld(m_satz, feld);
        const Rohtext& roh = m_rohtexte[i];
        // What the control shows: the typed text while the field still holds what was read from it.
        Zeichenbefund befund = ZeichenPruefen(roh.gesetzt && roh.latin1 == text ? roh.gezeigt.utf8() : Utf8AusLatin1(text));
        if (!befund.speicherbar)
            return Befund{i, std::move(befund)};
    }
    return std::nullopt;
}

std::string Formular::feldZeichenMeldung(const Befund& befund, const char* folge) const
{
    return std::string("Feld \"") + Formularfelder()[befund.feld].name + "\": " + befund.zeichen.grund + "\n" + folge;
}

void Formular::stammlistenErgaenzen()
{
    for (const Listenwert& wert : listenwerte) {
        const std::string& text = m_satz.*wert.satz;
        const std::filesystem::path datei = m_umgebung.Pfad(StammlistenDatei(wert.liste));
        if (ZeileVorhanden(datei, text))
            continue;
        // The box gets the value even when the file could not take it (ZeileAnhaengen has told the user).
        ZeileAnhaengen(m_umgebung, datei, text);
        Ereignissperre sperre(m_sperre);
        for (const Auswahlfeld feld : AuswahlfelderDerListe(wert.liste))
            if (const std::optional<std::size_t> position = m_auswahl.Hinzufuegen(feld, text))
                m_oberflaeche.AuswahleintragEinfuegen(feld, *position, Utf8AusLatin1(text));
    }
}

void Formular::Speichern()
{
    if (gesperrt() || klickVerworfen("speichern"))
        return;
    Lesen();
    if (!datenVollstaendig("Die Eintragung wurde nicht gespeichert."))
        return;
    // A character the files cannot hold would be lost or split the record: nothing is written, not even the master
    // lists.
    if (const std::optional<Befund> befund = nichtSpeicherbaresFeld(false)) {
        m_oberflaeche.Nachricht(feldZeichenMeldung(*befund, "Die Eintragung wurde nicht gespeichert."));
        m_oberflaeche.FokusSetzen(Formularfelder()[befund->feld].element, false);
        return;
    }
    if (!zeitenSpeicherbar())
        return;
    m_felderBehalten = false;
    stammlistenErgaenzen();

    const COleDateTime heute = m_umgebung.uhr.Heute();
    m_satz.Gefunden = EinlegungSuchen(m_umgebung.StellwerkPfad(Dateinamen::Bedarfszuege), m_satz).Gefunden;

    if (!(m_satz.Am >= heute - 1.0)) {
        m_oberflaeche.Nachricht("Datum AM lag in der Vergangenheit, bitte prüfen");
        amAufHeute(heute);
        speichernAbschliessen();
        return;
    }
    if (m_satz.Zugnummer.empty()) {
        m_oberflaeche.Nachricht("Zugnummer/Betra eingeben");
        speichernAbschliessen();
        return;
    }
    if (m_satz.Von.empty() && !m_satz.Betra) {
        StatusMelden(Statusmeldung::Warnung("Aus Richtung Eintragen oder als Betra kennzeichnen"));
        speichernAbschliessen();
        return;
    }
    if (m_satz.Nach.empty() && !m_satz.Betra) {
        StatusMelden(Statusmeldung::Warnung("In Richtung Eintragen oder als Betra kennzeichnen"));
        speichernAbschliessen();
        return;
    }
    // Such an order would never show in the list, though the save said it was stored.
    if (keinVerkehrstagImZeitraum(m_satz)) {
        m_oberflaeche.Nachricht("Im Zeitraum liegt keiner der angekreuzten Verkehrstage.\nDie Eintragung wurde nicht "
                                "gespeichert.");
        speichernAbschliessen();
        return;
    }
    if (m_satz.Betra) {
        m_satz.Ankunft.clear();
        m_satz.Abfahrt.clear();
    }

    // Run marks belong to the marking commands: the order keeps those the register holds for its days now, not the
    // ones the form loaded with it.
    const DatenbankErgebnis ergebnis =
        DatenbankAktualisieren(m_umgebung, Aktualisierung::Schreiben, m_satz, Gefahrenquelle::Register);
    if (ergebnis == DatenbankErgebnis::NichtsGeaendert) {
        StatusMelden(Statusmeldung::Warnung("Daten konnten nicht gespeichert werden"));
        speichernAbschliessen();
        return;
    }
    if (ergebnis == DatenbankErgebnis::BedarfszuegeGeschrieben)
        SpeichernBeschriftungSetzen("Bedarfszug einlegen");
    StatusMelden(Statusmeldung::Erfolg("Eintrag gespeichert."));
    if (m_satz.Bedarfszug) {
        // After the first save of a new on-demand train the form returns to the days it is to be inserted for.
        if (!m_satz.Gefunden && m_gespeichert) {
            m_satz.Am = m_gespeichert->am;
            m_satz.Bis = m_gespeichert->bis;
        }
        m_satz.Bedarfszug = false;
    }
    if (m_satz.Bis > m_oberflaeche.Vorschauende() && ergebnis != DatenbankErgebnis::BedarfszuegeGeschrieben &&
        m_oberflaeche.VorschauAn())
        m_oberflaeche.VorschauendeSetzen(m_satz.Bis);
    speichernAbschliessen();
}

void Formular::amAufHeute(const COleDateTime& heute)
{
    m_satz.Am = heute;
    if (m_satz.Am > m_satz.Bis)
        m_satz.Bis = m_satz.Am;
    // A new period: the running days follow it, as after any change of the dates.
    VerkehrstageSetzen();
}

bool Formular::datenVollstaendig(const char* folge)
{
    // The picker would fall back to its old date: the order would be written for days the form does not show.
    const std::pair<const Anzeigetext*, Steuerelement> daten[] = {
        {&m_amOffen, Steuerelement::Am},
        {&m_bisOffen, Steuerelement::Bis},
    };
    for (const auto& [text, element] : daten) {
        if (text->leer())
            continue;
        m_oberflaeche.Nachricht(std::string(FormularfeldVon(element)->name) + ": " + text->utf8() +
                                " ist kein gültiges Datum.\n" + folge);
        m_oberflaeche.FokusSetzen(element, false);
        return false;
    }
    return true;
}

bool Formular::zeitenSpeicherbar()
{
    // A Betra is saved without times.
    if (m_satz.Betra)
        return true;
    const std::pair<std::string Einlegung::*, Steuerelement> zeiten[] = {
        {&Einlegung::Ankunft, Steuerelement::Ankunft},
        {&Einlegung::Abfahrt, Steuerelement::Abfahrt},
    };
    for (const auto& [feld, element] : zeiten) {
        std::string& zeit = m_satz.*feld;
        if (zeit.empty() || IstUhrzeit(zeit))
            continue;
        // A save that comes while the field still has the focus cleans the time as leaving the field would.
        if (ZeitzeichenPruefen(zeit).speicherbar) {
            zeit = ::ZeitEingabeNormieren(zeit);
            Zeigen();
            if (zeit.empty() || IstUhrzeit(zeit))
                continue;
        }
        m_oberflaeche.Nachricht(std::string(FormularfeldVon(element)->name) + ": " + zeit + " ist keine Uhrzeit.");
        m_oberflaeche.FokusSetzen(element, true);
        return false;
    }
    return true;
}

void Formular::listeAufTagAufbauen(const COleDateTime& tag)
{
    m_oberflaeche.GewaehltenTagSetzen(tag);
    if (!m_oberflaeche.VorschauAn())
        m_oberflaeche.VorschauendeSetzen(tag);
    Zeigen();
    m_oberflaeche.TageslisteAufbauen();
}

void Formular::beschriftungNachpruefen()
{
    const std::optional<Zugnummernbefund> befund = m_haken.ZugnummerPruefen(m_umgebung, m_satz);
    if (!befund)
        return;
    SpeichernBeschriftungSetzen(befund->beschriftung);
    ZeitraumLabelsSetzen(befund->labelAm, befund->labelBis);
}

void Formular::speichernAbschliessen()
{
    // The order just saved (or the period a refusal moved) changes what the next press does.
    beschriftungNachpruefen();
    const COleDateTime tag = m_satz.Am;
    listeAufTagAufbauen(tag);
    m_oberflaeche.FokusSetzen(Steuerelement::Zugnummer, true);
    Zeigen();
    ZugInTageslisteAuswaehlen(tag);
}

void Formular::Loeschen()
{
    if (gesperrt() || klickVerworfen("löschen"))
        return;
    Lesen();
    if (!datenVollstaendig("Es wurde nichts gelöscht."))
        return;
    const COleDateTime heute = m_umgebung.uhr.Heute();
    if (!(m_satz.Am >= heute - 1.0)) {
        m_oberflaeche.Nachricht("Datum AM lag mehr als einen Tag in der Vergangenheit, bitte prüfen");
        amAufHeute(heute);
        Zeigen();
        return;
    }
    if (m_satz.Zugnummer.empty()) {
        StatusMelden(Statusmeldung::Warnung("Zugnummer/Betra eingeben"));
        return;
    }
    // A train number the files cannot hold names no stored train; its converted text might name another one.
    if (const std::optional<Befund> befund = nichtSpeicherbaresFeld(true)) {
        m_oberflaeche.Nachricht(feldZeichenMeldung(*befund, "Es wurde nichts gelöscht."));
        return;
    }
    const DatenbankErgebnis ergebnis = DatenbankAktualisieren(m_umgebung, Aktualisierung::Loeschen, m_satz);
    if (ergebnis == DatenbankErgebnis::NichtsGeaendert) {
        StatusMelden(Statusmeldung::Warnung("Daten konnten nicht gelöscht werden"));
        return;
    }
    if (ergebnis == DatenbankErgebnis::BedarfszuegeGeschrieben)
        SpeichernBeschriftungSetzen("Bedarfszug einlegen");
    m_oberflaeche.TageslisteAufbauen();
    // The caption and the period labels must tell what is left for the form's days, not what was deleted.
    zugnummerPruefen();
    StatusMelden(Statusmeldung::Erfolg("Eintrag gelöscht."));
    Zeigen();
}

std::optional<std::size_t> ZeileDesZuges(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& zugnummer)
{
    // An empty number would match any cancelled train (its column 1 is empty).
    if (zugnummer.empty())
        return std::nullopt;
    const COleDateTime mitternacht = tag.Mitternacht();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Listenzeile& zeile = zeilen[i];
        if (zeile.art == Zeilenart::Zug && zeile.zugnummer == zugnummer && zeile.tag == mitternacht)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ZeileDerBetra(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& nummer)
{
    if (nummer.empty())
        return std::nullopt;
    const COleDateTime mitternacht = tag.Mitternacht();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Listenzeile& zeile = zeilen[i];
        // With "Betren zusammenfassen" the day's one row counts every Betra of the day.
        if (zeile.art == Zeilenart::Betra && zeile.tag == mitternacht &&
            (zeile.zugnummer == nummer || zeile.betren > 0))
            return i;
    }
    return std::nullopt;
}
