#pragma once

#include <string>

#include "daylist/Listenzeile.h"

// Gives a row written cell by cell in a test the typed fields the list would give it: a row without date cell is a
// heading, a row with the state "betra" a Betra row, any other a train; the number is that of column 1 or 2, else
// the middle of the remarks; the marks and the day follow the cells.
inline Listenzeile ZeileAusZellen(Listenzeile z)
{
    const std::string& bemerkungen = z[SpalteBemerkungen];
    if (z[SpalteDatum].empty())
        z.art = Zeilenart::Tageskopf;
    else if (z[SpalteZustand] == "betra")
        z.art = Zeilenart::Betra;
    else
        z.art = Zeilenart::Zug;
    z.zugnummer = !z[SpalteVerkehrt].empty()    ? z[SpalteVerkehrt]
                  : !z[SpalteFaelltAus].empty() ? z[SpalteFaelltAus]
                  : bemerkungen.size() > 16     ? bemerkungen.substr(7, bemerkungen.size() - 16)
                                                : std::string();
    const std::string kennung = " Betren in Kraft";
    if (z.art == Zeilenart::Betra && bemerkungen.size() > kennung.size() &&
        bemerkungen.compare(bemerkungen.size() - kennung.size(), std::string::npos, kennung) == 0)
        z.betren = std::stoi(bemerkungen);
    z.gefahren = z[SpalteZustand] == "gefahren";
    z.kopf = z[SpalteKopf] == "kopf";
    z.auSend = z[SpalteAuSend] == "auSend!";
    z.auSendInSpalte2 = z[SpalteFaelltAus] == "auSend!";
    z.uebertragen = z[SpalteAn].find('(') != std::string::npos;
    z.tag = z[SpalteDatum].empty() ? COleDateTime(0.0, COleDateTime::invalid)
                                   : COleDateTime::Parse(z[SpalteDatum]).Mitternacht();
    return z;
}
