#include "daylist/Verkehrstage.h"

bool VerkehrtAm(const Einlegung& eintrag, const COleDateTime& datum)
{
    return eintrag.Verkehrstag(datum.Wochentag());
}

bool VerkehrtZwischen(const Einlegung& eintrag, const COleDateTime& von, const COleDateTime& bis)
{
    // Seven consecutive days hold every weekday, so more are never needed.
    COleDateTime tag = von;
    for (int i = 0; i < 7 && tag <= bis; ++i, tag = tag + 1.0)
        if (VerkehrtAm(eintrag, tag))
            return true;
    return false;
}
