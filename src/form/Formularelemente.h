#pragma once

#include "form/Formularwerte.h"

// The controls of the entry form that hold no field of the order and are not Steuerelement: labels, notes, the
// period lines and the buttons. The value is the control's id, as for Steuerelement.
enum class Formularelement : int {
    // The labels and notes, ids 1080 to 1099 in this order.
    ZugnummerBeschriftung = 1080,
    AmBeschriftung,
    BisBeschriftung,
    VonBeschriftung,
    NachBeschriftung,
    ViaBeschriftung,
    AnkunftBeschriftung,
    AbfahrtBeschriftung,
    GleisBeschriftung,
    GeschwindigkeitBeschriftung,
    LaengeBeschriftung,
    FahrzeugBeschriftung,
    BemerkungenBeschriftung,
    VerkehrstageBeschriftung,
    BetraNrHinweis, // "o. BetraNr."
    Zeithinweis,    // "(hhmm) ohne Trennzeichen"
    KmH,            // "km/h"
    Meter,          // "m"
    FirmaBeschriftung,
    FahrplanendeBeschriftung,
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
