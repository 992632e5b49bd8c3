#pragma once

#include <string>

#include "common/COleDateTime.h"
#include "common/Farbe.h"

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
    Farbe SchriftfarbeKopf = Schwarz; // black: white on the white background would hide the number
    Farbe SchriftfarbeVia[4] = {Schwarz, Schwarz, Schwarz, Schwarz};
    std::string KeyVia[4];
    // The address that ends the messages about data files that cannot be written.
    std::string Supportkontakt = TW_SUPPORTKONTAKT;

    // The site rules of the signal box "Eschenau Ef": the track question of the form, the goods-train categories that
    // never stand before the number and the vehicle in the remarks. Set by the box's name, the only sign of them that
    // stored folders carry.
    bool EschenauerRegeln() const { return Stellwerk == "Eschenau Ef"; }
};
