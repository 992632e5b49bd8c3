#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "common/Einstellungen.h"
#include "daylist/Listenzeile.h"
#include "print/Drucker.h"

class Tagesauswahl;
class Umgebung;

// How the print changes the day selection: the window runs the change as it runs every event of the selection
// (read its controls, change and rebuild, show them again); a headless caller just runs it.
using Auswahlereignis = std::function<void(const std::function<bool()>&)>;

enum class Druckergebnis { gedruckt, abgebrochen, nichtBegonnen, fehlgeschlagen };

// "Drucken" prints the day's sheet, "Leeres Blatt drucken" the sheet without its trains.
enum class Blatt { Tagesblatt, Leer };

// The print of the day sheet, "Drucken" or "Leeres Blatt drucken": the list is rebuilt with late trains shown and
// Betras not combined, the sheet printed on the printer chosen, and both check boxes are put back afterwards, also
// when the print dialog was cancelled.
class Tagesblattdruck {
public:
    Tagesblattdruck(Umgebung& umgebung, Tagesauswahl& auswahl, Druckerwahl& wahl);

    // Failures and the warning about auSend marks printed in black go to the message boxes.
    Druckergebnis Drucken(Blatt blatt, const Auswahlereignis& ereignis);

private:
    std::unique_ptr<Drucker> druckerWaehlen(const COleDateTime& tag);

    Umgebung& m_umgebung;
    Tagesauswahl& m_auswahl;
    Druckerwahl& m_wahl;
};

// The pages of the sheet for the chosen day `tag` (at midnight) on a printer: the form on every page, the rows of
// that day (and the carried-over rows of the day before) thirty or eighteen to a page. With leeresBlatt one page
// with an empty table. auSendGedruckt tells whether an auSend mark was printed.
Druckergebnis BlattDrucken(Drucker& drucker, const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                           const COleDateTime& tag, bool leeresBlatt, bool& auSendGedruckt);

// The text of the box shown when auSend marks were printed on a printer without colour.
std::string AuSendSchwarzWarnung();
