#pragma once

#include "common/COleDateTime.h"
#include "store/Einlegung.h"

// True when the weekday of the date is one of the entry's running days; an invalid date matches none.
bool VerkehrtAm(const Einlegung& eintrag, const COleDateTime& datum);

// True when at least one of the days von, von + 1, ... that are at most bis is a running day of the entry;
// false when von is after bis.
bool VerkehrtZwischen(const Einlegung& eintrag, const COleDateTime& von, const COleDateTime& bis);
