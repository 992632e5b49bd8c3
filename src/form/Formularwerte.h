#pragma once

#include <array>
#include <string>

#include "common/COleDateTime.h"

// The controls of the main window that the form logic names, numbered as in the window's resource.
enum class Steuerelement : int {
    Zugnummer = 1000,
    Am = 1025,
    Bis = 1026,
    Von = 1010,
    Nach = 1011,
    Via = 1024,
    Ankunft = 1030,
    Abfahrt = 1031,
    Gleis = 1039,
    Geschwindigkeit = 1014,
    Laenge = 1032,
    Fahrzeug = 1018,
    Bemerkungen = 1015,
    Firma = 1017,
    Montag = 1003, // the running days' check boxes, Montag ... Sonntag
    Dienstag = 1004,
    Mittwoch = 1005,
    Donnerstag = 1006,
    Freitag = 1007,
    Samstag = 1008,
    Sonntag = 1009,
    Auslegung = 1020,
    Betra = 1022,
    AuSend = 1013,
    Bedarfszug = 1016,
    Richtungswechsel = 1012,
    Speichern = 1021,    // button "speichern"
    Vorschautage = 1074, // the preview-days edit beside "Vorschau ="
    Sonstiges = 0,       // any other control of the window
};

// What the controls of the entry form hold. Texts are UTF-8, as the widgets give and take them, so a character
// that the data files cannot hold reaches the logic unchanged and can be refused.
struct Formularwerte {
    std::string Zugnummer;
    COleDateTime Am;
    COleDateTime Bis;
    std::string Von;
    std::string Nach;
    std::string Via;
    std::string Ankunft;
    std::string Abfahrt;
    std::string Gleis;
    std::string Geschwindigkeit;
    std::string Laenge;
    std::string Fahrzeug;
    std::string Bemerkungen;
    std::string Firma;
    std::array<bool, 7> Verkehrstage{}; // Montag ... Sonntag
    bool Auslegung = false;
    bool Betra = false;
    bool AuSend = false;
    bool Bedarfszug = false;
    bool Richtungswechsel = false;
    // The text of a date picker while it shows no date it holds (typed incomplete or impossible), else empty. Read
    // only; showing the form leaves the pickers' texts alone.
    std::string AmOffen;
    std::string BisOffen;
    // The date the picker takes that text for when the typing ends; invalid when it is none or nothing is open.
    COleDateTime AmOffenAls{0.0, COleDateTime::invalid};
    COleDateTime BisOffenAls{0.0, COleDateTime::invalid};
};
