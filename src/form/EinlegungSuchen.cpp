#include "form/EinlegungSuchen.h"

#include <fstream>

#include "common/Latin1.h"

Einlegung EinlegungSuchen(const std::filesystem::path& datei, const Einlegung& referenz)
{
    std::ifstream ein(datei, std::ios::binary);
    std::string zeile;
    while (ein && ZeileLesen(ein, zeile)) {
        Einlegung d = EinlegungAusZeile(zeile);
        // A damaged line without a train number does not hide the records after it.
        if (d.Zugnummer.empty() || BeginntMit(d.Ankunft, "("))
            continue;
        if (d.Zugnummer == referenz.Zugnummer && d.Am <= referenz.Am && d.Bis >= referenz.Bis) {
            d.Gefunden = true;
            d.Abfahrt = OhneZeichen(OhneZeichen(d.Abfahrt, '('), ')');
            return d;
        }
    }
    return Einlegung();
}
