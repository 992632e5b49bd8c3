/*
 * Holds the on-demand train templates as rows of text cells while they are edited, and converts
 * between these rows and Einlegung records. Laden reads the file and sorts the rows,
 * ZelleUebernehmen and Loeschen change them in memory, and Speichern turns them back into records
 * and writes the whole file. Spalte fixes the place of each cell, and the heading table, both
 * conversions and the cell rules depend on it.
 */
#include "ondemand/Bedarfszugtabelle.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "form/Zeiteingabe.h"
#include "store/Aenderungsnachweis.h"

namespace {

// Unscoped and based on std::size_t so that the names index a row directly. Moving a column means
// changing the heading table in the same way.
enum Spalte : std::size_t {
    Zugnummer = 0,
    Auslegung = 1,
    Vom = 2,
    Bis = 3,
    Ankunft = 4,
    Abfahrt = 5,
    Von = 6,
    Nach = 7,
    Via = 8,
    Gleis = 9,
    Bemerkung = 10,
    Montag = 11, // Montag to Sonntag: 11 to 17
    // Directly after the seven day columns (11 + 7 = 18), where the loops up to Montag + 7 stop.
    V = 18,
    Laenge = 19,
    Fz = 20,
    Firma = 21,
    AuSend = 22,
    Richtungswechsel = 23,
};

struct Spaltenangabe {
    const char* ueberschrift; // UTF-8
    int breite;
};

// In the order of Spalte. A missing entry would still compile and leave a null heading with width
// 0.
const Spaltenangabe spalten[Bedarfszugspaltenzahl] = {
    {"Zugnummer", 70}, {"Auslegung", 70}, {"Vom", 70}, {"Bis", 70},   {"Ankunft", 50},   {"Abfahrt", 50},
    {"Von", 70},       {"Nach", 70},      {"Via", 40}, {"Gleis", 40}, {"Bemerkung", 70}, {"Mo", 30},
    {"Di", 30},        {"Mi", 30},        {"Do", 30},  {"Fr", 30},    {"Sa", 30},        {"So", 30},
    {"V", 30},         {"Länge", 50},     {"Fz", 50},  {"Firma", 60}, {"auSend", 50},    {"Richtungswechsel", 100},
};

// Cells written with this pattern are read back by COleDateTime::Parse, so it must stay a form
// that Parse accepts.
const char* const datumsMuster = "%d.%m.%Y";

// Weekday number (0 = Sonntag) of the day columns Mo to So.
int wochentagDerSpalte(std::size_t spalte)
{
    // Column 11 (Mo) gives 1, column 16 (Sa) gives 6, and column 17 (So) gives 7 % 7 = 0.
    return static_cast<int>((spalte - Montag + 1) % 7);
}

bool istFlagspalte(std::size_t spalte)
{
    return spalte == Auslegung || (spalte >= Montag && spalte < Montag + 7) || spalte == AuSend ||
           spalte == Richtungswechsel;
}

std::string flag(bool gesetzt)
{
    return gesetzt ? "x" : "";
}

// A cleaned time as the parser reads it: hours 0-23, two-digit minutes.
bool istUhrzeit(const std::string& zeit)
{
    // The fixed date only carries the time. Without the test for empty, a bare date would be
    // parsed.
    return !zeit.empty() && COleDateTime::Parse("01.01.2000 " + zeit).IstGueltig();
}

// The time cell's rule: two characters or fewer empty it, six or more keep the old text, else cleaned and checked.
std::string zeitZelle(const std::string& alt, const std::string& text)
{
    if (text.size() <= 2)
        return std::string();
    // Lengths 3 to 5 go on to the cleaning, so "12" empties the cell and "12:30:00" leaves it as
    // it was.
    if (text.size() >= 6)
        return alt;
    const std::string zeit = ZeitEingabeNormieren(text);
    return istUhrzeit(zeit) ? zeit : std::string();
}

} // namespace

std::string BedarfszugspaltenUeberschrift(std::size_t spalte)
{
    return spalte < Bedarfszugspaltenzahl ? L1(spalten[spalte].ueberschrift) : std::string();
}

int BedarfszugspaltenBreite(std::size_t spalte)
{
    return spalte < Bedarfszugspaltenzahl ? spalten[spalte].breite : 0;
}

// Run marks have no column, so a record that passes through a row loses them.
Bedarfszugzeile BedarfszugzeileAus(const Einlegung& e)
{
    Bedarfszugzeile z;
    z[Zugnummer] = e.Zugnummer;
    z[Auslegung] = flag(e.Auslegung);
    z[Vom] = e.Am.Format(datumsMuster);
    z[Bis] = e.Bis.Format(datumsMuster);
    z[Ankunft] = e.Ankunft;
    z[Abfahrt] = e.Abfahrt;
    z[Von] = e.Von;
    z[Nach] = e.Nach;
    z[Via] = e.Via;
    z[Gleis] = e.Gleis;
    z[Bemerkung] = e.Bemerkungen;
    for (std::size_t s = Montag; s < Montag + 7; ++s)
        z[s] = flag(e.Verkehrstag(wochentagDerSpalte(s)));
    z[V] = e.Geschwindigkeit;
    z[Laenge] = e.Laenge;
    z[Fz] = e.Fahrzeug;
    z[Firma] = e.Firma;
    z[AuSend] = flag(e.AuSend);
    z[Richtungswechsel] = flag(e.Richtungswechsel);
    return z;
}

Einlegung EinlegungAusBedarfszugzeile(const Bedarfszugzeile& z)
{
    Einlegung e;
    e.Zugnummer = z[Zugnummer];
    e.Auslegung = IstGesetzt(z[Auslegung]);
    // Cell edits let only valid dates in, so an invalid one here stems from the file.
    e.Am = COleDateTime::Parse(z[Vom]);
    e.Bis = COleDateTime::Parse(z[Bis]);
    e.Ankunft = z[Ankunft];
    e.Abfahrt = z[Abfahrt];
    e.Von = z[Von];
    e.Nach = z[Nach];
    e.Via = z[Via];
    e.Gleis = z[Gleis];
    e.Bemerkungen = z[Bemerkung];
    for (std::size_t s = Montag; s < Montag + 7; ++s)
        e.VerkehrstagFlag(wochentagDerSpalte(s)) = IstGesetzt(z[s]);
    e.Geschwindigkeit = z[V];
    e.Laenge = z[Laenge];
    e.Fahrzeug = z[Fz];
    e.Firma = z[Firma];
    e.AuSend = IstGesetzt(z[AuSend]);
    e.Richtungswechsel = IstGesetzt(z[Richtungswechsel]);
    return e;
}

// "4711a" gives 4711, "0815" gives 815 and "A12" gives 0.
unsigned long long ZugnummerWert(const std::string& zugnummer)
{
    constexpr unsigned long long groesster = std::numeric_limits<unsigned long long>::max();
    unsigned long long wert = 0;
    for (const char c : zugnummer) {
        if (c < '0' || c > '9')
            break;
        const unsigned ziffer = static_cast<unsigned>(c - '0');
        // Absurdly long numbers stay at the largest value instead of wrapping round.
        wert = wert > (groesster - ziffer) / 10 ? groesster : wert * 10 + ziffer;
    }
    return wert;
}

Bedarfszugtabelle::Bedarfszugtabelle(Umgebung& umgebung) : m_umgebung(umgebung)
{
    m_datei.pfad = umgebung.StellwerkPfad(Dateinamen::Bedarfszuege);
}

void Bedarfszugtabelle::Laden()
{
    m_datei = EditordateiLesen(m_umgebung.StellwerkPfad(Dateinamen::Bedarfszuege));
    m_zeilen.clear();
    // Sort values in step with m_zeilen: index i in both belongs to the same row.
    std::vector<unsigned long long> werte;
    std::size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(m_datei.inhalt, anfang, zeile)) {
        const Einlegung e = EinlegungAusZeile(std::string(zeile));
        if (e.Zugnummer.empty())
            break;
        // After the last row whose value is not greater: equal numbers keep their order in the file.
        const unsigned long long wert = ZugnummerWert(e.Zugnummer);
        // With values 5, 12, 12, 30, another 12 goes to index 3, behind its equals.
        const auto stelle = std::upper_bound(werte.begin(), werte.end(), wert);
        m_zeilen.insert(m_zeilen.begin() + (stelle - werte.begin()), BedarfszugzeileAus(e));
        // Must come after the row is inserted, as it invalidates stelle.
        werte.insert(stelle, wert);
    }
}

Zeichenbefund Bedarfszugtabelle::ZelleUebernehmen(std::size_t zeile, std::size_t spalte,
                                                  const std::optional<std::string>& utf8)
{
    if (!utf8 || zeile >= m_zeilen.size() || spalte >= Bedarfszugspaltenzahl)
        return {};
    // Checked before the conversion, so a refused text never reaches the cell.
    const Zeichenbefund befund = ZeichenPruefen(*utf8);
    if (!befund.speicherbar)
        return befund;
    const std::string text = Latin1AusUtf8(*utf8);
    std::string& zelle = m_zeilen[zeile][spalte];
    if (istFlagspalte(spalte)) {
        // Any character other than a space sets the flag, so even "0" gives "x".
        zelle = text.find_first_not_of(' ') == std::string::npos ? "" : "x";
    } else if (spalte == Vom || spalte == Bis) {
        const COleDateTime datum = COleDateTime::Parse(text);
        if (datum.IstGueltig())
            zelle = datum.Format(datumsMuster);
    } else if (spalte == Ankunft || spalte == Abfahrt) {
        zelle = zeitZelle(zelle, text);
    } else {
        // The rows are not sorted again after a changed train number; that happens only in Laden.
        zelle = text;
    }
    // Speaks only of the characters. A date or time may still have been turned down, so the cell
    // itself shows the outcome.
    return befund;
}

void Bedarfszugtabelle::Loeschen(std::size_t zeile)
{
    // Later rows move up by one, so their old indices no longer hold.
    if (zeile < m_zeilen.size())
        m_zeilen.erase(m_zeilen.begin() + static_cast<std::ptrdiff_t>(zeile));
}

bool Bedarfszugtabelle::Speichern()
{
    std::ostringstream inhalt;
    for (const Bedarfszugzeile& zeile : m_zeilen) {
        const Einlegung e = EinlegungAusBedarfszugzeile(zeile);
        // Laden stops at the first record without a train number, so writing one would hide all
        // rows after it.
        if (!e.Zugnummer.empty())
            EinlegungSchreiben(inhalt, e);
    }
    if (!EditordateiSchreiben(m_umgebung, m_datei, inhalt.str(), NachweisdateiBedarfszuege))
        return false;
    // From here on m_datei describes the file as just written, which the next Speichern starts
    // from. After a failure it keeps its former state.
    m_datei.vorhanden = true;
    m_datei.inhalt = inhalt.str();
    return true;
}
