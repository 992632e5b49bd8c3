#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "daylist/Listenzeile.h"

// The index of the first row whose date cell holds the day ("%d.%m.%Y") and whose column 1 or 2 is the train number;
// nothing when there is none or the train number is empty.
std::optional<std::size_t> ZeileDesZuges(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& zugnummer);

// The row of the day ("%d.%m.%Y") that shows the Betra with this number ("Betra: " + number + " in Kraft"), or the
// day's row of all Betras when they are combined; nothing when there is none or the number is empty.
std::optional<std::size_t> ZeileDerBetra(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& nummer);
