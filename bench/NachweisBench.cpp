#include <benchmark/benchmark.h>

#include <utility>

#include "Benchordner.h"
#include "Nachweisgenerator.h"
#include "backup/Nachweiswache.h"
#include "common/Datei.h"
#include "daylist/Sicherungspruefung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Tagesauswahl.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/Einlegung.h"

namespace {

std::string registerInhalt(const Umgebung& umgebung)
{
    std::string inhalt;
    DateiLesen(umgebung.StellwerkPfad("Tagesweiser.dat"), inhalt);
    return inhalt;
}

// The 5,000th order of the register with a remark of its own, into the entries file.
Einlegung geaenderteEinlegung(const Umgebung& umgebung, const std::string& bemerkung)
{
    const std::string inhalt = registerInhalt(umgebung);
    size_t anfang = 0;
    std::string_view zeile;
    for (int i = 0; i < 5000; ++i)
        NaechsteZeile(inhalt, anfang, zeile);
    Einlegung g = EinlegungAusZeile(std::string(zeile));
    g.Bemerkungen = bemerkung;
    g.Bedarfszug = false;
    return g;
}

// One save into the 10,000-entry register that changes a line, so that every save appends its event (the remark
// alternates between two texts).
void SpeichernMitNachweis(benchmark::State& state)
{
    Benchordner ordner;
    const Einlegung g[] = {geaenderteEinlegung(ordner.umgebung, "erstens"),
                           geaenderteEinlegung(ordner.umgebung, "zweitens")};
    DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Schreiben, g[1]);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Schreiben, g[i++ % 2]));
}
BENCHMARK(SpeichernMitNachweis)->Unit(benchmark::kMillisecond);

// The record's part of that save alone, as the store runs it with the register it read in hand: the record's tail
// read and brought in step with both files, the lines removed and added found, the event sealed, appended and
// flushed. The register itself is not rewritten: the events alternate between the two contents of the save above.
// The save without its event is the save above less this.
void NachweisEinesSpeicherns(benchmark::State& state)
{
    Benchordner ordner;
    DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Schreiben, geaenderteEinlegung(ordner.umgebung, "erstens"));
    std::string alt = registerInhalt(ordner.umgebung);
    DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Schreiben, geaenderteEinlegung(ordner.umgebung, "zweitens"));
    std::string neu = registerInhalt(ordner.umgebung);
    std::swap(alt, neu);
    for (auto _ : state) {
        Nachweisschreiber nachweis(ordner.umgebung);
        Nachweisaenderung a{Vorgang::Gespeichert, NachweisdateiEintraege, {}, {}};
        const bool gut = nachweis.Abgleichen(NachweisdateiEintraege, &alt) &&
                         (Zeilenunterschied(alt, neu, a.entfernt, a.hinzugefuegt), nachweis.Aufzeichnen({a}, neu));
        if (!gut || !nachweis.Befunde().empty())
            state.SkipWithError("Nachweis nicht im Gleichschritt");
        std::swap(alt, neu);
    }
}
BENCHMARK(NachweisEinesSpeicherns)->Unit(benchmark::kMillisecond);

// The window's check at its start on a record of 100,000 events with the 10,000-entry register: the chain read
// and checked whole, both files against the last event, the witnesses (no second backup folder, no archive).
void NachweisPruefenBeimStart(benchmark::State& state)
{
    Benchordner ordner;
    NachweisErzeugen(ordner.umgebung, static_cast<int>(state.range(0)));
    Nachweiswache wache(ordner.umgebung);
    for (auto _ : state) {
        wache.Pruefen();
        if (wache.Anzeige(ordner.uhr.Jetzt()).sichtbar)
            state.SkipWithError(wache.Anzeige(ordner.uhr.Jetzt()).text.c_str());
    }
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(NachweisPfad(ordner.umgebung)));
}
BENCHMARK(NachweisPruefenBeimStart)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The one-day rebuild of the day list as TageslisteEinTag, in a folder with (1) and without (0) a record of
// 100,000 events: the rebuild does not read the record, so both take the same.
void TageslisteNebenNachweis(benchmark::State& state)
{
    Benchordner ordner;
    if (state.range(0) == 1)
        NachweisErzeugen(ordner.umgebung, 100000);
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, sicherung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.TagGeaendert();
    for (auto _ : state) {
        auswahl.TageslisteAufbauen();
        benchmark::DoNotOptimize(auswahl.Zeilen().data());
    }
}
BENCHMARK(TageslisteNebenNachweis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
