// Reads arbitrary bytes as the configuration file and writes it back.
#include <cstdint>

#include "FuzzHilfen.h"
#include "common/Umgebung.h"
#include "config/Konfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FesteUhr uhr(COleDateTime::Datum(2026, 12, 15, 9, 0));
    StilleMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(Arbeitsordner(), uhr, meldungen, laufwerke);
    DateiSchreiben(umgebung.Pfad("Tagesweiser.cfg"), daten, groesse);
    KonfigurationLesen(umgebung);
    // This has to be a copy, because the second read below works on the same umgebung.
    const Einstellungen gelesen = umgebung.einstellungen;
    KonfigurationSchreiben(umgebung);
    KonfigurationLesen(umgebung);
    // Aufbewahrung must survive writing and reading again; the trap stops the process, so the
    // fuzzer reports the input as a crash.
    if (umgebung.einstellungen.Aufbewahrung != gelesen.Aufbewahrung)
        __builtin_trap();
    return 0;
}
