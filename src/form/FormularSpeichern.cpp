// The form's save and delete: the press prepared, the checks, the store update with the master lists, and what
// follows in the form and the day list.
#include <utility>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "daylist/Verkehrstage.h"
#include "form/EinlegungSuchen.h"
#include "form/Ereignissperre.h"
#include "form/Formular.h"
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

// A valid period (a reversed or invalid one the store refuses itself) in which no day is a ticked running day.
bool keinVerkehrstagImZeitraum(const Einlegung& e)
{
    const COleDateTime am = e.Am.Mitternacht();
    const COleDateTime bis = e.Bis.Mitternacht();
    return am.IstGueltig() && bis.IstGueltig() && am <= bis && !VerkehrtZwischen(e, am, bis);
}

} // namespace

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

bool Formular::klickAnnehmen(const char* folge, const char* nichtGetan)
{
    if (gesperrt() || klickVerworfen(folge))
        return false;
    Lesen();
    return datenVollstaendig(nichtGetan);
}

void Formular::Speichern()
{
    if (!klickAnnehmen("speichern", "Die Eintragung wurde nicht gespeichert."))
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
    std::uint64_t eintrag = 0;
    const DatenbankErgebnis ergebnis = DatenbankAktualisieren(m_umgebung, Aktualisierung::Schreiben, m_zustand.satz,
                                                              Gefahrenquelle::Register, std::nullopt, &eintrag);
    AenderungMerken(eintrag);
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
    if (!klickAnnehmen("löschen", "Es wurde nichts gelöscht."))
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
    std::uint64_t eintrag = 0;
    const DatenbankErgebnis ergebnis = DatenbankAktualisieren(m_umgebung, Aktualisierung::Loeschen, m_zustand.satz,
                                                              Gefahrenquelle::Satz, std::nullopt, &eintrag);
    AenderungMerken(eintrag);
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
