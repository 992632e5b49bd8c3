#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "store/Nachweisbefund.h"
#include "store/Nachweiseintrag.h"

class Umgebung;

// The check of the change record, one function for the window's start and the companion.

// What a check saw, handed to the further witnesses: the record's bytes and its chain.
struct Nachweiskette {
    std::string inhalt; // the record's bytes as checked; empty when no witness asked for them (BrauchtBytes)
    using Glied = Kettenglied;
    std::vector<Glied> glieder; // every sound event's number and chain value, in order
    std::string ausserhalbZeit; // the time of the last sound event "außerhalb geändert"; empty for none
};

// A further check beside the record's own: the copy on the second backup folder, the archived day sheets. It adds
// its findings (art Zeuge, fehler when it does not hold) and may not change the folder.
class Nachweiszeuge {
public:
    virtual ~Nachweiszeuge() = default;
    virtual void Pruefen(const Umgebung& umgebung, const Nachweiskette& kette,
                         std::vector<Nachweisbefund>& befunde) const = 0;
    // Whether it needs kette.inhalt. Without, the check reads the record piece by piece and never holds it whole.
    virtual bool BrauchtBytes(const Umgebung&) const { return true; }
};

enum class Pruefart {
    // verify: reports; records only what brings the record in step with the files (außerhalb geändert, not
    // carried out, a write broken off, Beginn), never moves a damaged record.
    Pruefen,
    // the window's start and the companion's writing commands: as Pruefen, and a damaged record is kept under a
    // name of its own and a new record begun, so that the changes can be recorded again.
    Abgleichen,
};

struct Nachweispruefung {
    std::vector<Nachweisbefund> befunde;
    std::uint64_t geprueft = 0; // events checked
    bool InOrdnung() const;     // no finding with fehler
};

// Checks under the writer lock: the chain whole, each data file as the last event says (recording a difference),
// then every witness. Never throws; a record that cannot be read is a finding.
Nachweispruefung NachweisPruefen(Umgebung& umgebung, Pruefart art,
                                 const std::vector<const Nachweiszeuge*>& zeugen = {});

// The name a damaged record is kept under: <S>Aenderungsnachweis_beschaedigt_<yyyy-mm-dd_hh-mm-ss>.dat.
std::string BeschaedigtName(const Umgebung& umgebung);
