#include <benchmark/benchmark.h>

#include "Benchordner.h"
#include "daylist/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"

namespace {

// The rebuild of the list for today with yesterday's open trains, as every change of data or option runs it.
void TageslisteEinTag(benchmark::State& state)
{
    Benchordner ordner;
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, sicherung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.TagGeaendert();
    for (auto _ : state) {
        auswahl.TageslisteAufbauen();
        benchmark::DoNotOptimize(auswahl.Zeilen().data());
    }
    state.counters["Zeilen"] = static_cast<double>(auswahl.Zeilen().size());
}
BENCHMARK(TageslisteEinTag)->Unit(benchmark::kMillisecond);

// The rebuild with "Vorschau =" on and 365 preview days.
void TageslisteVorschau365(benchmark::State& state)
{
    Benchordner ordner;
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, sicherung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.zustand.vorschau = true;
    auswahl.VorschauGeklickt();
    for (auto _ : state) {
        auswahl.TageslisteAufbauen();
        benchmark::DoNotOptimize(auswahl.Zeilen().data());
    }
    state.counters["Zeilen"] = static_cast<double>(auswahl.Zeilen().size());
}
BENCHMARK(TageslisteVorschau365)->Unit(benchmark::kMillisecond);

} // namespace
