#pragma once

#include <cstdint>
#include <string>

#include "daylist/Listenzeile.h"

class Umgebung;

// What the day list's context menu offers on a row.
enum class Zeilenmenue {
    Keines,          // not on a row, or a row without train number (day heading, Betra)
    ZugGefahren,     // only "Zug gefahren" enabled
    ZugNichtGefahren // only "Zug NICHT gefahren" enabled: the row's day is marked run
};
Zeilenmenue ZeilenmenueFuer(const Listenzeile* zeile);

// What a run-mark command did. Abgelehnt: the row has no train number or its day is not yesterday, today or
// tomorrow; the user has been told.
enum class Markierergebnis { Geschrieben, Unveraendert, Abgelehnt, Fehlgeschlagen };

// "Zug gefahren": adds the row's day to the run marks of the entry behind the row (the first entry of the train whose
// period holds that day). zeile is the selected row, or the first row when none is selected; nullptr when the list
// is empty. After a refusal the list is not rebuilt; after every other result it is.
// eintrag, when given, receives the number of the change's event (0 when nothing was recorded).
Markierergebnis ZugGefahren(Umgebung& umgebung, const Listenzeile* zeile, std::uint64_t* eintrag);
inline Markierergebnis ZugGefahren(Umgebung& umgebung, const Listenzeile* zeile)
{
    return ZugGefahren(umgebung, zeile, nullptr);
}
// The status line after a run-mark command on the row (ISO 8859-1): what it did to the row's train and day; empty
// after a refusal, which a message box told. A failure is a warning.
struct Markiermeldung {
    std::string text;
    bool warnung = false;
};
Markiermeldung MarkiermeldungFuer(Markierergebnis ergebnis, bool gefahren, const Listenzeile* zeile);

// "Zug NICHT gefahren": takes the row's day out of the entry's run marks. zeile is the selected row; nullptr when
// none is selected. The list is rebuilt after every result.
// eintrag as for ZugGefahren.
Markierergebnis ZugNichtGefahren(Umgebung& umgebung, const Listenzeile* zeile, std::uint64_t* eintrag);
inline Markierergebnis ZugNichtGefahren(Umgebung& umgebung, const Listenzeile* zeile)
{
    return ZugNichtGefahren(umgebung, zeile, nullptr);
}
