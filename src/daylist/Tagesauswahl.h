#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "daylist/Listenzeile.h"

class Dienstmarken;
class Einlegungsregister;
class Fahrplanperiodenfrage;
class Sicherungspruefung;
class Umgebung;

// The labels a rebuild sets beside the list.
struct Listenbeschriftung {
    std::string wochentag;          // above the date picker: "Montag" ... "Sonntag", empty for an invalid day
    std::string tag;                // day of month "%d"
    std::string monat;              // month "%m"
    std::array<std::string, 4> via; // the four via station names (KeyVia1 ... KeyVia4)
    int schrifthoehe = 16;          // height of the list font: 16 x Schriftgroesse / 100
};

// The day selection of the main window: the chosen day, the preview range and the display check boxes, the events
// that change them and the rebuild of the day list. The window copies its controls into `zustand`, calls the
// event, and shows `zustand`, Zeilen() and Beschriftung() again (the setting Fahrplanperiode may have changed too).
class Tagesauswahl {
public:
    // What the window exchanges with its controls.
    struct Zustand {
        COleDateTime gewaehlterTag;         // date picker "Datum"
        bool vorschau = false;              // "Vorschau ="
        std::string vorschautage = "0";     // the edit beside "Vorschau =" (label "Tage")
        bool offeneVonGestern = true;       // "Offene Z von gestern"
        bool verspaetungenAnzeigen = false; // "Verspätungen >20h anzeigen"
        bool betrenZusammenfassen = false;  // "Betren zusammenfassen"
    };

    Tagesauswahl(Umgebung& umgebung, Sicherungspruefung& sicherung, Fahrplanperiodenfrage& fahrplanperiode);

    // Start of the window: the chosen day and the preview end are now, the preview days
    // "0", yesterday's open trains on, late trains and combined Betras off. No rebuild.
    void Starten();
    // Re-initialisation after a new signal-box name or font size: as Starten, but yesterday's open trains, late
    // trains and combined Betras stay as the dispatcher set them.
    void NeuStarten();

    // "Vorschau =" clicked (zustand.vorschau already holds the new state): with the preview on, the edit gets the
    // setting Vorschautage and the preview end the latest Bis of the records up to the first one that ends after
    // the chosen day + that many days; with it off, the edit gets "0". Then rebuilds.
    bool VorschauGeklickt();
    // "heute": the chosen day becomes today; with the preview on, the preview end becomes the latest Bis of all
    // records. Then rebuilds.
    bool HeuteGedrueckt();
    // The chosen day changed: without preview the preview end follows it. Then rebuilds.
    bool TagGeaendert();
    // The date picker lost the focus: rebuilds.
    bool TagVerlassen();
    // The preview days edit lost the focus: with the preview on, its number becomes the setting Vorschautage (the
    // configuration is written) and the list is rebuilt; with it off, the edit is set back to "0".
    bool VorschautageVerlassen();

    // Rebuilds the day list. False when the backup check abandoned it; then rows and labels stay as they were.
    bool TageslisteAufbauen();

    // The last day the list may show; saving an entry and a new train number move it (with the chosen day).
    const COleDateTime& Vorschauende() const { return m_vorschauende; }
    void VorschauendeSetzen(const COleDateTime& ende) { m_vorschauende = ende; }

    // The marks of the orders changed since the current shift began, brought up to date at each rebuild and set on
    // the train rows; none (the default): no row is marked.
    void DienstmarkenSetzen(Dienstmarken* marken) { m_marken = marken; }

    const std::vector<Listenzeile>& Zeilen() const { return m_zeilen; }
    const Listenbeschriftung& Beschriftung() const { return m_beschriftung; }

    Zustand zustand;

private:
    Umgebung& m_umgebung;
    Sicherungspruefung& m_sicherung;
    Fahrplanperiodenfrage& m_fahrplanperiode;
    Dienstmarken* m_marken = nullptr;
    COleDateTime m_vorschauende;
    std::vector<Listenzeile> m_zeilen;
    Listenbeschriftung m_beschriftung;
};

// The preview end when "Vorschau =" is switched on: the chosen day raised to the Bis of the records in file order
// up to and including the first one whose Bis lies after the chosen day + vorschautage days. A record with an
// invalid Bis is passed over.
COleDateTime VorschauendeBeimEinschalten(const Einlegungsregister& eintraege, const COleDateTime& tag,
                                         long long vorschautage);
// The preview end after "heute": the chosen day raised to every record's Bis.
COleDateTime VorschauendeAllerEintraege(const Einlegungsregister& eintraege, const COleDateTime& tag);
// The height of the list font for a font size in percent (the quotient cut toward zero).
int ListenSchrifthoehe(int schriftgroesse);
