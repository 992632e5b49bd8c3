#include <fstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "Benchordner.h"
#include "Nachweisgenerator.h"
#include "common/Datei.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "store/Aenderungsnachweis.h"
#include "store/Dienstaenderungen.h"
#include "store/Dienstuebergabe.h"
#include "store/Einlegung.h"
#include "store/Nachweissuche.h"
#include "store/Verlauf.h"

namespace {

// A sealed record of `anzahl` events over the folder's register, through the record's own format functions: its
// beginning, then saves that change the remark of one record each (the first record once in a hundred), 500 a
// day, with a handover every 250 events. The data files' values are those of the register as it is: the history
// and the shift's changes do not look at them.
std::string nachweisErzeugen(const Umgebung& umgebung, int anzahl)
{
    std::string register_;
    if (!DateiLesen(umgebung.StellwerkPfad("Tagesweiser.dat"), register_))
        throw std::runtime_error("kein Register");
    std::vector<std::string> zeilen = ZeilenVon(register_);
    const std::vector<Dateiwert> werte{{NachweisdateiEintraege, Sha256::Von(register_)},
                                       {NachweisdateiBedarfszuege, Sha256::Von(std::string())}};
    std::ofstream aus(NachweisPfad(umgebung), std::ios::binary);
    Sha256Wert kette{};
    for (int nr = 1; nr <= anzahl; ++nr) {
        Nachweiseintrag e;
        e.nr = static_cast<std::uint64_t>(nr);
        // 500 events a day, ending on 15.12.2026.
        const double tage = static_cast<double>(nr - anzahl) / 500.0;
        e.zeit = (COleDateTime::Datum(2026, 12, 15, 23, 59, 0) + tage).Format("%d.%m.%Y %H:%M:%S");
        e.rechner = "STW-ADORF-01";
        e.benutzer = "fdl";
        e.datei = NachweisdateiEintraege;
        e.dateiwerte = werte;
        if (nr == 1) {
            e.vorgang = VorgangText(Vorgang::Beginn);
            e.hinzugefuegt = zeilen;
        } else if (nr % 250 == 0) {
            e.vorgang = std::string(DienstVorgang) + " (Erika Muster)";
            e.namenszeichen = "EM";
            e.datei.clear();
        } else {
            const size_t j = nr % 100 == 0 ? 0 : static_cast<size_t>(nr * 7919) % zeilen.size();
            Einlegung r = EinlegungAusZeile(zeilen[j]);
            r.Bemerkungen = "Fahrplananordnung " + std::to_string(nr);
            e.vorgang = VorgangText(Vorgang::Geaendert);
            e.namenszeichen = "EM";
            e.entfernt = {zeilen[j]};
            zeilen[j] = EinlegungZeile(r);
            e.hinzugefuegt = {zeilen[j]};
        }
        aus << EintragVersiegeln(e, kette, &kette);
    }
    if (!aus.flush())
        throw std::runtime_error("Nachweis nicht geschrieben");
    return EinlegungAusZeile(zeilen[0]).Zugnummer;
}

// Opening an order's history: the record read from the disk's cache, the order's events found and told.
void VerlaufEinesAuftrags(benchmark::State& state)
{
    Benchordner ordner;
    const std::string zug = nachweisErzeugen(ordner.umgebung, static_cast<int>(state.range(0)));
    size_t zeilen = 0;
    for (auto _ : state) {
        const auto verlauf = VerlaufLesen(ordner.umgebung, zug);
        zeilen = verlauf->size();
        benchmark::DoNotOptimize(verlauf->data());
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(VerlaufEinesAuftrags)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with the record already read: the search and the texts alone.
void VerlaufImSpeicher(benchmark::State& state)
{
    Benchordner ordner;
    const std::string zug = nachweisErzeugen(ordner.umgebung, 100000);
    std::string inhalt;
    DateiLesen(NachweisPfad(ordner.umgebung), inhalt);
    for (auto _ : state)
        benchmark::DoNotOptimize(Verlauf(inhalt, zug).data());
    state.counters["MB"] = static_cast<double>(inhalt.size()) / 1e6;
}
BENCHMARK(VerlaufImSpeicher)->Unit(benchmark::kMillisecond);

// The search alone: the order's events found in memory and checked, no text told.
void VerlaufSucheImSpeicher(benchmark::State& state)
{
    Benchordner ordner;
    const std::string zug = nachweisErzeugen(ordner.umgebung, 100000);
    std::string inhalt;
    DateiLesen(NachweisPfad(ordner.umgebung), inhalt);
    size_t ereignisse = 0;
    for (auto _ : state) {
        const std::vector<Nachweiseintrag> gefunden = EreignisseDesZuges(inhalt, zug);
        ereignisse = gefunden.size();
        benchmark::DoNotOptimize(gefunden.data());
    }
    state.counters["Ereignisse"] = static_cast<double>(ereignisse);
}
BENCHMARK(VerlaufSucheImSpeicher)->Unit(benchmark::kMillisecond);

// "Änderungen seit Dienstbeginn": the events since the previous handover (500, a day's) grouped and told.
void AenderungenSeitDienstbeginn(benchmark::State& state)
{
    Benchordner ordner;
    nachweisErzeugen(ordner.umgebung, 99999);
    size_t ereignisse = 0;
    for (auto _ : state) {
        const auto d = AenderungenSeitDienstbeginnLesen(ordner.umgebung);
        ereignisse = 0;
        for (const Auftragsaenderungen& a : d->auftraege)
            ereignisse += a.zeilen.size();
        benchmark::DoNotOptimize(d->auftraege.data());
    }
    state.counters["Zeilen"] = static_cast<double>(ereignisse);
}
BENCHMARK(AenderungenSeitDienstbeginn)->Unit(benchmark::kMillisecond);

// The one-day rebuild of the day list with the marks of the shift's changes (range 1) or without (range 0): the
// marks brought up to date (a save appended one event) and asked for every row.
void TageslisteMitDienstmarken(benchmark::State& state)
{
    Benchordner ordner;
    nachweisErzeugen(ordner.umgebung, 99999);
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, sicherung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.TagGeaendert();
    Dienstmarken marken;
    marken.Aktualisieren(ordner.umgebung);
    const bool mitMarken = state.range(0) != 0;
    Umgebung& u = ordner.umgebung;
    u.namenszeichen = "EM";
    size_t markiert = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Nachweisschreiber(u).Vermerken("Vermerk");
        state.ResumeTiming();
        auswahl.TageslisteAufbauen();
        if (mitMarken) {
            marken.Aktualisieren(u);
            markiert = 0;
            for (const Listenzeile& z : auswahl.Zeilen())
                markiert += marken.ZugGeaendert(z.zugnummer);
        }
        benchmark::DoNotOptimize(markiert);
    }
    state.counters["Zeilen"] = static_cast<double>(auswahl.Zeilen().size());
    state.counters["markiert"] = static_cast<double>(markiert);
}
BENCHMARK(TageslisteMitDienstmarken)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
