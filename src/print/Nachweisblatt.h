#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "common/Sha256.h"
#include "print/Drucker.h"
#include "print/Tagesblattdruck.h"
#include "store/Nachweiseintrag.h"

class Umgebung;

// The change record on paper ("Änderungsnachweis drucken…"): the events of a period on A4 pages for the signal box's
// paper file. Every page has the heading (signal box, period, printed at, the record's last event and chain value at
// printing, page n of m); each event reads as number, time, who, kind and file (ISO 8859-1), then what it changed
// (UTF-8). An event that
// does not fit the rest of a page begins on the next; one longer than a page goes on, its heading repeated.

// What is printed: taken from the record at one moment.
struct Nachweisauszug {
    std::string stellwerk; // ISO 8859-1
    COleDateTime von, bis; // the period's first and last day
    COleDateTime gedruckt;
    std::uint64_t nr = 0;          // the record's last sound event at printing; 0 for an empty record
    Sha256Wert kette{};            // its chain value
    std::uint64_t ersterFehler = 0; // the record does not hold from this event on (0: it holds)
    std::vector<Nachweiseintrag> eintraege; // the events of the period
};

// The events whose time falls on a day from von to bis (both at midnight), with the record's state now. Nothing when
// the record cannot be read.
std::optional<Nachweisauszug> NachweisauszugLesen(const Umgebung& umgebung, const COleDateTime& von,
                                                  const COleDateTime& bis);

// How an event's changes read on paper: lines of text in UTF-8 (the history's "→" and "–"), the printer breaks the
// long ones.
using Eintragsdarstellung = std::function<std::vector<std::string>(const Nachweiseintrag&)>;
// What the event did to each order it touched, field by field as its history tells it, each text after its train
// number: "4711: Abfahrt: 12:05 → 12:15". The default on paper.
std::vector<std::string> Feldtexte(const Nachweiseintrag& e);
// "- " and "+ " with each removed and added record line, as the record holds them.
std::vector<std::string> Nachweiszeilen(const Nachweiseintrag& e);

// Prints the pages on the printer (document name "Änderungsnachweis").
Druckergebnis NachweisDrucken(Drucker& drucker, const Nachweisauszug& auszug,
                              const Eintragsdarstellung& darstellung = Feldtexte);
