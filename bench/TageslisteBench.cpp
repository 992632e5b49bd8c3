#include <benchmark/benchmark.h>

#include "Benchordner.h"
#include "daylist/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"

namespace {

// Rebuilds the list for today with yesterday's open trains, as every change of data or option runs it; with the
// preview on, for "Vorschau =" and 365 preview days.
void tageslisteMessen(benchmark::State& state, bool vorschau)
{
    Benchordner ordner;
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, sicherung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.zustand.vorschau = vorschau;
    if (vorschau)
        auswahl.VorschauGeklickt();
    else
        auswahl.TagGeaendert();
    for (auto _ : state) {
        auswahl.TageslisteAufbauen();
        benchmark::DoNotOptimize(auswahl.Zeilen().data());
    }
    state.counters["Zeilen"] = static_cast<double>(auswahl.Zeilen().size());
}

void TageslisteEinTag(benchmark::State& state)
{
    tageslisteMessen(state, false);
}
BENCHMARK(TageslisteEinTag)->Unit(benchmark::kMillisecond);

void TageslisteVorschau365(benchmark::State& state)
{
    tageslisteMessen(state, true);
}
BENCHMARK(TageslisteVorschau365)->Unit(benchmark::kMillisecond);

} // namespace
