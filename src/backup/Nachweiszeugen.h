#pragma once

#include <vector>

#include "store/Nachweispruefung.h"

// The witnesses of the record of changes outside its file, checked with it (NachweisPruefen): whoever rewrote the
// record and its seals would have to rewrite these as well.

// The copy on the second backup folder, when the folder is set and reachable: it must be the record or a beginning
// of it. A copy that holds more than the record, or other bytes, is a finding.
class Zweitkopiezeuge : public Nachweiszeuge {
public:
    void Pruefen(const Umgebung& umgebung, const Nachweiskette& kette,
                 std::vector<Nachweisbefund>& befunde) const override;
    // Only when there is a copy to compare.
    bool BrauchtBytes(const Umgebung& umgebung) const override;
};

// The archived day sheets of the signal box in the program folder: each names in its metadata the last event of
// the record when it was made, and the record must hold that event with that chain value (or, after a new record
// was begun, a kept damaged record of the folder). A sheet made before the record existed names none.
class Tagesblattzeuge : public Nachweiszeuge {
public:
    void Pruefen(const Umgebung& umgebung, const Nachweiskette& kette,
                 std::vector<Nachweisbefund>& befunde) const override;
    bool BrauchtBytes(const Umgebung&) const override { return false; }
};

// Both, as the window's start and the companion's verify hand them to the check.
struct Nachweiszeugen {
    Zweitkopiezeuge zweitkopie;
    Tagesblattzeuge tagesblaetter;
    std::vector<const Nachweiszeuge*> Alle() const { return {&zweitkopie, &tagesblaetter}; }
};

// The damaged records kept in the program folder (BeschaedigtName), in name order, that is by the time they were
// kept.
std::vector<std::filesystem::path> BeschaedigteNachweise(const Umgebung& umgebung);
