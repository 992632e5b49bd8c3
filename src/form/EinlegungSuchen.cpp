#include "form/EinlegungSuchen.h"


#include "common/Datei.h"
#include "common/Latin1.h"

Einlegung EinlegungSuchen(const std::filesystem::path& datei, const Einlegung& referenz)
{
    // An order covers whole days: the hour the form's date pickers carry does not count.
    const COleDateTime erster = referenz.Am.Mitternacht();
    const COleDateTime letzter = referenz.Bis.Mitternacht();
    Lesestrom ein(datei);
    std::string zeile;
    while (ein && ZeileLesen(ein, zeile)) {
        if (ZeileGekuerzt(zeile))
            continue; // a line cut short is no record to load, mark or save anew
        Einlegung d = EinlegungAusZeile(zeile);
        // A damaged line without a train number does not hide the records after it.
        if (d.Zugnummer.empty() || BeginntMit(d.Ankunft, "("))
            continue;
        if (d.Zugnummer == referenz.Zugnummer && d.Am.Mitternacht() <= erster && d.Bis.Mitternacht() >= letzter) {
            d.Gefunden = true;
            d.Abfahrt = OhneZeichen(OhneZeichen(d.Abfahrt, '('), ')');
            return d;
        }
    }
    return Einlegung();
}
