#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/COleDateTime.h"
#include "store/Dienstuebergabe.h"
#include "store/Verlauf.h"

class Umgebung;
struct Einlegung;

// "Änderungen seit Dienstbeginn": the record's events of a shift or a span, grouped by order, and the day list's
// mark of the orders changed since the current shift began.

// One order's changes, newest first.
struct Auftragsaenderungen {
    std::string zugnummer; // ISO 8859-1
    std::vector<Verlaufszeile> zeilen;
};

struct Dienstaenderungen {
    // The handover the list begins after: the one before the current shift's, so that right after taking over the
    // previous shift's changes show, and later this shift's too. Nothing: the record has fewer than two handovers
    // and the list begins with the record (or it is a chosen span).
    std::optional<Dienstuebergabe> ab;
    std::vector<Auftragsaenderungen> auftraege; // the order changed last first
};

// The events grouped by order (an event of several orders in each); handovers and events without lines give none.
std::vector<Auftragsaenderungen> NachAuftraegen(const std::vector<Nachweiseintrag>& ereignisse);

// From the record's bytes: the changes since the previous handover, or of the events whose time lies in von..bis
// (whole days: bis counts to its end).
Dienstaenderungen AenderungenSeitDienstbeginn(std::string_view nachweis);
Dienstaenderungen AenderungenZwischen(std::string_view nachweis, const COleDateTime& von, const COleDateTime& bis);

// The same from the folder's record; nothing when it cannot be read (a missing record has no changes).
std::optional<Dienstaenderungen> AenderungenSeitDienstbeginnLesen(const Umgebung& umgebung);
std::optional<Dienstaenderungen> AenderungenZwischenLesen(const Umgebung& umgebung, const COleDateTime& von,
                                                          const COleDateTime& bis);

// The entries of the register changed since the current shift began (the record's last handover), for the day
// list's mark. Kept between list rebuilds: each update reads only what the record gained since the last one.
// Without a handover nothing is marked. A purge and the record's beginning are no change of the dispatcher's.
class Dienstmarken {
public:
    void Aktualisieren(const Umgebung& umgebung);
    // Whether the record's entry (train number, and times in brackets or not, as the store tells entries apart)
    // was changed since the shift began.
    bool Geaendert(const Einlegung& e) const;
    // Whether any entry of the train number was: for a row of the day list, which names its train number only.
    bool ZugGeaendert(const std::string& zugnummer) const;
    // The current shift's handover; nothing without one.
    const std::optional<Dienstuebergabe>& Dienst() const { return m_dienst; }

private:
    void vonVorn(const std::string& inhalt);
    void aufnehmen(const std::vector<Nachweiseintrag>& ereignisse);

    std::unordered_set<std::string> m_eintraege;
    std::unordered_set<std::string> m_zuege;
    std::optional<Dienstuebergabe> m_dienst;
    std::uint64_t m_gelesen = 0;     // the record's bytes taken in, up to the end of its last sound event
    std::string m_letzteSiegelzeile; // the seal line that ends them, with CR LF
};
