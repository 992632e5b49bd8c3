#include <benchmark/benchmark.h>

#include <fstream>

#include "Benchordner.h"
#include "store/Datenbank.h"
#include "store/Einlegung.h"

namespace {

// One save into the 10,000-entry register: the record replaces itself, so the file keeps its size. The argument 1
// is the form's save, which takes the run marks from the register first.
void DatenbankSpeichern(benchmark::State& state)
{
    const Gefahrenquelle quelle = state.range(0) == 1 ? Gefahrenquelle::Register : Gefahrenquelle::Satz;
    Benchordner ordner;
    std::ifstream datei(ordner.umgebung.StellwerkPfad("Tagesweiser.dat"), std::ios::binary);
    Einlegung g;
    for (int i = 0; i < 5000; ++i)
        g = EinlegungLesen(datei);
    datei.close();
    g.Bemerkungen = "geaendert";
    g.Bedarfszug = false; // into the entries file
    for (auto _ : state)
        benchmark::DoNotOptimize(DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Schreiben, g, quelle));
}
BENCHMARK(DatenbankSpeichern)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
