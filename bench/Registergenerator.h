#pragma once

#include <string>

#include "common/COleDateTime.h"

// The entries file of a busy signal box around `heute`, in the store's order (by Am): about 80 % one-day orders,
// 15 % for up to a month and 5 % for up to a year, ending no earlier than the retention period of 34 days allows;
// every kind of order, times before and after midnight, run marks on past days. The same seed gives the same file.
std::string RegisterErzeugen(const COleDateTime& heute, int anzahl, unsigned saat = 4711);

// The on-demand trains file of such a signal box: `anzahl` templates for the timetable year around `heute`, most of
// them Monday to Friday, with times, route and remarks; train numbers from 60000 up, so they do not collide with
// the register's own. Bedarfszug is set, as the first save of a new template writes it.
std::string BedarfszuegeErzeugen(const COleDateTime& heute, int anzahl, unsigned saat = 815);
