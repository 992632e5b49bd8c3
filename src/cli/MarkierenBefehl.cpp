/*
 * Runs both marking commands through one function that takes the marking operation as a pointer.
 * It turns the options into a list row holding just a train number and a day, hands that row over
 * and maps the outcome to a word on standard output and an exit status. A missing option ends with
 * 2, an unusable value or an unsuccessful marking with 1.
 */
#include "cli/MarkierenBefehl.h"

#include <iostream>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "form/Zugmarkierung.h"

namespace {

using Markieren = Markierergebnis (*)(Umgebung&, const Listenzeile*);

int ausfuehren(Umgebung& umgebung, const Befehlszeile& zeile, Markieren markieren)
{
    const auto tag = TagOption(zeile);
    if (!tag)
        return 2;
    const auto zug = zeile.optionen.find("--train");
    if (zug == zeile.optionen.end())
        return FalscherAufruf(zeile.befehl + " braucht --train N");
    Listenzeile listenzeile{};
    if (!Latin1AusUtf8(zug->second, listenzeile.zugnummer)) {
        std::cerr << "tagesweiser-cli: --train enthält ein Zeichen, das keine Zugnummer haben kann\n";
        return 1;
    }
    // Midnight drops a time of day, so the row carries the bare day.
    listenzeile.tag = tag->Mitternacht();
    switch (markieren(umgebung, &listenzeile)) {
    case Markierergebnis::Geschrieben: std::cout << "geschrieben\n"; return 0;
    // Nothing to change counts as success too, so repeating a command still exits 0.
    case Markierergebnis::Unveraendert: std::cout << "unver\xC3\xA4ndert\n"; return 0;
    default: return 1;
    }
}

int gefahren(Umgebung& umgebung, const Befehlszeile& zeile)
{
    return ausfuehren(umgebung, zeile, ZugGefahren);
}

int nichtGefahren(Umgebung& umgebung, const Befehlszeile& zeile)
{
    return ausfuehren(umgebung, zeile, ZugNichtGefahren);
}

} // namespace

Befehl GefahrenBefehl()
{
    return Befehl{Befehlsform{"mark-run", {"--train", "--day"}, {}, 0}, gefahren};
}

Befehl NichtGefahrenBefehl()
{
    return Befehl{Befehlsform{"mark-not-run", {"--train", "--day"}, {}, 0}, nichtGefahren};
}
