#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "Benchordner.h"
#include "backup/Datensicherung.h"
#include "backup/Tagesblattarchiv.h"
#include "common/Datei.h"
#include "common/Dateiauswahl.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Tagesauswahl.h"
#include "print/PdfArchivdrucker.h"

namespace {

// The archive of a year: the first day a year ago and every sheet since then in the folder.
void einJahrArchiviert(const Umgebung& umgebung)
{
    const COleDateTime heute = umgebung.uhr.Heute();
    const COleDateTime beginn = heute - 365.0;
    std::ofstream(ArchivbeginnPfad(umgebung), std::ios::binary) << beginn.Format("%d.%m.%Y") << "\r\n";
    const std::filesystem::path ordner = TagesblattOrdner(umgebung.Ordner());
    std::filesystem::create_directories(ordner);
    for (COleDateTime tag = beginn; tag.Tage() <= (heute - 2.0).Tage(); tag = tag + 1.0)
        std::ofstream(OrdnerPfad(ordner, Tagesblattname(umgebung.einstellungen.Stellwerk, tag)));
}

// The window's check: the backups, then the archive (which the window runs after the rebuild).
class SicherungUndArchiv : public Sicherungspruefung {
public:
    SicherungUndArchiv(Datensicherung& sicherung, Tagesblattarchiv& archiv) : m_sicherung(sicherung), m_archiv(archiv)
    {
    }
    bool SicherungenPruefen() override
    {
        const bool weiter = m_sicherung.SicherungenPruefen();
        benchmark::DoNotOptimize(m_archiv.FaelligeTage().size());
        return weiter;
    }

private:
    Datensicherung& m_sicherung;
    Tagesblattarchiv& m_archiv;
};

// The one-day rebuild with the backup check and the archive check when no sheet is due, no second backup folder.
void TageslisteMitArchivpruefung(benchmark::State& state)
{
    Benchordner ordner;
    einJahrArchiviert(ordner.umgebung);
    KeineDateiauswahl dateiauswahl;
    Datensicherung sicherung(ordner.umgebung, dateiauswahl);
    sicherung.RegisterLesen();
    PdfArchivdruckerwahl drucker;
    Tagesblattarchiv archiv(ordner.umgebung, drucker, sicherung.Zweites());
    SicherungUndArchiv pruefung(sicherung, archiv);
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(ordner.umgebung, pruefung, periode);
    auswahl.zustand.gewaehlterTag = ordner.uhr.Heute();
    auswahl.TagGeaendert();
    for (auto _ : state) {
        auswahl.TageslisteAufbauen();
        benchmark::DoNotOptimize(auswahl.Zeilen().data());
    }
}
BENCHMARK(TageslisteMitArchivpruefung)->Unit(benchmark::kMillisecond);

// The first archive check of a run, which looks at every sheet of the year once.
void ArchivpruefungErsteImLauf(benchmark::State& state)
{
    Benchordner ordner(10);
    einJahrArchiviert(ordner.umgebung);
    KeineDateiauswahl dateiauswahl;
    Datensicherung sicherung(ordner.umgebung, dateiauswahl);
    PdfArchivdruckerwahl drucker;
    for (auto _ : state) {
        Tagesblattarchiv archiv(ordner.umgebung, drucker, sicherung.Zweites());
        benchmark::DoNotOptimize(archiv.FaelligeTage().size());
    }
}
BENCHMARK(ArchivpruefungErsteImLauf)->Unit(benchmark::kMillisecond);

// One day of the 10,000-entry register archived: the list rebuilt as for the print, the sheet drawn as PDF/A, written,
// flushed and renamed.
void TagesblattArchivieren(benchmark::State& state)
{
    Benchordner ordner;
    KeineDateiauswahl dateiauswahl;
    Datensicherung sicherung(ordner.umgebung, dateiauswahl);
    PdfArchivdruckerwahl drucker;
    Tagesblattarchiv archiv(ordner.umgebung, drucker, sicherung.Zweites());
    // The register's fullest day, 15.12.2026, is archived two days later.
    const COleDateTime tag = ordner.uhr.Heute();
    ordner.uhr.Vorstellen(2.0);
    const std::filesystem::path blatt =
        OrdnerPfad(TagesblattOrdner(ordner.umgebung.Ordner()), Tagesblattname("Adorf Af", tag));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(blatt);
        state.ResumeTiming();
        if (!archiv.TagArchivieren(tag))
            state.SkipWithError("das Blatt wurde nicht geschrieben");
    }
    std::string pdf;
    DateiLesen(blatt, pdf);
    int seiten = 0;
    for (size_t pos = 0; (pos = pdf.find("/Type /Page", pos)) != std::string::npos; pos += 11)
        seiten += pdf.compare(pos, 12, "/Type /Pages") != 0;
    state.counters["Seiten"] = seiten;
    state.counters["KB"] = static_cast<double>(pdf.size()) / 1024.0;
}
BENCHMARK(TagesblattArchivieren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Fonts and the PDF writer need a Qt application; it runs on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
