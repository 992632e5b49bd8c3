#pragma once

#include <string>

#include "common/COleDateTime.h"

struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    bool operator==(const Farbe& b) const { return rot == b.rot && gruen == b.gruen && blau == b.blau; }
    bool operator!=(const Farbe& b) const { return !(*this == b); }
};

inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Schwarz{0, 0, 0};

// The sort order of the day list; keine only between clearing and reading the configuration.
enum class Sortierung { keine, nachZugnummern, nachAnkunft, nachAbfahrt };

// All settings of the configuration file, named by their keys, with their defaults.
struct Einstellungen {
    std::string Stellwerk;
    int Aufbewahrung = 34;
    bool ZeitesBackup = true;
    std::string Backupverzeichniss;
    COleDateTime Fahrplanperiode;
    bool Kopfmacherblau = false;
    bool KopfueberschreibtVia = false;
    bool AuSendueberschreibtVia = false;
    bool AuSendueberschreibtKopfmacher = false;
    bool ViaFarbenDrucken = false;
    bool Kopfmacherunterstreichen = false;
    Farbe HintergrundfarbeKopf = Weiss;
    bool FahrzeugvorZugnummer = false;
    bool auSendSpalte2 = false;
    bool auSendZugnummerrot = false;
    bool mitKopf = true;
    bool Sound = true;
    int Vorschautage = 365;
    int Schriftgroesse = 100;
    Sortierung sortierung = Sortierung::nachZugnummern;
    Farbe HintergrundfarbeVia[4] = {Weiss, Weiss, Weiss, Weiss};
    Farbe SchriftfarbeKopf = Weiss;
    Farbe SchriftfarbeVia[4] = {Schwarz, Schwarz, Schwarz, Schwarz};
    std::string KeyVia[4];
    // The address that ends the messages about data files that cannot be written.
    std::string Supportkontakt = TW_SUPPORTKONTAKT;
};
