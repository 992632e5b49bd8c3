#include "ondemand/Zugnummernpruefung.h"

#include <string>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "daylist/Verkehrstage.h"
#include "form/EinlegungSuchen.h"
#include "form/Formular.h"
#include "form/Formularoberflaeche.h"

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

void Zugnummernpruefung::ZugnummerPruefen(Formular& formular)
{
    formular.Lesen();
    Einlegung& satz = formular.Satz();
    const Umgebung& umgebung = formular.Arbeitsumgebung();
    std::string meldung;
    std::string labelAm;
    std::string labelBis;

    const Einlegung vorlage = EinlegungSuchen(umgebung.StellwerkPfad("Bedarfszug.dat"), satz);
    if (vorlage.Gefunden) {
        InFormularUebernehmen(satz, vorlage);
        // Only a warning: the dispatcher may order the train for such a period all the same.
        if (!VerkehrtZwischen(vorlage, satz.Am.Mitternacht(), satz.Bis.Mitternacht()))
            meldung += L1("Laut Fahrplan in gewählten Zeitraum kein Verkehrstag!");
        formular.SpeichernBeschriftungSetzen("Bedarfszug einlegen");
        labelAm = InKlammern(vorlage.Am);
        labelBis = InKlammern(vorlage.Bis);
        formular.Zeigen();
    } else {
        // A new on-demand train being set up keeps its box: only the user's click or a record found clears it.
        satz.Gefahren.clear();
        formular.SpeichernBeschriftungSetzen(satz.Bedarfszug ? "Bedarfszug anlegen" : "Speichern");
    }

    const Einlegung eintrag = EinlegungSuchen(umgebung.StellwerkPfad("Tagesweiser.dat"), satz);
    if (eintrag.Gefunden) {
        // The form now holds the existing entry with its run marks, ready to be changed.
        InFormularUebernehmen(satz, eintrag);
        meldung += "Zug im Zeitraum bereits eingelegt";
        formular.SpeichernBeschriftungSetzen(L1("Einlegung ändern"));
        Formularoberflaeche& fenster = formular.Oberflaeche();
        const COleDateTime tag = satz.Am;
        fenster.GewaehltenTagSetzen(tag);
        if (!fenster.VorschauAn())
            fenster.VorschauendeSetzen(tag);
        labelAm = InKlammern(eintrag.Am);
        labelBis = InKlammern(eintrag.Bis);
        formular.Zeigen();
        fenster.TageslisteAufbauen();
        formular.ZugInTageslisteAuswaehlen(tag);
    } else {
        satz.Gefahren.clear();
    }
    // Still ticked: nothing was found, and the first save will store the template.
    if (satz.Bedarfszug)
        meldung = BedarfszugAnlegenHinweis();

    formular.ZeitraumLabelsSetzen(labelAm, labelBis);
    formular.StatusMelden(meldung);
    formular.Zeigen();
}

void Zugnummernpruefung::BedarfszugAnkreuzen(Formular& formular)
{
    formular.Lesen();
    Einlegung& satz = formular.Satz();
    const Umgebung& umgebung = formular.Arbeitsumgebung();
    const COleDateTime heute = umgebung.uhr.Heute();

    if (satz.Bedarfszug) {
        const Einlegung vorlage = EinlegungSuchen(umgebung.StellwerkPfad("Bedarfszug.dat"), satz);
        if (vorlage.Gefunden) {
            formular.SpeichernBeschriftungSetzen("Bedarfszug einlegen");
        } else {
            formular.StatusMelden(BedarfszugAnlegenHinweis());
            formular.SpeichernBeschriftungSetzen("Bedarfszug anlegen");
            // The first save stores the template for the timetable span and then returns to this period.
            formular.GespeichertenZeitraumSetzen(satz.Am, satz.Bis);
            satz.Am = heute;
            satz.Bis = umgebung.einstellungen.Fahrplanperiode;
            formular.VerkehrstageSetzen();
        }
    } else {
        formular.SpeichernBeschriftungSetzen("Speichern");
        formular.StatusMelden(std::string());
    }

    formular.Zeigen();
    formular.Oberflaeche().TageslisteAufbauen();
}
