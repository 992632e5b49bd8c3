#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/Editordatei.h"
#include "store/Einlegung.h"
#include "store/Zeichenpruefung.h"

class Umgebung;

// The table of the on-demand trains editor: one row per template, one text cell per column.
inline constexpr std::size_t Bedarfszugspaltenzahl = 24;
using Bedarfszugzeile = std::array<std::string, Bedarfszugspaltenzahl>;

// Column heading (ISO 8859-1) and width in pixels.
std::string BedarfszugspaltenUeberschrift(std::size_t spalte);
int BedarfszugspaltenBreite(std::size_t spalte);

// The cells of a template: flags as "x" or empty, dates "%d.%m.%Y", the other fields as they stand.
Bedarfszugzeile BedarfszugzeileAus(const Einlegung& e);
// The template of a row: flags set by any text, dates parsed (anything else gives an invalid date), no run marks,
// Betra and Bedarfszug clear.
Einlegung EinlegungAusBedarfszugzeile(const Bedarfszugzeile& zeile);

// The number a train number begins with; 0 when it does not begin with a digit.
unsigned long long ZugnummerWert(const std::string& zugnummer);

// The on-demand trains file while its editor is open. Edits change only the table; Speichern writes it.
class Bedarfszugtabelle {
public:
    explicit Bedarfszugtabelle(Umgebung& umgebung);

    // Reads the file up to the first record without train number and orders the rows by the value of their train
    // numbers, equal values in file order. A file that cannot be read gives an empty table.
    void Laden();
    const std::vector<Bedarfszugzeile>& Zeilen() const { return m_zeilen; }

    // Takes the text of a finished cell edit (UTF-8; nothing when the edit was cancelled) into the cell by the
    // column's rule: train number and text columns as typed, dates only when they parse, times cleaned and
    // checked, flags "x" for anything but blanks. A text the file cannot hold is refused and the cell stays.
    Zeichenbefund ZelleUebernehmen(std::size_t zeile, std::size_t spalte, const std::optional<std::string>& utf8);
    // Removes a row; a row beyond the table does nothing.
    void Loeschen(std::size_t zeile);

    // Writes the rows in table order, one line per row with a train number. False when nothing was written; the
    // user has then been told why.
    bool Speichern();

private:
    Umgebung& m_umgebung;
    Editordatei m_datei;
    std::vector<Bedarfszugzeile> m_zeilen;
};
