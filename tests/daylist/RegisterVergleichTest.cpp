/*
 * Compares the day list built by Tagesauswahl with one built by a slow, simple pass over the whole
 * entries file for each day. Random registers, settings, days and preview limits are drawn from a
 * seed, written to a test folder and given to both ways, and the rows must agree one by one. A
 * last test feeds the register text directly to see which lines count as records and how their end
 * dates are read.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "common/Latin1.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Einlegungsregister.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "daylist/TageslistenHilfen.h"
#include "daylist/Zufallsregister.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

// The list as it was always built: the whole entries file read again for every day shown, every record handed to
// the day's pass, the day loop stopping on the raw limits.
std::vector<Listenzeile> naivAufbauen(const std::filesystem::path& datei, const COleDateTime& tag,
                                      const COleDateTime& heute, const COleDateTime& vorschauende, long long n,
                                      bool offene, const Listenoptionen& optionen, const Uhr& uhr)
{
    // A deque leaves its elements in place when it grows at the end, so references to earlier
    // records stay valid; a vector could move them.
    std::deque<Einlegung> gelesen; // the rows refer to their records until the end
    Listenaufbau aufbau(optionen);
    // One more than the day difference, since k = 0 is the shown day: an end 2 days on gives 3 and
    // lets k reach 2, while 2.375 days give 3.375 and let in k = 3 as well.
    const double grenze = (vorschauende - tag) + 1.0;
    if (grenze < -3615897.0 || grenze > 3615897.0 || n < -3615897 || n > 3615897)
        return {};
    // Starts at -1, the day before, only if the shown day is today and open trains from yesterday
    // are wanted.
    for (long long k = tag == heute && offene ? -1 : 0;; ++k) {
        if (!(static_cast<double>(k) < grenze) || k > n)
            break;
        aufbau.TagBeginnen(tag + static_cast<double>(k), k, uhr.Jetzt());
        std::ifstream f(datei, std::ios::binary);
        std::string zeile;
        while (ZeileLesen(f, zeile)) {
            Einlegung e = EinlegungAusZeile(zeile);
            if (e.Zugnummer.empty())
                continue;
            // Stored before it is checked, because the rows refer to the stored record, not to the
            // local e.
            gelesen.push_back(std::move(e));
            aufbau.EinlegungPruefen(gelesen.back());
        }
        aufbau.TagBeenden();
    }
    return aufbau.Zeilen();
}

struct Vergleichsfall {
    int spanne;      // days the register covers
    int anzahl;      // lines
    int vorschauMax; // largest preview days
};

// The choices come from one generator started with saat, so a reported seed leads back to its
// case. Adding or moving a draw changes those that follow.
void vergleichen(unsigned saat, const Vergleichsfall& fall)
{
    Zufall z(saat);
    const COleDateTime beginn = Datum("01.07.2018");
    TestOrdner t;
    t.umgebung.einstellungen.Stellwerk = z.Ja(50) ? "Eschenau Ef" : "Adorf Af";
    t.umgebung.einstellungen.Fahrplanperiode = Datum("31.12.2030");
    const Sortierung ordnungen[] = {Sortierung::keine, Sortierung::nachZugnummern, Sortierung::nachAnkunft,
                                    Sortierung::nachAbfahrt};
    t.umgebung.einstellungen.sortierung = z.Eins(ordnungen);
    t.umgebung.einstellungen.FahrzeugvorZugnummer = z.Ja(50);
    t.umgebung.einstellungen.auSendSpalte2 = z.Ja(50);
    t.Schreiben(t.umgebung.einstellungen.Stellwerk + "Tagesweiser.dat",
                Zufallsregister(z, beginn, fall.spanne, z.Zahl(0, fall.anzahl)));

    const COleDateTime tag = beginn + static_cast<double>(z.Zahl(0, fall.spanne));
    const COleDateTime heute = z.Ja(50) ? tag : beginn + static_cast<double>(z.Zahl(0, fall.spanne));
    t.uhr.Stellen(heute + z.Zahl(0, 24 * 60 - 1) / (24.0 * 60.0));

    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen periode;
    Tagesauswahl auswahl(t.umgebung, sicherung, periode);
    // The half day must have no effect: the expected list is built from the whole tag.
    auswahl.zustand.gewaehlterTag = tag + (z.Ja(20) ? 0.5 : 0.0);
    auswahl.zustand.offeneVonGestern = z.Ja(70);
    auswahl.zustand.verspaetungenAnzeigen = z.Ja(30);
    auswahl.zustand.betrenZusammenfassen = z.Ja(30);
    auswahl.zustand.vorschautage = z.Ja(5) ? "abc" : std::to_string(z.Zahl(-2, fall.vorschauMax));
    auswahl.VorschauendeSetzen(tag + static_cast<double>(z.Zahl(-2, fall.vorschauMax)) + (z.Ja(20) ? 0.375 : 0.0));
    ASSERT_TRUE(auswahl.TageslisteAufbauen());

    const Listenoptionen optionen = Listenoptionen::Aus(t.umgebung.einstellungen, auswahl.zustand.betrenZusammenfassen,
                                                        auswahl.zustand.verspaetungenAnzeigen);
    const auto erwartet =
        naivAufbauen(t.umgebung.StellwerkPfad("Tagesweiser.dat"), tag, t.uhr.Heute(), auswahl.Vorschauende(),
                     GanzzahlWert(auswahl.zustand.vorschautage), auswahl.zustand.offeneVonGestern, optionen, t.uhr);
    ASSERT_EQ(auswahl.Zeilen().size(), erwartet.size()) << "Saat " << saat;
    for (size_t i = 0; i < erwartet.size(); ++i)
        ASSERT_EQ(auswahl.Zeilen()[i], erwartet[i]) << "Saat " << saat << ", Zeile " << i;
}

TEST(RegisterVergleich, IndexedRebuildGivesTheRowsOfAFullPassPerDay)
{
    // Dense registers over a few weeks: many overlaps, carried-over trains, equal keys.
    for (unsigned saat = 1; saat <= 250; ++saat) {
        vergleichen(saat, {20, 40, 14});
        // A failed ASSERT leaves only vergleichen, so without this check the loop would run on
        // through the remaining seeds.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RegisterVergleich, LongPreviewsOverSparseRegistersSkipEmptyStretchesCorrectly)
{
    for (unsigned saat = 1000; saat <= 1040; ++saat) {
        // At most 60 lines over 300 days, with previews of up to 400, can leave long runs of days
        // without a train.
        vergleichen(saat, {300, 60, 400});
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RegisterVergleich, RegisterPassesOverLinesWithoutTrainNumberAndReadsLazily)
{
    Einlegungsregister r;
    // Three of these lines carry a train number. Line ends are mixed, and the last line has none
    // but still counts.
    r.Setzen("\r\n" + EinlegungZeile(Zug("1", "01.07.2018", "02.07.2018")) + "\r\nohne Trenner\n#x#y\r\n" +
             EinlegungZeile(Zug("2", "01.07.2018", "Invalid DateTime")) + "\n" +
             EinlegungZeile(Zug("3", "05.07.2018")));
    ASSERT_EQ(r.Anzahl(), 3u);
    EXPECT_EQ(r.Eintrag(0).Zugnummer, "1");
    EXPECT_EQ(r.Bis(0).Format("%d.%m.%Y"), "02.07.2018");
    // An unreadable end date keeps the record and only makes its end invalid.
    EXPECT_FALSE(r.Bis(1).IstGueltig());
    EXPECT_EQ(r.Eintrag(2), Zug("3", "05.07.2018"));
    // Reaches train 3 on 05.07., while the call below stops at 02.07., the end of train 1.
    EXPECT_EQ(VorschauendeAllerEintraege(r, Datum("01.07.2018")).Format("%d.%m.%Y"), "05.07.2018");
    EXPECT_EQ(VorschauendeBeimEinschalten(r, Datum("01.07.2018"), 0).Format("%d.%m.%Y"), "02.07.2018");
}

} // namespace
