/*
 * Converts an order between its struct and one line of fields separated by '#', and reads and
 * writes such lines on streams. EinlegungAusZeile and EinlegungZeile go through the fields in the
 * same order, and that order is the file format: a field moved in one must move in the other.
 * Flags are written as words but read as set whenever the field is not empty.
 */
#include "store/Einlegung.h"

#include <algorithm>

namespace {

const char* const datumsMuster = "%d.%m.%Y";

std::string flagWort(bool gesetzt, const char* wort)
{
    return gesetzt ? wort : "";
}

} // namespace

bool Einlegung::Verkehrstag(int wochentag) const
{
    switch (wochentag) {
    case 0: return Sonntag;
    case 1: return Montag;
    case 2: return Dienstag;
    case 3: return Mittwoch;
    case 4: return Donnerstag;
    case 5: return Freitag;
    case 6: return Samstag;
    default: return false;
    }
}

bool& Einlegung::VerkehrstagFlag(int wochentag)
{
    bool* const flags[] = {&Sonntag, &Montag, &Dienstag, &Mittwoch, &Donnerstag, &Freitag, &Samstag};
    // The double remainder brings negative numbers into 0 to 6 as well: -1 gives 6 (Samstag) and 7
    // gives 0 (Sonntag). Unlike Verkehrstag, any number therefore reaches a flag.
    return *flags[((wochentag % 7) + 7) % 7];
}

// The fields are listed by hand, so a new stored field must be added here too, or records
// differing only in it count as equal.
bool Einlegung::operator==(const Einlegung& b) const
{
    auto gleichesDatum = [](const COleDateTime& x, const COleDateTime& y) {
        return x.GetStatus() == y.GetStatus() && x.Tage() == y.Tage();
    };
    return gleichesDatum(Bis, b.Bis) && gleichesDatum(Am, b.Am) && Ankunft == b.Ankunft && Abfahrt == b.Abfahrt &&
           Zugnummer == b.Zugnummer && Auslegung == b.Auslegung && Bedarfszug == b.Bedarfszug && Betra == b.Betra &&
           Montag == b.Montag && Dienstag == b.Dienstag && Mittwoch == b.Mittwoch && Donnerstag == b.Donnerstag &&
           Freitag == b.Freitag && Samstag == b.Samstag && Sonntag == b.Sonntag &&
           Geschwindigkeit == b.Geschwindigkeit && Bemerkungen == b.Bemerkungen && Firma == b.Firma && Von == b.Von &&
           Nach == b.Nach && Via == b.Via && Gleis == b.Gleis && Richtungswechsel == b.Richtungswechsel &&
           AuSend == b.AuSend && Fahrzeug == b.Fahrzeug && Laenge == b.Laenge && Gefahren == b.Gefahren;
}

Einlegung EinlegungAusZeile(const std::string& zeile)
{
    // Fields are cut off from the front one by one; once the separators run out every further field is empty
    // and the unsplit tail ends up in Gefahren.
    size_t pos = 0;
    bool getrennt = true;
    auto feld = [&]() -> std::string {
        if (!getrennt)
            return std::string();
        const size_t p = zeile.find('#', pos);
        // pos stays where it is, which leaves the tail for Gefahren. "4711#x" gives the Zugnummer
        // "4711", empty fields after it and "x" as Gefahren.
        if (p == std::string::npos) {
            getrennt = false;
            return std::string();
        }
        std::string f = zeile.substr(pos, p - pos);
        pos = p + 1;
        return f;
    };
    auto flag = [&]() { return IstGesetzt(feld()); };

    Einlegung e;
    // Each call of feld or flag moves pos on, so the order of these statements decides which field
    // gets which text.
    e.Zugnummer = feld();
    e.Am = COleDateTime::Parse(feld());
    e.Bis = COleDateTime::Parse(feld());
    e.Ankunft = feld();
    e.Abfahrt = feld();
    e.Von = feld();
    e.Nach = feld();
    e.Via = feld();
    e.Gleis = feld();
    e.Auslegung = flag();
    e.Bedarfszug = flag();
    e.Betra = flag();
    e.Montag = flag();
    e.Dienstag = flag();
    e.Mittwoch = flag();
    e.Donnerstag = flag();
    e.Freitag = flag();
    e.Samstag = flag();
    e.Sonntag = flag();
    e.Geschwindigkeit = feld();
    e.Bemerkungen = feld();
    e.Firma = feld();
    e.Richtungswechsel = flag();
    e.AuSend = flag();
    e.Fahrzeug = feld();
    e.Laenge = feld();
    // Takes everything left, including any further '#'.
    e.Gefahren = zeile.substr(pos);
    return e;
}

bool ZeileGekuerzt(std::string_view zeile)
{
    // The 26 separators end the fields before Gefahren, which has none of its own. A line with 26
    // is complete even if Gefahren is empty; one with 25 is cut short.
    return !zeile.empty() && std::count(zeile.begin(), zeile.end(), '#') < 26;
}

std::string EinlegungZeile(const Einlegung& e)
{
    std::string z;
    z.reserve(96 + e.Gefahren.size() + e.Bemerkungen.size());
    // Nothing is escaped: a '#' inside a text would shift all fields behind it on reading, so the
    // texts before Gefahren must not contain one.
    auto feld = [&z](const std::string& f) {
        z += f;
        z += '#';
    };
    feld(e.Zugnummer);
    feld(e.Am.Format(datumsMuster));
    feld(e.Bis.Format(datumsMuster));
    feld(e.Ankunft);
    feld(e.Abfahrt);
    feld(e.Von);
    feld(e.Nach);
    feld(e.Via);
    feld(e.Gleis);
    feld(flagWort(e.Auslegung, "Auslegung"));
    feld(flagWort(e.Bedarfszug, "Bedarfszug"));
    feld(flagWort(e.Betra, "Betra"));
    feld(flagWort(e.Montag, "Montag"));
    feld(flagWort(e.Dienstag, "Dienstag"));
    feld(flagWort(e.Mittwoch, "Mittwoch"));
    feld(flagWort(e.Donnerstag, "Donnerstag"));
    feld(flagWort(e.Freitag, "Freitag"));
    feld(flagWort(e.Samstag, "Samstag"));
    feld(flagWort(e.Sonntag, "Sonntag"));
    feld(e.Geschwindigkeit);
    feld(e.Bemerkungen);
    feld(e.Firma);
    feld(flagWort(e.Richtungswechsel, "Richtungswechsel"));
    feld(flagWort(e.AuSend, "auSend"));
    feld(e.Fahrzeug);
    feld(e.Laenge);
    // No separator follows the last field, which keeps the count at the 26 that ZeileGekuerzt
    // expects.
    z += e.Gefahren;
    return z;
}

bool ZeileLesen(std::istream& datei, std::string& zeile)
{
    if (!std::getline(datei, zeile))
        return false;
    // getline removes only the LF. A CR left standing would become part of Gefahren, the last
    // field.
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return true;
}

Einlegung EinlegungLesen(std::istream& datei)
{
    std::string zeile;
    if (!ZeileLesen(datei, zeile))
        return Einlegung();
    return EinlegungAusZeile(zeile);
}

bool EinlegungSchreiben(std::ostream& datei, const Einlegung& e)
{
    datei << EinlegungZeile(e) << "\r\n";
    // The stream's state also covers failures of earlier writes. Because output is buffered, true
    // does not yet mean that the line has reached the disk.
    return static_cast<bool>(datei);
}
