#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Nachweiseintrag.h"

class Umgebung;

// An order's history as the change record tells it: each event of its train number with who, what kind and what
// changed field by field in German. The window only shows these rows; the record's own lines stay ISO 8859-1.

// A display text in UTF-8 (it holds "→" and "–", which ISO 8859-1 has not).
using Utf8 = std::string;

struct Verlaufszeile {
    std::uint64_t eintrag = 0;     // the event's number in the record
    std::string zugnummer;         // the order's train number (ISO 8859-1)
    Utf8 zeit;                     // "15.12.2026 05:40:12"
    Utf8 wer;                      // the Namenszeichen, else "computer / user"
    Utf8 vorgang;                  // the kind of change ("geändert", "außerhalb des Tagesweisers geändert" ...)
    std::vector<Utf8> aenderungen; // field by field: "Abfahrt: 12:05 → 12:15", "Tage 17.12.–18.12. herausgenommen"
};

// What event e did to the order of train number zug (its lines of other trains left out).
Verlaufszeile VerlaufszeileVon(const Nachweiseintrag& e, std::string_view zug);

// The history of train number zug from the record's bytes: every event touching it, newest first.
std::vector<Verlaufszeile> Verlauf(std::string_view nachweis, std::string_view zug);

// The same from the folder's record; nothing when it cannot be read (a missing record has no history: empty).
std::optional<std::vector<Verlaufszeile>> VerlaufLesen(const Umgebung& umgebung, const std::string& zug);

// The train numbers whose record lines an event removed or added, each once, in the order they first appear.
std::vector<std::string> ZugnummernVon(const Nachweiseintrag& e);
