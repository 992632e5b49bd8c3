// Reads arbitrary bytes as the entries file: the day list with yesterday's trains and a preview, in every sort
// order, and a save through the store update must neither crash nor read out of bounds.
#include <cstdint>

#include "FuzzHilfen.h"
#include "common/Umgebung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "store/Datenbank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FesteUhr uhr(COleDateTime::Datum(2026, 12, 15, 9, 0));
    StilleMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(Arbeitsordner(), uhr, meldungen, laufwerke);
    umgebung.einstellungen.Fahrplanperiode = COleDateTime::Datum(2027, 12, 11);
    DateiSchreiben(umgebung.Pfad("Tagesweiser.dat"), daten, groesse);

    Sicherungspruefung keineSicherung;
    FahrplanperiodeAbbrechen abbrechen;
    Tagesauswahl auswahl(umgebung, keineSicherung, abbrechen);
    auswahl.Starten();
    auswahl.zustand.gewaehlterTag = uhr.Heute();
    auswahl.zustand.betrenZusammenfassen = groesse % 2 == 1;
    for (Sortierung s : {Sortierung::nachZugnummern, Sortierung::nachAnkunft, Sortierung::nachAbfahrt}) {
        umgebung.einstellungen.sortierung = s;
        umgebung.einstellungen.Vorschautage = 20;
        auswahl.zustand.vorschau = true;
        auswahl.VorschauGeklickt();
    }

    Einlegung g;
    g.Zugnummer = "4711";
    g.Am = COleDateTime::Datum(2026, 12, 14);
    g.Bis = COleDateTime::Datum(2026, 12, 20);
    g.Montag = g.Dienstag = true;
    g.Gefahren = "15.12.2026|";
    DatenbankAktualisieren(umgebung, groesse % 3 == 0 ? Aktualisierung::Loeschen : Aktualisierung::Schreiben, g);
    return 0;
}
