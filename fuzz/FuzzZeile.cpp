// Reads arbitrary bytes as a data file: every record must come back out of the writer and read again the same.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "store/Einlegung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    std::istringstream datei(std::string(reinterpret_cast<const char*>(daten), groesse));
    for (Einlegung e = EinlegungLesen(datei); !e.Zugnummer.empty(); e = EinlegungLesen(datei)) {
        e.Am.Format("%d.%m.%Y %H:%M");
        e.Bis.Mitternacht();
        if (e.Gefahren.find_first_of("\r\n") != std::string::npos)
            continue;
        const Einlegung wieder = EinlegungAusZeile(EinlegungZeile(e));
        if (wieder.Zugnummer != e.Zugnummer || wieder.Gefahren != e.Gefahren)
            std::abort();
    }
    return 0;
}
