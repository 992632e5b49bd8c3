#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/Nachweiseintrag.h"

class Umgebung;

// Taking back one event of the change record ("Rückgängig"). The undo is a change of its own: an event
// "rückgängig gemacht (Eintrag N)" whose removed lines are event N's added ones and the other way round, appended
// under the writer lock before the data file is replaced; nothing of the record is removed.
//
// What can be taken back: an event of a command that changed one data file with lines of its own: "gespeichert",
// "geändert", "gelöscht", "gefahren", "nicht gefahren", "Bedarfszug eingelegt", "Bedarfszüge bearbeitet",
// "zurückgelesen", and "rückgängig gemacht" itself (which brings the change back). Not: "Beginn", "außerhalb
// geändert" and "nicht ausgeführt" (no command's change), "ausgeschieden (Aufbewahrung)" (the retention period's, not
// the dispatcher's), a write broken off (it changed nothing), an event without lines.
//
// When: the data file holds each line the event removed or added exactly as often as right after the event (as
// multisets). A later change that touched those lines, by this or another writer or outside the program, refuses the
// undo and is named in the reason.

// A display text in UTF-8: it may hold "–" and "„", which ISO 8859-1 has not.
using Utf8 = std::string;

struct Rueckgaengigergebnis {
    std::uint64_t eintrag = 0; // the event "rückgängig gemacht" written; 0 when refused
    std::string grund;         // why it was refused, one German message (ISO 8859-1); empty when done
    explicit operator bool() const { return eintrag != 0; }
};

// Takes back event nr of the folder's record. Tells nobody itself: the refusal's reason is in the result.
Rueckgaengigergebnis Rueckgaengig(Umgebung& umgebung, std::uint64_t nr);

// Why the kind of event e cannot be taken back (ISO 8859-1), or nothing when it can (if the register allows).
std::optional<std::string> NichtRuecknehmbar(const Nachweiseintrag& e);

// The text of the command that takes e back: "Rückgängig: Löschen von 4711 (15.12.–17.12.)" (UTF-8). The days are
// those on which the order's lines differ before and after the event.
Utf8 RueckgaengigTextUtf8(const Nachweiseintrag& e);
// The same for event nr of the folder's record; nothing when it is not there.
std::optional<Utf8> RueckgaengigTextUtf8(const Umgebung& umgebung, std::uint64_t nr);
// The question asked once before the undo (ISO 8859-1, for a message box): the command's text, its dash as "-".
std::string RueckgaengigFrage(const Utf8& befehl);
