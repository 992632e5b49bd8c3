#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/COleDateTime.h"
#include "store/Einlegung.h"
#include "store/Nachweiseintrag.h"
#include "store/Zeilendatei.h" // the file routines of the master lists belong to the store too

class Umgebung;

// Results of DatenbankAktualisieren. The numbers are those the companion prints.
enum class DatenbankErgebnis : int {
    NichtsGeaendert = 0,        // an error or a refusal was reported to the user
    EinlegungenGeschrieben = 1, // the entries file was rewritten
    BedarfszuegeGeschrieben = 2 // the on-demand trains file was rewritten
};
inline int Ergebniszahl(DatenbankErgebnis ergebnis)
{
    return static_cast<int>(ergebnis);
}

// What DatenbankAktualisieren does with the record it is given.
enum class Aktualisierung {
    Schreiben, // the record is put in, cutting its days out of the records of the same entry
    Loeschen   // only the cutting: the record itself is not written
};

// Whose run marks a record that DatenbankAktualisieren puts in carries.
enum class Gefahrenquelle {
    Satz,    // its own: the marking commands set them, the companion's bare save passes them as given
    Register // those the entries file holds when the update reads it, in the records of the same entry that the record
             // replaces, for the days of its period: the form's save, whose record may hold marks that are out of
             // date by then (a mark set from the list or by another program after the form loaded the order)
};

// The one routine that changes a data file. Copies the entries file (or, for an on-demand train that the lookup did
// not find in the catalogue, the on-demand trains file) record by record into a temporary file: g is put in at its
// place and cuts the days it covers out of every record of the same entry (Aktualisierung::Loeschen: only the
// cutting, g itself is not written), records whose validity ended before the retention limit are dropped, run marks are
// normalised. The temporary file then replaces the data file in one step, under the writer lock. A record that cannot
// be stored soundly is refused first. Tells the user of every failure (through the environment's message boxes) and
// returns NichtsGeaendert. The quelle counts for the entries file only; an on-demand template takes the marks of the
// one it overlaps. Before the file is replaced the change is appended to the change record (Nachweisschreiber) as the
// kind vorgang; without one it is "gelöscht", "Bedarfszug eingelegt" (a train taken from its template), "geändert" (a
// record of the same entry over the same days was replaced) or "gespeichert". Records dropped for the retention
// period go in an event "ausgeschieden (Aufbewahrung)" before it. No change without its event. eintrag, when given,
// receives the number of the change's event (0 when nothing was recorded): a window's last change, to take back.
DatenbankErgebnis DatenbankAktualisieren(Umgebung& umgebung, Aktualisierung art, Einlegung g,
                                         Gefahrenquelle quelle = Gefahrenquelle::Satz,
                                         std::optional<Vorgang> vorgang = std::nullopt,
                                         std::uint64_t* eintrag = nullptr);

// A copy whose run marks hold, in ascending order and once each, exactly the days from Am to Bis whose date
// occurs in the old marks; empty when Am or Bis is not valid or Am is after Bis.
Einlegung GefahrenBereinigen(const Einlegung& e);

// Same entry: equal Zugnummer and, in the entries file, for Ankunft and Abfahrt each either both begin with "("
// or neither does. In the on-demand trains file the Zugnummer alone decides.
bool GleicherEintrag(const Einlegung& a, const Einlegung& b, bool bedarfszugDatei);

// 00:00 of the day the retention period (setting Aufbewahrung) before now; records ending before it are dropped.
COleDateTime Stichtag(const Umgebung& umgebung);

// The advice lines and the support contact that end every message about a data file that cannot be created or
// written (ISO 8859-1, starting with a line break).
std::string DatenbankHinweis(const Umgebung& umgebung);
