#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/COleDateTime.h"
#include "store/Nachweiseintrag.h"

// Single events picked out of the change record's bytes without reading it whole: an order's history and a shift's
// changes need a few events of a long record. Every event handed out holds against the seal line before it (its own
// link of the chain); the whole chain is the check's (NachweisPruefen, at the window's start and in `verify`).

// The sound event whose text begins at byte `anfang` (the first byte, or the one after a seal line); `ende` is
// where the next one begins. False when no sound event begins there.
bool EreignisBei(std::string_view nachweis, std::size_t anfang, Nachweiseintrag& e, std::size_t& ende);

// The events with a removed or added record line of train number `zug`, oldest first.
std::vector<Nachweiseintrag> EreignisseDesZuges(std::string_view nachweis, std::string_view zug);

// Every sound event from the one beginning at byte `ab` to the last, oldest first (stops at a damage); `ende`: where
// the last one handed out ends (ab for none).
std::vector<Nachweiseintrag> EreignisseAb(std::string_view nachweis, std::size_t ab, std::size_t* ende = nullptr);

// Where the last sound event whose Vorgang begins with `vorgang` begins, looking only before byte `vor`;
// npos for none.
std::size_t LetztesEreignis(std::string_view nachweis, std::string_view vorgang,
                            std::size_t vor = std::string_view::npos);

// Where the first event of the record's end whose time is not before `von` begins (events are in time order; a
// clock set back may leave older ones after it, which the caller filters). The end of the bytes for none.
std::size_t ErstesEreignisSeit(std::string_view nachweis, const COleDateTime& von);

// The time of an event as a date-time value ("DD.MM.YYYY HH:MM:SS"); invalid when it does not read.
COleDateTime Ereigniszeit(const Nachweiseintrag& e);
