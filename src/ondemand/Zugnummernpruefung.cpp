#include "ondemand/Zugnummernpruefung.h"

#include <string>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "daylist/Verkehrstage.h"
#include "form/EinlegungSuchen.h"

namespace {

// Copies a record found into the form, but the form's period stays: it is the period the user asks about.
void InFormularUebernehmen(Einlegung& satz, const Einlegung& gefunden)
{
    const COleDateTime am = satz.Am;
    const COleDateTime bis = satz.Bis;
    satz = gefunden;
    satz.Am = am;
    satz.Bis = bis;
    satz.Bedarfszug = false;
}

// A date of the span found, as the period labels show it.
std::string InKlammern(const COleDateTime& datum)
{
    return "(" + datum.Format("%d.%m.%Y") + ")";
}

// What the two saves of a new on-demand train do.
std::string BedarfszugAnlegenHinweis()
{
    return L1("Bedarfszug noch nicht in Datenbank! Beim ersten Speichern wird Zug angelegt, bitte Datumsbereich für "
              "Fahrplanspanne einstellen! Erst beim zweiten Speichern wird Zug eingelegt, Datum für Einlegung "
              "einstellen!!");
}

} // namespace

std::optional<Zugnummernbefund> Zugnummernpruefung::ZugnummerPruefen(const Umgebung& umgebung, const Einlegung& satz)
{
    Zugnummernbefund befund;
    befund.satz = satz;
    Einlegung& neu = befund.satz;

    const Einlegung vorlage = EinlegungSuchen(umgebung.StellwerkPfad(Dateinamen::Bedarfszuege), neu);
    if (vorlage.Gefunden) {
        InFormularUebernehmen(neu, vorlage);
        // Only a warning: the dispatcher may order the train for such a period all the same.
        if (!VerkehrtZwischen(vorlage, neu.Am.Mitternacht(), neu.Bis.Mitternacht()))
            befund.meldung += L1("Laut Fahrplan in gewählten Zeitraum kein Verkehrstag!");
        befund.beschriftung = "Bedarfszug einlegen";
        befund.labelAm = InKlammern(vorlage.Am);
        befund.labelBis = InKlammern(vorlage.Bis);
    } else {
        // A new on-demand train being set up keeps its box: only the user's click or a record found clears it.
        neu.Gefahren.clear();
        befund.beschriftung = neu.Bedarfszug ? "Bedarfszug anlegen" : "Speichern";
    }

    const Einlegung eintrag = EinlegungSuchen(umgebung.StellwerkPfad(Dateinamen::Eintraege), neu);
    if (eintrag.Gefunden) {
        // The form now holds the existing entry with its run marks, ready to be changed.
        InFormularUebernehmen(neu, eintrag);
        befund.meldung += "Zug im Zeitraum bereits eingelegt";
        befund.beschriftung = L1("Einlegung ändern");
        befund.labelAm = InKlammern(eintrag.Am);
        befund.labelBis = InKlammern(eintrag.Bis);
        befund.eintragGefunden = true;
    } else {
        neu.Gefahren.clear();
    }
    // Still ticked: nothing was found, and the first save will store the template.
    if (neu.Bedarfszug)
        befund.meldung = BedarfszugAnlegenHinweis();
    return befund;
}

std::optional<Ankreuzbefund> Zugnummernpruefung::BedarfszugAnkreuzen(const Umgebung& umgebung, const Einlegung& satz)
{
    Ankreuzbefund befund;
    if (satz.Bedarfszug) {
        const Einlegung vorlage = EinlegungSuchen(umgebung.StellwerkPfad(Dateinamen::Bedarfszuege), satz);
        if (vorlage.Gefunden) {
            befund.beschriftung = "Bedarfszug einlegen";
        } else {
            befund.meldung = BedarfszugAnlegenHinweis();
            befund.beschriftung = "Bedarfszug anlegen";
            // The first save stores the template for the timetable span and then returns to this period.
            befund.fahrplanspanne = true;
            befund.spanneAm = umgebung.uhr.Heute();
            befund.spanneBis = umgebung.einstellungen.Fahrplanperiode;
        }
    } else {
        befund.beschriftung = "Speichern";
        befund.meldung = std::string();
    }
    return befund;
}
