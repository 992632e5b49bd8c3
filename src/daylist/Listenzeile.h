#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/COleDateTime.h"

inline constexpr int Spaltenzahl = 19;

enum Spalte : int {
    SpalteFahrzeug = 0,
    SpalteVerkehrt = 1,
    SpalteFaelltAus = 2,
    SpalteAn = 3,
    SpalteAb = 4,
    SpalteVon = 5,
    SpalteNach = 6,
    SpalteGleis = 7,
    SpalteVia = 8,
    SpalteKopf = 9,
    SpalteAuSend = 10,
    SpalteZustand = 11,
    SpalteBemerkungen = 12,
    SpalteDatum = 18,
};

enum class Zeilenart : std::uint8_t {
    Zug,       // a train of an order
    Betra,     // a Betra in force, or with "Betren zusammenfassen" the day's count of them
    Tageskopf, // the day heading: weekday and date in the remarks
};

// One row of the day list: the 19 text cells (ISO 8859-1) the list shows and the companion prints, the hidden state
// column 11 and date column 18 included, and beside them what the row means. Whatever acts on a row (drawing,
// marking run, loading into the form, printing) reads the typed fields; the cells are only shown.
struct Listenzeile {
    std::array<std::string, Spaltenzahl> zellen;
    Zeilenart art = Zeilenart::Zug;
    bool gefahren = false;        // a train marked as run on its day ("gefahren" in column 11)
    bool kopf = false;            // the train changes direction ("kopf" in column 9)
    bool auSend = false;          // the train is an auSend ("auSend!" in column 10)
    bool auSendInSpalte2 = false; // the auSend mark stands in column 2 as well
    bool uebertragen = false;     // the train of the day before that departs after midnight (arrival in brackets)
    int betren = 0;               // a combined Betra row: the day's count; 0 for every other row
    bool geaendert = false;       // a train whose order was changed since the current shift began (not printed)
    // The number the row names and loads into the form: the train number of a train, the number of a single Betra.
    // A heading and a combined Betra row name no order: theirs is the middle of the remarks text without its first 7
    // and last 9 characters, as for a Betra, which matches no entry.
    std::string zugnummer;
    // The row's day (column 18); invalid for a day heading.
    COleDateTime tag{0.0, COleDateTime::invalid};

    std::string& operator[](std::size_t spalte) { return zellen[spalte]; }
    const std::string& operator[](std::size_t spalte) const { return zellen[spalte]; }
    static constexpr std::size_t size() { return Spaltenzahl; }
    auto begin() const { return zellen.begin(); }
    auto end() const { return zellen.end(); }
};

// The same cells and the same meaning.
inline bool operator==(const Listenzeile& a, const Listenzeile& b)
{
    return a.art == b.art && a.gefahren == b.gefahren && a.kopf == b.kopf && a.auSend == b.auSend &&
           a.auSendInSpalte2 == b.auSendInSpalte2 && a.uebertragen == b.uebertragen && a.betren == b.betren &&
           a.geaendert == b.geaendert &&
           a.tag.GetStatus() == b.tag.GetStatus() && a.tag.Tage() == b.tag.Tage() && a.zugnummer == b.zugnummer &&
           a.zellen == b.zellen;
}
inline bool operator!=(const Listenzeile& a, const Listenzeile& b)
{
    return !(a == b);
}
