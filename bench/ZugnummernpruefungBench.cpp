#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

#include "Benchordner.h"
#include "Registergenerator.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "form/Formular.h"
#include "form/Formularoberflaeche.h"
#include "ondemand/Zugnummernpruefung.h"
#include "store/Einlegung.h"

namespace {

// The main window as the form sees it, without a screen: the controls are plain values, the day list is the real
// day selection, everything else is silent.
class StilleOberflaeche : public Formularoberflaeche {
public:
    explicit StilleOberflaeche(Tagesauswahl& tage) : m_tage(tage) {}

    Formularwerte FormularLesen() const override { return werte; }
    void FormularZeigen(const Formularwerte& w) override { werte = w; }
    void AuswahllisteSetzen(Auswahlfeld, const std::vector<std::string>&) override {}
    void AuswahleintragEinfuegen(Auswahlfeld, std::size_t, const std::string&) override {}
    void Nachricht(const std::string&) override {}
    bool Frage(const std::string&, const std::string&) override { return false; }
    void StatuszeileSetzen(const std::string& text) override { statuszeile = text; }
    void Warnton() override {}
    void SpeichernBeschriftungSetzen(const std::string& text) override { beschriftung = text; }
    void ZeitraumLabelsSetzen(const std::string&, const std::string&) override {}
    void FokusSetzen(Steuerelement, bool) override {}
    void FokusWeiter() override {}
    void TageslisteAufbauen() override { m_tage.TageslisteAufbauen(); }
    const std::vector<Listenzeile>& Tageslistenzeilen() const override { return m_tage.Zeilen(); }
    void TageslistenzeileAuswaehlen(std::size_t) override {}
    void GewaehltenTagSetzen(const COleDateTime& tag) override { m_tage.zustand.gewaehlterTag = tag; }
    bool VorschauAn() const override { return m_tage.zustand.vorschau; }
    COleDateTime Vorschauende() const override { return m_tage.Vorschauende(); }
    void VorschauendeSetzen(const COleDateTime& ende) override { m_tage.VorschauendeSetzen(ende); }
    void VorschautageUebernehmen() override {}

    Formularwerte werte;
    std::string statuszeile;
    std::string beschriftung;

private:
    Tagesauswahl& m_tage;
};

// The number of the first entry of the register that covers today, as a train already inserted.
std::string eingelegteZugnummer(const Umgebung& umgebung, const COleDateTime& heute)
{
    std::ifstream datei(umgebung.StellwerkPfad("Tagesweiser.dat"), std::ios::binary);
    for (Einlegung e = EinlegungLesen(datei); !e.Zugnummer.empty(); e = EinlegungLesen(datei))
        if (e.Am <= heute && e.Bis >= heute && e.Ankunft.rfind('(', 0) != 0)
            return e.Zugnummer;
    throw std::runtime_error("kein Eintrag für heute");
}

enum class Treffer { keiner, vorlage, eintrag };

// One keystroke in "Zugnummer:" with the 10,000-entry register and 300 on-demand templates, the period today. The
// number typed matches nothing (both files are read to their end), a template (the entries file is read to its
// end), or an entry of today (the day list is rebuilt and the row selected as well).
void zugnummerPruefenMessen(benchmark::State& state, Treffer treffer)
{
    Benchordner ordner;
    const COleDateTime heute = ordner.uhr.Heute();
    {
        std::ofstream datei(ordner.umgebung.StellwerkPfad("Bedarfszug.dat"), std::ios::binary);
        datei << BedarfszuegeErzeugen(heute, 300);
    }
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl tage(ordner.umgebung, sicherung, periode);
    tage.zustand.gewaehlterTag = heute;
    tage.TagGeaendert();
    StilleOberflaeche ansicht(tage);
    Zugnummernpruefung pruefung;
    Formular formular(ordner.umgebung, ansicht, pruefung);
    formular.Einrichten();

    const std::string zugnummern[] = {"999999", std::to_string(60000 + 150 * 7),
                                      eingelegteZugnummer(ordner.umgebung, heute)};
    const std::string erwartet[] = {"Speichern", "Bedarfszug einlegen", "Einlegung ändern"};
    const auto welcher = static_cast<std::size_t>(treffer);
    ansicht.werte.Zugnummer = zugnummern[welcher];
    ansicht.werte.Am = heute;
    ansicht.werte.Bis = heute;
    for (auto _ : state) {
        formular.ZugnummerGeaendert();
        benchmark::DoNotOptimize(ansicht.beschriftung.data());
    }
    if (ansicht.beschriftung != erwartet[welcher])
        state.SkipWithError("unexpected result of the check");
}

void ZugnummerPruefenOhneTreffer(benchmark::State& state)
{
    zugnummerPruefenMessen(state, Treffer::keiner);
}
BENCHMARK(ZugnummerPruefenOhneTreffer)->Unit(benchmark::kMillisecond);

void ZugnummerPruefenVorlage(benchmark::State& state)
{
    zugnummerPruefenMessen(state, Treffer::vorlage);
}
BENCHMARK(ZugnummerPruefenVorlage)->Unit(benchmark::kMillisecond);

void ZugnummerPruefenEintrag(benchmark::State& state)
{
    zugnummerPruefenMessen(state, Treffer::eintrag);
}
BENCHMARK(ZugnummerPruefenEintrag)->Unit(benchmark::kMillisecond);

} // namespace
