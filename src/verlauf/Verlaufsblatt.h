#pragma once

#include <string>
#include <vector>

#include "print/Drucker.h"
#include "print/Tagesblattdruck.h"
#include "store/Verlauf.h"

// An order's history or the changes of a shift on A4 pages: a title and heading lines on every page (with page n of
// m), then the sections (one per order, each with its title) and in each its events, every event as its time, who
// and kind in bold and what it changed below, broken to the page's width. An event that does not fit the rest of a
// page begins on the next when it fits a page. The event's texts are printed in UTF-8 as they are ("→", "–"); the page
// layout is the printed record's (print/Seitensatz.h).

struct Verlaufsabschnitt {
    std::string titel; // ISO 8859-1; empty: no title line (a single order's history)
    std::vector<Verlaufszeile> zeilen;
};

struct Verlaufsdruck {
    std::string titel;                   // ISO 8859-1, also the document's name
    std::vector<std::string> kopfzeilen; // ISO 8859-1, below the title on every page
    std::vector<Verlaufsabschnitt> abschnitte;
};

// The heading line of an event: "15.12.2026 12:14:24   MM   geändert" (UTF-8, as the history's texts).
Utf8 Ereigniskopf(const Verlaufszeile& z);

Druckergebnis VerlaufDrucken(Drucker& drucker, const Verlaufsdruck& druck);
