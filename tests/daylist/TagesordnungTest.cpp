#include <gtest/gtest.h>

#include <tuple>

#include "common/Latin1.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "daylist/TageslistenHilfen.h"
#include "daylist/Zufallsregister.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

// The key a row shows in its cells: the number (column 1, else 2) without parentheses; or the time as hhmm of the
// arrival (the departure when the arrival is empty or in parentheses), in the departure order the other way round;
// a missing time counts as 00:01, one that does not read as 0.
long long gezeigterSchluessel(const Listenzeile& z, Sortierung sortierung)
{
    const auto ohneKlammern = [](const std::string& t) { return OhneZeichen(OhneZeichen(t, '('), ')'); };
    if (sortierung == Sortierung::nachZugnummern)
        return GanzzahlWert(ohneKlammern(z[SpalteVerkehrt].empty() ? z[SpalteFaelltAus] : z[SpalteVerkehrt]));
    std::string erste = z[SpalteAn], zweite = z[SpalteAb];
    if (sortierung != Sortierung::nachAnkunft)
        std::swap(erste, zweite);
    std::string zeit = erste.empty() || Enthaelt(erste, "(") ? zweite : erste;
    if (zeit.empty())
        zeit = "00:01";
    const COleDateTime t = COleDateTime::Parse("01.07.2018 " + ohneKlammern(zeit));
    return t.IstGueltig() ? t.Stunde() * 100 + t.Minute() : 0;
}

// Checks the train rows of each day of the list (yesterday's open rows, then every day after its heading): those not
// run first, then the run ones, each ascending by key, and among equal keys the later entry of the register first.
void tageSortiert(const std::vector<Listenzeile>& zeilen, Sortierung sortierung, unsigned saat)
{
    bool vorher = false; // a train row of the same day stands before
    std::tuple<bool, long long, long long> letzte;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Listenzeile& z = zeilen[i];
        if (z.art == Zeilenart::Tageskopf) {
            vorher = false;
            continue;
        }
        if (z.art == Zeilenart::Betra) {
            ASSERT_FALSE(vorher) << "Saat " << saat << ", Zeile " << i << ": Betra after a train row";
            continue;
        }
        // The generator numbers its entries in Von; the later entry comes first, so its negation ascends.
        const std::tuple<bool, long long, long long> jetzt{z.gefahren, gezeigterSchluessel(z, sortierung),
                                                           -GanzzahlWert(z[SpalteVon])};
        if (vorher) {
            ASSERT_LE(letzte, jetzt) << "Saat " << saat << ", Zeile " << i << ": " << Kurz(zeilen[i - 1]) << " "
                                     << zeilen[i - 1][SpalteAn] << "/" << zeilen[i - 1][SpalteAb] << " before "
                                     << Kurz(z) << " " << z[SpalteAn] << "/" << z[SpalteAb];
        }
        letzte = jetzt;
        vorher = true;
    }
}

TEST(Tagesordnung, EveryDayOfARandomRegisterStandsSortedInEachOrder)
{
    const Sortierung ordnungen[] = {Sortierung::keine, Sortierung::nachZugnummern, Sortierung::nachAnkunft,
                                    Sortierung::nachAbfahrt};
    const COleDateTime beginn = Datum("01.07.2018");
    for (unsigned saat = 1; saat <= 120; ++saat) {
        Zufall z(saat);
        TestOrdner t;
        Einstellungen& e = t.umgebung.einstellungen;
        e.Stellwerk = "Adorf Af";
        e.Fahrplanperiode = Datum("31.12.2030");
        e.sortierung = ordnungen[saat % 4];
        t.Schreiben("Adorf AfTagesweiser.dat", Zufallsregister(z, beginn, 10, 80));
        const COleDateTime tag = beginn + static_cast<double>(z.Zahl(0, 5));
        t.uhr.Stellen(tag + z.Zahl(0, 24 * 60 - 1) / (24.0 * 60.0));

        Sicherungspruefung sicherung;
        FahrplanperiodeAbbrechen periode;
        Tagesauswahl auswahl(t.umgebung, sicherung, periode);
        auswahl.zustand.gewaehlterTag = tag;
        auswahl.zustand.offeneVonGestern = true;
        auswahl.zustand.verspaetungenAnzeigen = true;
        auswahl.zustand.vorschautage = "10";
        auswahl.VorschauendeSetzen(tag + 10.0);
        ASSERT_TRUE(auswahl.TageslisteAufbauen());
        ASSERT_GT(auswahl.Zeilen().size(), 40u) << "Saat " << saat; // enough rows per day to tell orders apart
        tageSortiert(auswahl.Zeilen(), e.sortierung, saat);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace
