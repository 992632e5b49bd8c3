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
    : m_umgebung(umgebung), m_oberflaeche(oberflaeche), m_haken(haken), m_status(oberflaeche, umgebung.einstellungen),
      m_zustand(oberflaeche, m_auswahl, m_sperre)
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
    m_zustand.satz.Am = jetzt;
    m_zustand.satz.Bis = jetzt;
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
    m_zustand.Lesen();
}

void Formular::Zeigen()
{
    m_zustand.Zeigen();
}

// --- Operations ---

void Formular::VerkehrstageSetzen()
{
    if (m_zustand.satz.Bis < m_zustand.satz.Am)
        m_zustand.satz.Bis = m_zustand.satz.Am;
    for (int wochentag = 0; wochentag < 7; ++wochentag)
        m_zustand.satz.VerkehrstagFlag(wochentag) = false;
    // Whole days, whatever the hour each picker carries. Once all seven weekdays are ticked, further days change
    // nothing; a long period needs no long loop.
    const COleDateTime letzter = m_zustand.satz.Bis.Mitternacht();
    int getickt = 0;
    for (COleDateTime tag = m_zustand.satz.Am.Mitternacht(); tag <= letzter && getickt < 7; tag = tag + 1.0) {
        const int wochentag = tag.Wochentag();
        if (wochentag < 0)
            break;
        bool& flag = m_zustand.satz.VerkehrstagFlag(wochentag);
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
    const std::optional<std::size_t> zeile = m_zustand.satz.Betra
                                                 ? ZeileDerBetra(zeilen, tag, m_zustand.satz.Zugnummer)
                                                 : ZeileDesZuges(zeilen, tag, m_zustand.satz.Zugnummer);
    if (zeile)
        m_oberflaeche.TageslistenzeileAuswaehlen(*zeile);
}

void Formular::zugnummerPruefen()
{
    Lesen();
    const std::optional<Zugnummernbefund> befund = m_haken.ZugnummerPruefen(m_umgebung, m_zustand.satz);
    if (!befund)
        return;
    m_zustand.satz = befund->satz;
    SpeichernBeschriftungSetzen(befund->beschriftung);
    if (befund->eintragGefunden) {
        // The list goes to the period's start, is built for it and shows the train selected.
        const COleDateTime tag = m_zustand.satz.Am;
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
            if (!m_oberflaeche.Frage(frage, "Ernsthaft?", true)) {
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
    StatusMelden(
        Statusmeldung::Warnung(Anzeigetext::Utf8("Formular beim Verlassen des Feldes angepasst: " + m_anpassung.utf8() +
                                                 ". Bitte prüfen und erneut " + folge + ".")));
    m_anpassung = Anzeigetext();
    return true;
}

void Formular::stammlistenErgaenzen()
{
    for (const Listenwert& wert : listenwerte) {
        const std::string& text = m_zustand.satz.*wert.satz;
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
    if (const std::optional<Formularzustand::Befund> befund = m_zustand.NichtSpeicherbaresFeld(false)) {
        m_oberflaeche.Nachricht(
            Formularzustand::FeldZeichenMeldung(*befund, "Die Eintragung wurde nicht gespeichert."));
        m_oberflaeche.FokusSetzen(Formularfelder()[befund->feld].element, false);
        return;
    }
    if (!zeitenSpeicherbar())
        return;
    m_felderBehalten = false;
    stammlistenErgaenzen();

    const COleDateTime heute = m_umgebung.uhr.Heute();
    m_zustand.satz.Gefunden =
        EinlegungSuchen(m_umgebung.StellwerkPfad(Dateinamen::Bedarfszuege), m_zustand.satz).Gefunden;

    if (!(m_zustand.satz.Am >= heute - 1.0)) {
        m_oberflaeche.Nachricht("Datum AM lag in der Vergangenheit, bitte prüfen");
        amAufHeute(heute);
        speichernAbschliessen();
        return;
    }
    if (m_zustand.satz.Zugnummer.empty()) {
        m_oberflaeche.Nachricht("Zugnummer/Betra eingeben");
        speichernAbschliessen();
        return;
    }
    if (m_zustand.satz.Von.empty() && !m_zustand.satz.Betra) {
        StatusMelden(Statusmeldung::Warnung("Aus Richtung Eintragen oder als Betra kennzeichnen"));
        speichernAbschliessen();
        return;
    }
    if (m_zustand.satz.Nach.empty() && !m_zustand.satz.Betra) {
        StatusMelden(Statusmeldung::Warnung("In Richtung Eintragen oder als Betra kennzeichnen"));
        speichernAbschliessen();
        return;
    }
    // Such an order would never show in the list, though the save said it was stored.
    if (keinVerkehrstagImZeitraum(m_zustand.satz)) {
        m_oberflaeche.Nachricht("Im Zeitraum liegt keiner der angekreuzten Verkehrstage.\nDie Eintragung wurde nicht "
                                "gespeichert.");
        speichernAbschliessen();
        return;
    }
    if (m_zustand.satz.Betra) {
        m_zustand.satz.Ankunft.clear();
        m_zustand.satz.Abfahrt.clear();
    }

    // Run marks belong to the marking commands: the order keeps those the register holds for its days now, not the
    // ones the form loaded with it.
    const DatenbankErgebnis ergebnis =
        DatenbankAktualisieren(m_umgebung, Aktualisierung::Schreiben, m_zustand.satz, Gefahrenquelle::Register);
    if (ergebnis == DatenbankErgebnis::NichtsGeaendert) {
        StatusMelden(Statusmeldung::Warnung("Daten konnten nicht gespeichert werden"));
        speichernAbschliessen();
        return;
    }
    if (ergebnis == DatenbankErgebnis::BedarfszuegeGeschrieben)
        SpeichernBeschriftungSetzen("Bedarfszug einlegen");
    StatusMelden(Statusmeldung::Erfolg("Eintrag gespeichert."));
    if (m_zustand.satz.Bedarfszug) {
        // After the first save of a new on-demand train the form returns to the days it is to be inserted for.
        if (!m_zustand.satz.Gefunden && m_gespeichert) {
            m_zustand.satz.Am = m_gespeichert->am;
            m_zustand.satz.Bis = m_gespeichert->bis;
        }
        m_zustand.satz.Bedarfszug = false;
    }
    if (m_zustand.satz.Bis > m_oberflaeche.Vorschauende() && ergebnis != DatenbankErgebnis::BedarfszuegeGeschrieben &&
        m_oberflaeche.VorschauAn())
        m_oberflaeche.VorschauendeSetzen(m_zustand.satz.Bis);
    speichernAbschliessen();
}

void Formular::amAufHeute(const COleDateTime& heute)
{
    m_zustand.satz.Am = heute;
    if (m_zustand.satz.Am > m_zustand.satz.Bis)
        m_zustand.satz.Bis = m_zustand.satz.Am;
    // A new period: the running days follow it, as after any change of the dates.
    VerkehrstageSetzen();
}

bool Formular::datenVollstaendig(const char* folge)
{
    // The picker would fall back to its old date: the order would be written for days the form does not show.
    const std::pair<const Anzeigetext*, Steuerelement> daten[] = {
        {&m_zustand.AmOffen(), Steuerelement::Am},
        {&m_zustand.BisOffen(), Steuerelement::Bis},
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
    if (m_zustand.satz.Betra)
        return true;
    const std::pair<std::string Einlegung::*, Steuerelement> zeiten[] = {
        {&Einlegung::Ankunft, Steuerelement::Ankunft},
        {&Einlegung::Abfahrt, Steuerelement::Abfahrt},
    };
    for (const auto& [feld, element] : zeiten) {
        std::string& zeit = m_zustand.satz.*feld;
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
    const std::optional<Zugnummernbefund> befund = m_haken.ZugnummerPruefen(m_umgebung, m_zustand.satz);
    if (!befund)
        return;
    SpeichernBeschriftungSetzen(befund->beschriftung);
    ZeitraumLabelsSetzen(befund->labelAm, befund->labelBis);
}

void Formular::speichernAbschliessen()
{
    // The order just saved (or the period a refusal moved) changes what the next press does.
    beschriftungNachpruefen();
    const COleDateTime tag = m_zustand.satz.Am;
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
    if (!(m_zustand.satz.Am >= heute - 1.0)) {
        m_oberflaeche.Nachricht("Datum AM lag mehr als einen Tag in der Vergangenheit, bitte prüfen");
        amAufHeute(heute);
        Zeigen();
        return;
    }
    if (m_zustand.satz.Zugnummer.empty()) {
        StatusMelden(Statusmeldung::Warnung("Zugnummer/Betra eingeben"));
        return;
    }
    // A train number the files cannot hold names no stored train; its converted text might name another one.
    if (const std::optional<Formularzustand::Befund> befund = m_zustand.NichtSpeicherbaresFeld(true)) {
        m_oberflaeche.Nachricht(Formularzustand::FeldZeichenMeldung(*befund, "Es wurde nichts gelöscht."));
        return;
    }
    const DatenbankErgebnis ergebnis = DatenbankAktualisieren(m_umgebung, Aktualisierung::Loeschen, m_zustand.satz);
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
