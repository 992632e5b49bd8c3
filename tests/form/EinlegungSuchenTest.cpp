/*
 * Checks the lookups that lead from a train or Betra to its stored record or its row in the list.
 * EinlegungSuchen is given a register file written into a test folder and a reference with number
 * and period, and returns the first record covering that period, with Gefunden telling hit from
 * miss. ZeileDesZuges and ZeileDerBetra search rows in memory by day and number and return an
 * index or nothing. Those rows are built cell by cell and completed by ZeileAusZellen, as the
 * searches need a row's kind, day and number.
 */
#include <gtest/gtest.h>

#include "daylist/ZeileAusZellen.h"
#include "form/EinlegungSuchen.h"
#include "form/Formular.h"
#include "support/TestUmgebung.h"

namespace {

// Gives one complete register line with its line end, so lines can be joined into a file by adding
// strings. The remark serves as a label that tells which of several records with the same number
// was found.
std::string zeile(const char* zugnummer, const char* am, const char* bis, const char* ankunft = "12:00",
                  const char* abfahrt = "12:05", const char* bemerkung = "")
{
    Einlegung e;
    e.Zugnummer = zugnummer;
    e.Am = COleDateTime::Parse(am);
    e.Bis = COleDateTime::Parse(bis);
    e.Ankunft = ankunft;
    e.Abfahrt = abfahrt;
    e.Bemerkungen = bemerkung;
    e.Montag = true;
    e.Gefahren = "04.05.2026|";
    return EinlegungZeile(e) + "\r\n";
}

// Number and period are the only search terms set. The dates may carry an hour, as those of the
// form do.
Einlegung referenz(const char* zugnummer, const char* am, const char* bis)
{
    Einlegung r;
    r.Zugnummer = zugnummer;
    r.Am = COleDateTime::Parse(am);
    r.Bis = COleDateTime::Parse(bis);
    return r;
}

TEST(EinlegungSuchen, FindsTheFirstRecordCoveringThePeriodByWholeDays)
{
    struct Fall {
        const char* name;
        std::string datei;
        Einlegung ref;
        const char* erwarteteBemerkung; // nullptr: not found
    };
    const std::string weit = zeile("4711", "01.05.2026", "10.05.2026", "12:00", "12:05", "weit");
    const std::string spaet = zeile("4711", "04.05.2026", "10.05.2026", "12:00", "12:05", "spaet");
    const std::string bisFuenf = zeile("4711", "01.05.2026", "05.05.2026", "12:00", "12:05", "bis5");
    const std::string abDrei = zeile("4711", "03.05.2026", "10.05.2026", "12:00", "12:05", "ab3");
    // Number and period would match the reference; the parentheses of the arrival are the one
    // thing that keeps this record from being found.
    const std::string klammer = zeile("4711", "01.05.2026", "10.05.2026", "(23:50)", "00:10", "klammer");
    const std::string andere = zeile("4712", "01.05.2026", "10.05.2026", "12:00", "12:05", "andere");
    const std::string zweite = zeile("4711", "01.05.2026", "31.05.2026", "12:00", "12:05", "zweite");
    // An empty line and a line beginning with the separator, thus without a number. Neither may be
    // taken for the end of the file, or the valid record behind them would be missed.
    const std::string kaputt = "\r\n#01.05.2026#31.05.2026#\r\n";
    // A record covers the reference if it starts no later and ends no earlier, counted in whole
    // days. For 03.05. to 05.05. the record from 04.05. starts too late, so the search goes on to
    // the one from 01.05. to 10.05., although it stands second in the file.
    const Fall faelle[] = {
        {"covering record", (spaet + weit), referenz("4711", "03.05.2026", "05.05.2026"), "weit"},
        {"starts later", spaet, referenz("4711", "03.05.2026", "05.05.2026"), nullptr},
        // The hour of the form's dates does not count: a record covers its last day to the end.
        {"reference ends at 09:00 of the record's last day", bisFuenf,
         referenz("4711", "03.05.2026 09:00", "05.05.2026 09:00"), "bis5"},
        {"reference ends at 23:59 of the record's last day", bisFuenf,
         referenz("4711", "05.05.2026 23:59", "05.05.2026 23:59"), "bis5"},
        {"reference starts later that day", abDrei, referenz("4711", "03.05.2026 14:00", "05.05.2026"), "ab3"},
        {"one day beyond the last day", bisFuenf, referenz("4711", "03.05.2026", "06.05.2026 00:00"), nullptr},
        {"one day before the first day", abDrei, referenz("4711", "02.05.2026 23:59", "05.05.2026"), nullptr},
        {"same period", bisFuenf, referenz("4711", "01.05.2026", "05.05.2026"), "bis5"},
        {"arrival in parentheses never found", klammer, referenz("4711", "03.05.2026", "05.05.2026"), nullptr},
        {"number must match exactly", (andere + zeile("4711 ", "01.05.2026", "10.05.2026")),
         referenz("4711", "03.05.2026", "05.05.2026"), nullptr},
        {"first match only", (weit + zweite), referenz("4711", "03.05.2026", "05.05.2026"), "weit"},
        {"damaged lines are passed over", (kaputt + zweite), referenz("4711", "03.05.2026", "05.05.2026"), "zweite"},
        // Cut after the departure: loaded or marked, it would be written back with its tail as run marks.
        {"a line cut short is passed over", (weit.substr(0, weit.find("##")) + "#Bem\r\n" + zweite),
         referenz("4711", "03.05.2026", "05.05.2026"), "zweite"},
        {"empty file", "", referenz("4711", "03.05.2026", "05.05.2026"), nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TestOrdner ordner;
        ordner.Schreiben("daten.dat", f.datei);
        const Einlegung e = EinlegungSuchen(ordner.umgebung.Pfad("daten.dat"), f.ref);
        if (f.erwarteteBemerkung) {
            EXPECT_TRUE(e.Gefunden);
            EXPECT_EQ(e.Bemerkungen, f.erwarteteBemerkung);
        } else {
            EXPECT_FALSE(e.Gefunden);
            // A miss must return an untouched entry. Comparing the whole object shows that no
            // field of the last line read is left in it.
            EXPECT_EQ(e, Einlegung());
        }
    }
}

TEST(EinlegungSuchen, TheRecordFoundHasParenthesesRemovedFromItsDepartureOnly)
{
    TestOrdner ordner;
    // The arrival has no parentheses here, since with them the record would not be found at all.
    // Those in the remarks show that the removal is confined to the departure.
    ordner.Schreiben("daten.dat", zeile("4711", "01.05.2026", "10.05.2026", "23:50", "(00:10)", "(Umleitung)"));
    const Einlegung e =
        EinlegungSuchen(ordner.umgebung.Pfad("daten.dat"), referenz("4711", "03.05.2026", "05.05.2026"));
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(e.Abfahrt, "00:10");
    EXPECT_EQ(e.Ankunft, "23:50");
    EXPECT_EQ(e.Bemerkungen, "(Umleitung)");
    EXPECT_EQ(e.Am, COleDateTime::Parse("01.05.2026")); // its own period
    EXPECT_EQ(e.Bis, COleDateTime::Parse("10.05.2026"));
    EXPECT_EQ(e.Gefahren, "04.05.2026|");
}

TEST(EinlegungSuchen, AMissingFileFindsNothing)
{
    TestOrdner ordner;
    // A file that does not exist gives the same result as one without a match, so the caller has
    // just one case to handle.
    const Einlegung e =
        EinlegungSuchen(ordner.umgebung.Pfad("fehlt.dat"), referenz("4711", "03.05.2026", "05.05.2026"));
    EXPECT_FALSE(e.Gefunden);
    EXPECT_TRUE(e.Zugnummer.empty());
}

TEST(ZeileDesZuges, FirstRowOfTheDayWithTheNumberInColumnOneOrTwo)
{
    auto zeile = [](const char* verkehrt, const char* faelltAus, const char* datum) {
        Listenzeile z{};
        z[SpalteVerkehrt] = verkehrt;
        z[SpalteFaelltAus] = faelltAus;
        z[SpalteDatum] = datum;
        return ZeileAusZellen(z);
    };
    // The heading has no date cell, so ZeileAusZellen gives it an invalid day; its date is mere
    // text in the remarks and must not make it a row of that day.
    Listenzeile kopf{};
    kopf[SpalteBemerkungen] = "Freitag 08.05.2026";
    kopf = ZeileAusZellen(kopf);
    const std::vector<Listenzeile> zeilen = {
        zeile("4711", "", "07.05.2026 "),        // yesterday's open train
        kopf,                                    // heading of the day
        zeile("", "", "08.05.2026 "),            // a cancelled train with an empty number
        zeile("100", "", "08.05.2026 "),         //
        zeile("", "815", "08.05.2026 "),         // cancelled 815
        zeile("4711", "auSend!", "08.05.2026 "), //
        zeile("4711", "", "08.05.2026 "),        // a second row of the same train
    };
    // The rows carry midnight as their day, so a search time of 15:30 has to be reduced to its
    // date before comparing.
    const COleDateTime tag = COleDateTime::Parse("08.05.2026 15:30");
    // Index 0 has the same number but belongs to the day before, and index 6 comes later. In row 5
    // column 2 holds the mark "auSend!", which must not hide the number in column 1.
    EXPECT_EQ(ZeileDesZuges(zeilen, tag, "4711"), std::optional<std::size_t>(5));
    EXPECT_EQ(ZeileDesZuges(zeilen, tag, "815"), std::optional<std::size_t>(4));
    EXPECT_EQ(ZeileDesZuges(zeilen, COleDateTime::Parse("07.05.2026"), "4711"), std::optional<std::size_t>(0));
    // "47" is the beginning of 4711, so a search by prefix would wrongly succeed.
    EXPECT_EQ(ZeileDesZuges(zeilen, tag, "47"), std::nullopt);
    // Row 2 is of this day and its number is empty, so a plain comparison would find it; an empty
    // number has to be turned away.
    EXPECT_EQ(ZeileDesZuges(zeilen, tag, ""), std::nullopt);
}

TEST(ZeileDerBetra, TheDaysRowOfTheBetraOrOfAllBetras)
{
    auto zeile = [](const char* bemerkungen, const char* zustand, const char* datum) {
        Listenzeile z{};
        z[SpalteBemerkungen] = bemerkungen;
        z[SpalteZustand] = zustand;
        z[SpalteDatum] = datum;
        return ZeileAusZellen(z);
    };
    // The number is cut out of the remarks: "Betra: 47 in Kraft" has 18 characters, and the 2 from
    // position 7 are "47". For "3 Betren in Kraft" ZeileAusZellen stores the count 3 instead of a
    // usable number. Row 3 has the text of a Betra row but no state "betra", so it counts as a
    // train and 4711 must be found at index 4.
    const std::vector<Listenzeile> zeilen = {
        zeile("Betra: 4711 in Kraft", "betra", "07.05.2026 "),
        zeile("Freitag 08.05.2026", "", ""),
        zeile("Betra: 47 in Kraft", "betra", "08.05.2026 "),
        zeile("Betra: 4711 in Kraft", "", "08.05.2026 "), // a train's remark, not a Betra row
        zeile("Betra: 4711 in Kraft", "betra", "08.05.2026 "),
        zeile("3 Betren in Kraft", "betra", "09.05.2026 "),
    };
    const COleDateTime tag = COleDateTime::Parse("08.05.2026 15:30");
    EXPECT_EQ(ZeileDerBetra(zeilen, tag, "4711"), std::optional<std::size_t>(4));
    EXPECT_EQ(ZeileDerBetra(zeilen, tag, "47"), std::optional<std::size_t>(2));
    EXPECT_EQ(ZeileDerBetra(zeilen, COleDateTime::Parse("07.05.2026"), "4711"), std::optional<std::size_t>(0));
    // The counted row names no single Betra and stands for those of its day together, so it is the
    // answer for 4711 as well.
    EXPECT_EQ(ZeileDerBetra(zeilen, COleDateTime::Parse("09.05.2026"), "4711"), std::optional<std::size_t>(5));
    EXPECT_EQ(ZeileDerBetra(zeilen, tag, "471"), std::nullopt);
    EXPECT_EQ(ZeileDerBetra(zeilen, tag, ""), std::nullopt);
}

} // namespace
