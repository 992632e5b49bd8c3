#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Einstellungen.h"

class Umgebung;

// The logic of the dialog "Zugnummernhintergründe": colours of Kopfmacher and via trains, the four via stations and
// the rules which marking wins. The dialog edits the settings directly, so the list and the colour samples show a
// change at once; some controls take effect at once, the rest with OK. "Abbrechen" puts back what it opened with.

// The ten colour buttons. The background buttons of the via rows are numbered out of order: 1101 is via 1, 1103
// via 2, 1102 via 3, 1104 via 4.
inline constexpr int Farbknoepfe[] = {1100, 1110, 1101, 1111, 1103, 1116, 1102, 1117, 1104, 1118};
// The via boxes 1112 to 1115, for via 1 to via 4.
inline constexpr int Viafelder[] = {1112, 1113, 1114, 1115};
// The labels drawn in the colours of their row: "Kopfmacher:" and "Via 1:" to "Via 4:".
inline constexpr int Farbbeschriftungen[] = {1105, 1106, 1107, 1108, 1109};

// The states of the dialog's controls other than the colour buttons.
struct Farbsteuerung {
    std::array<std::string, 4> via;       // ISO 8859-1
    bool kopfUeberschreibtVia = false;    // 1119
    bool auSendUeberschreibtVia = false;  // 1120
    bool auSendUeberschreibtKopf = false; // 1121
    bool viaFarbenDrucken = false;        // 1122
    bool kopfUnterstreichen = false;      // 1123
    bool auSendRot = false;               // 1124
};

// The settings as the controls show them.
Farbsteuerung FarbsteuerungZeigen(const Einstellungen& e);
// Every control's state into the settings.
void FarbsteuerungUebernehmen(const Farbsteuerung& s, Einstellungen& e);
// True for the controls whose change takes every control's state into the settings at once: the check boxes 1119
// to 1122 and via box 1112. (The colour buttons do it too, before the chooser opens.)
bool UebernimmtSofort(int steuerelement);

// The setting a colour button changes; nullptr for any other id.
Farbe* KnopfFarbe(Einstellungen& e, int knopf);

// Every setting the dialog changes, as it stood when the dialog opened.
struct Farbstand {
    Farbe kopfHintergrund;
    Farbe kopfSchrift;
    std::array<Farbe, 4> viaHintergrund;
    std::array<Farbe, 4> viaSchrift;
    Farbsteuerung steuerung;
};
Farbstand FarbstandMerken(const Einstellungen& e);
// "Abbrechen", Escape and the close box: every setting the dialog may have changed gets its value of `stand` again,
// so nothing cancelled stays in effect or reaches the configuration file with its next write.
void FarbstandZuruecksetzen(const Farbstand& stand, Einstellungen& e);

// The system's colour chooser, opened at `bisher`; nothing when it is cancelled.
class Farbwahl {
public:
    virtual ~Farbwahl() = default;
    virtual std::optional<Farbe> FarbeWaehlen(const Farbe& bisher) = 0;
};

// A colour button was clicked: the controls' states are taken over, the chooser opens at the button's colour, and
// the colour chosen becomes the button's setting. True when a colour was chosen; the dialog then shows the settings
// again and repaints.
bool FarbknopfGeklickt(Einstellungen& e, const Farbsteuerung& zustand, int knopf, Farbwahl& wahl);

struct Beschriftungsfarbe {
    Farbe schrift;
    Farbe hintergrund;
};
// The colours of a rule's sample, regel 0 for the Kopfmacher and 1 to 4 for via 1 to via 4: its text colour on its
// background, readable where the two are the same.
Beschriftungsfarbe Regelfarben(const Einstellungen& e, int regel);
// The colours a label of the dialog is drawn in: "Kopfmacher:" and "Via 1:" to "Via 4:" as the samples of their
// rule, every other text black on white.
Beschriftungsfarbe BeschriftungsfarbeVon(const Einstellungen& e, int beschriftung);

// The names the via boxes offer: every non-empty line of "VIA.dat"; none when the file is missing.
std::vector<std::string> ViaAuswahl(const Umgebung& umgebung);
