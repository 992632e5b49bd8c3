#include "cli/DienstBefehl.h"

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Dienstuebergabe.h"

namespace {

int uebernehmen(Umgebung& umgebung, const Befehlszeile& zeile)
{
    if (umgebung.namenszeichen.empty())
        return FalscherAufruf("handover braucht --namenszeichen XY");
    // The messages of a refusal or a failed write go to standard error through the console's message boxes.
    return DienstUebernehmen(umgebung, Latin1AusUtf8(zeile.argumente.front()), umgebung.namenszeichen) ? 0 : 1;
}

} // namespace

Befehl DienstBefehl()
{
    return Befehl{Befehlsform{"handover", {}, {}, 1}, uebernehmen};
}
