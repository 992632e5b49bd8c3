#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/COleDateTime.h"
#include "form/Formularwerte.h"
#include "store/Einlegung.h"

// What a field of the form holds.
enum class Feldart {
    Text,      // a line of text, typed or chosen in a drop-down box
    Zeit,      // a time of day as typed ("hhmm"), cleaned when the field is left
    Datum,     // a date picker
    Kaestchen, // a check box of the order's flags
    Wochentag, // a check box of the running days
};

// The handlers that empty a field, as bits of Formularfeld::leeren.
enum Leergruppe : unsigned {
    NieGeleert = 0,
    NeueStrecke = 1U << 0,   // a new route in "von:" or "nach:" empties the details of the old one
    Zuruecksetzen = 1U << 1, // "Felder zurrücksetzen"
    FremdeAngaben = 1U << 2, // a row loaded into the form: what belonged to the order the form held before
};

// One field of the order as the form has it: its control, what it holds, the name messages give it, the handlers
// that empty it, and where it lives in the record and in the controls' values. Exactly one pair of members is set,
// after the kind: text for Text and Zeit, datum for Datum, flag for Kaestchen and Wochentag (a running day is
// wochentag in Formularwerte::Verkehrstage).
struct Formularfeld {
    Steuerelement element;
    Feldart art;
    const char* name; // UTF-8, as the label says
    unsigned leeren;
    std::string Einlegung::*text = nullptr;
    std::string Formularwerte::*textwert = nullptr;
    COleDateTime Einlegung::*datum = nullptr;
    COleDateTime Formularwerte::*datumswert = nullptr;
    bool Einlegung::*flag = nullptr;
    bool Formularwerte::*flagwert = nullptr;
    std::size_t wochentag = 0; // Montag = 0 ... Sonntag = 6
};

namespace formularfeld {

inline constexpr Formularfeld Text(Steuerelement element, const char* name, unsigned leeren,
                                   std::string Einlegung::*text, std::string Formularwerte::*wert,
                                   Feldart art = Feldart::Text)
{
    Formularfeld f{element, art, name, leeren};
    f.text = text;
    f.textwert = wert;
    return f;
}

inline constexpr Formularfeld Datum(Steuerelement element, const char* name, COleDateTime Einlegung::*datum,
                                    COleDateTime Formularwerte::*wert)
{
    Formularfeld f{element, Feldart::Datum, name, NieGeleert};
    f.datum = datum;
    f.datumswert = wert;
    return f;
}

inline constexpr Formularfeld Tag(Steuerelement element, const char* name, bool Einlegung::*flag, std::size_t tag)
{
    Formularfeld f{element, Feldart::Wochentag, name, NieGeleert};
    f.flag = flag;
    f.wochentag = tag;
    return f;
}

inline constexpr Formularfeld Flag(Steuerelement element, const char* name, unsigned leeren, bool Einlegung::*flag,
                                   bool Formularwerte::*wert)
{
    Formularfeld f{element, Feldart::Kaestchen, name, leeren};
    f.flag = flag;
    f.flagwert = wert;
    return f;
}

} // namespace formularfeld

// The fields of the form, in the order in which messages name them and the save checks them. A new field is one row
// here, its members in Einlegung and Formularwerte, its id in Steuerelement and its control in FormularbereichView.
inline constexpr std::size_t Formularfeldzahl = 26;
const std::array<Formularfeld, Formularfeldzahl>& Formularfelder();

// The row of a control; nullptr for a control that is no field of the order.
const Formularfeld* FormularfeldVon(Steuerelement element);

// The record's value of a text field, a flag or a running day (the one member the kind names).
std::string& Textfeld(Einlegung& satz, const Formularfeld& feld);
const std::string& Textfeld(const Einlegung& satz, const Formularfeld& feld);
bool& Flagfeld(Einlegung& satz, const Formularfeld& feld);
bool& Flagfeld(Formularwerte& werte, const Formularfeld& feld);
bool Flagfeld(const Formularwerte& werte, const Formularfeld& feld);

// Empties every field of the record whose rows name the group (texts become empty, flags false).
void FelderLeeren(Einlegung& satz, Leergruppe gruppe);
