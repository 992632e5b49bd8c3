#pragma once

#include "form/Formularwerte.h"

// The controls of the entry form that hold no field of the order and are not Steuerelement: labels, notes, the
// period lines and the buttons. The value is the control's id, as for Steuerelement.
enum class Formularelement : int {
    ZugnummerBeschriftung = 1080,
    AmBeschriftung = 1081,
    BisBeschriftung = 1082,
    VonBeschriftung = 1083,
    NachBeschriftung = 1084,
    ViaBeschriftung = 1085,
    AnkunftBeschriftung = 1086,
    AbfahrtBeschriftung = 1087,
    GleisBeschriftung = 1088,
    GeschwindigkeitBeschriftung = 1089,
    LaengeBeschriftung = 1090,
    FahrzeugBeschriftung = 1091,
    BemerkungenBeschriftung = 1092,
    VerkehrstageBeschriftung = 1093,
    BetraNrHinweis = 1094, // "o. BetraNr."
    Zeithinweis = 1095,    // "(hhmm) ohne Trennzeichen"
    KmH = 1096,            // "km/h"
    Meter = 1097,          // "m"
    FirmaBeschriftung = 1098,
    FahrplanendeBeschriftung = 1099,
    AmGefunden = 1047,  // the period found for "am:"
    BisGefunden = 1048, // the period found for "bis:"
    Gegenrichtung = 1046,
    Status = 1038, // the status line
    Loeschen = 1023,
    Zuruecksetzen = 1040,
    Fahrplanende = 1071, // the picker "Ende der Fahrplanperiode"
    Ende = 1,
};

// The object name of a form control: its id, by which the layout places it and tests, screen readers and the
// Windows window test find it. A name is only ever taken from here, so a mistyped one does not build.
const char* Elementname(Steuerelement element);
const char* Elementname(Formularelement element);
