/*
 * Holds the table that describes each field of the order once, and the functions that read or
 * write a field through its row. A row carries pointers to members, so the same loop can work on a
 * record or on the values of the controls without naming fields. The accessors do not check the
 * kind of a row; callers pick rows by art or by a member that is not null.
 */
#include "form/Formularfelder.h"

namespace {

using namespace formularfeld;
using E = Einlegung;
using W = Formularwerte;
using S = Steuerelement;

// All three bits, 1 | 2 | 4 = 7: a field with this mask is emptied by each of the handlers.
constexpr unsigned Strecke = NeueStrecke | Zuruecksetzen | FremdeAngaben;

// 12 texts, 2 dates, 7 running days and 5 flags make the 26 of Formularfeldzahl. A row too many
// does not build, but a missing one does and leaves an empty row with a null name at the end.
const std::array<Formularfeld, Formularfeldzahl> felder = {{
    Text(S::Zugnummer, "Zugnummer", Zuruecksetzen, &E::Zugnummer, &W::Zugnummer),
    Text(S::Von, "von", Zuruecksetzen | FremdeAngaben, &E::Von, &W::Von),
    Text(S::Nach, "nach", Zuruecksetzen | FremdeAngaben, &E::Nach, &W::Nach),
    // "Felder zurrücksetzen" leaves the via station.
    Text(S::Via, "Via", NeueStrecke | FremdeAngaben, &E::Via, &W::Via),
    Text(S::Ankunft, "Ankunft", NeueStrecke | Zuruecksetzen, &E::Ankunft, &W::Ankunft, Feldart::Zeit),
    Text(S::Abfahrt, "Abfahrt", NeueStrecke | Zuruecksetzen, &E::Abfahrt, &W::Abfahrt, Feldart::Zeit),
    Text(S::Gleis, "Gleis", Strecke, &E::Gleis, &W::Gleis),
    Text(S::Geschwindigkeit, "Geschwindigkeit", Strecke, &E::Geschwindigkeit, &W::Geschwindigkeit),
    Text(S::Laenge, "Länge", Strecke, &E::Laenge, &W::Laenge),
    Text(S::Fahrzeug, "Fz/Zuggattung", Strecke, &E::Fahrzeug, &W::Fahrzeug),
    Text(S::Bemerkungen, "Bemerkungen", Strecke, &E::Bemerkungen, &W::Bemerkungen),
    Text(S::Firma, "Firma", Strecke, &E::Firma, &W::Firma),
    Datum(S::Am, "am", &E::Am, &W::Am),
    Datum(S::Bis, "bis", &E::Bis, &W::Bis),
    Tag(S::Montag, "Montag", &E::Montag, 0),
    Tag(S::Dienstag, "Dienstag", &E::Dienstag, 1),
    Tag(S::Mittwoch, "Mittwoch", &E::Mittwoch, 2),
    Tag(S::Donnerstag, "Donnerstag", &E::Donnerstag, 3),
    Tag(S::Freitag, "Freitag", &E::Freitag, 4),
    Tag(S::Samstag, "Samstag", &E::Samstag, 5),
    Tag(S::Sonntag, "Sonntag", &E::Sonntag, 6),
    Flag(S::Auslegung, "Auslegung", Strecke, &E::Auslegung, &W::Auslegung),
    // A new route leaves Betra and Bedarfszug.
    Flag(S::Betra, "Betra", Zuruecksetzen | FremdeAngaben, &E::Betra, &W::Betra),
    Flag(S::AuSend, "AuSend", Strecke, &E::AuSend, &W::AuSend),
    Flag(S::Bedarfszug, "Bedarfszug", Zuruecksetzen | FremdeAngaben, &E::Bedarfszug, &W::Bedarfszug),
    Flag(S::Richtungswechsel, "Richtungswechsel", Strecke, &E::Richtungswechsel, &W::Richtungswechsel),
}};

} // namespace

const std::array<Formularfeld, Formularfeldzahl>& Formularfelder()
{
    return felder;
}

// The pointer leads into the static table and stays valid. Buttons such as speichern have no row,
// so callers must expect nullptr.
const Formularfeld* FormularfeldVon(Steuerelement element)
{
    for (const Formularfeld& feld : felder)
        if (feld.element == element)
            return &feld;
    return nullptr;
}

// Only for rows of kind Text or Zeit; for others the member pointer is null and must not be used.
std::string& Textfeld(Einlegung& satz, const Formularfeld& feld)
{
    return satz.*feld.text;
}

const std::string& Textfeld(const Einlegung& satz, const Formularfeld& feld)
{
    return satz.*feld.text;
}

bool& Flagfeld(Einlegung& satz, const Formularfeld& feld)
{
    return satz.*feld.flag;
}

// The controls' values keep the running days in an array, where flagwert is null: Mittwoch has
// wochentag 2 and gives Verkehrstage[2].
bool& Flagfeld(Formularwerte& werte, const Formularfeld& feld)
{
    return feld.art == Feldart::Wochentag ? werte.Verkehrstage[feld.wochentag] : werte.*feld.flagwert;
}

bool Flagfeld(const Formularwerte& werte, const Formularfeld& feld)
{
    return feld.art == Feldart::Wochentag ? werte.Verkehrstage[feld.wochentag] : werte.*feld.flagwert;
}

void FelderLeeren(Einlegung& satz, Leergruppe gruppe)
{
    for (const Formularfeld& feld : felder) {
        // Betra has 2 | 4 = 6, so NeueStrecke (1) gives 0 and skips it, while Auslegung with 7
        // gives 1 and is emptied.
        if ((feld.leeren & gruppe) == 0)
            continue;
        // Dates have neither member and would pass through unchanged.
        if (feld.text != nullptr)
            Textfeld(satz, feld).clear();
        else if (feld.flag != nullptr)
            Flagfeld(satz, feld) = false;
    }
}
