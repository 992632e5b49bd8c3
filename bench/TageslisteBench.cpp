#include <filesystem>

#include <benchmark/benchmark.h>

#include "Benchordner.h"
#include "backup/Datensicherung.h"
#include "common/Dateiauswahl.h"
#include "config/Fahrplanperiodenfrage.h"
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

// The one-day rebuild as the window runs it, with the backup check first and no second backup folder: the register
// then keeps its dates and every check looks at the daily and the monthly backup again. Unchanged, it finds both
// still current; after a change of the entries file (every save) it copies and compares both anew.
void sicherungMessen(benchmark::State& state, bool nachAenderung)
{
    Benchordner ordner;
    KeineDateiauswahl dateiauswahl;
    Datensicherung sicherung(ordner.umgebung, dateiauswahl);
    sicherung.RegisterLesen();
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, sicherung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.TagGeaendert();
    const std::filesystem::path eintraege = ordner.umgebung.StellwerkPfad("Tagesweiser.dat");
    const std::filesystem::path kopie = ordner.umgebung.Pfad("Kopie.dat");
    std::filesystem::copy_file(eintraege, kopie);
    for (auto _ : state) {
        if (nachAenderung) {
            // A save replaces the file by a rename, as here.
            state.PauseTiming();
            std::filesystem::copy_file(kopie, ordner.umgebung.Pfad("Neu.dat"));
            std::filesystem::rename(ordner.umgebung.Pfad("Neu.dat"), eintraege);
            state.ResumeTiming();
        }
        auswahl.TageslisteAufbauen();
        benchmark::DoNotOptimize(auswahl.Zeilen().data());
    }
    state.counters["Kopien"] = static_cast<double>(sicherung.Kopien().size());
}

void TageslisteMitSicherung(benchmark::State& state)
{
    sicherungMessen(state, false);
}
BENCHMARK(TageslisteMitSicherung)->Unit(benchmark::kMillisecond);

void TageslisteMitSicherungNachAenderung(benchmark::State& state)
{
    sicherungMessen(state, true);
}
BENCHMARK(TageslisteMitSicherungNachAenderung)->Unit(benchmark::kMillisecond);

} // namespace
