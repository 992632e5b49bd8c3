/*
 * Checks how register entries become the rows of one day of the list: which rows a day gets, what
 * stands in their cells and in which order they come. Most tests set up entries with Zug, send
 * them through ZeilenAm for 03.07.2018 and compare whole rows, single cells or the short text from
 * Kurz. Others call one step alone, such as BemerkungenText, ZugzeileFuellen or KopfzeileFuellen.
 * Expected rows are written as cells and completed by ZeileAusZellen, so they carry typed fields
 * too. The last test covers ZeitNormieren, which brings list times back into the form's notation.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "daylist/TageslistenHilfen.h"
#include "daylist/ZeileAusZellen.h"
#include "daylist/Zeilenaufbau.h"
#include "daylist/ZeitNormieren.h"

using namespace tageslisten;

namespace {

// Apart from the sort order the options keep their defaults, so a test switches on just what it is
// about.
Listenoptionen optionen(Sortierung sortierung = Sortierung::nachAbfahrt)
{
    Listenoptionen o;
    o.sortierung = sortierung;
    return o;
}

// Cells not named in the list stay empty because the row is value-initialised. ZeileAusZellen must
// run last: it reads the finished cells to derive kind, number, marks and day, so a cell set after
// it would leave those fields out of step.
Listenzeile zeile(std::initializer_list<std::pair<int, std::string>> zellen)
{
    Listenzeile z{};
    for (const auto& [spalte, text] : zellen)
        z[static_cast<size_t>(spalte)] = text;
    return ZeileAusZellen(z);
}

TEST(Zeilen, TrainRowsCarriedOverAndDepartingAfterMidnightFillEveryCell)
{
    // The departure at 00:10 is earlier than the arrival at 23:50 and so falls on the next day. An
    // entry valid on 02.07. and 03.07. therefore appears twice on 03.07.: once for the run
    // starting that day and once for the run carried over from 02.07.
    Einlegung e = Zug("4711", "02.07.2018", "03.07.2018", "23:50", "00:10");
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    e.Gleis = "3";
    e.Via = "Ostkurve";
    e.Geschwindigkeit = "80";
    e.Laenge = "300";
    e.Firma = "DB";
    e.Bemerkungen = L1("Lü");
    e.Fahrzeug = "RB";
    e.Richtungswechsel = true;
    e.AuSend = true;
    // Run marks are dates, each closed by a bar. Just 02.07. is marked here, so one of the two
    // rows must show "gefahren" and the other must not, although both come from the same entry.
    e.Gefahren = "02.07.2018|";
    Listenoptionen o = optionen();
    o.fahrzeugVorZugnummer = true;
    // With this option the mark stands in column 2 in addition to its own column, so both cells
    // are expected below. The number stays in column 1.
    o.auSendSpalte2 = true;

    const auto zeilen = ZeilenAm({e}, "03.07.2018", o);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], zeile({{SpalteBemerkungen, "Dienstag 03.07.2018"}}));
    // The separators differ by part: speed and length are followed by blank, comma, blank, the
    // company by comma and blank only. The comparison is exact, so a change to the blanks fails
    // here.
    const std::string bemerkungen = L1("80km/h , 300m , DB, Lü");
    // The carried-over row is marked as run for 02.07., so the day's own row goes before it.
    EXPECT_EQ(zeilen[1], zeile({{SpalteFahrzeug, "RB"},
                                {SpalteVerkehrt, "4711"},
                                {SpalteFaelltAus, "auSend!"},
                                {SpalteAn, "23:50"},
                                {SpalteAb, "(00:10)"},
                                {SpalteVon, "Adorf"},
                                {SpalteNach, "Bedorf"},
                                {SpalteGleis, "3"},
                                {SpalteVia, "Ostkurve"},
                                {SpalteKopf, "kopf"},
                                {SpalteAuSend, "auSend!"},
                                {SpalteBemerkungen, bemerkungen},
                                {SpalteDatum, "03.07.2018 "}}));
    // The parentheses change sides: seen from 03.07. the arrival lies on the day before, while in
    // the row above it is the departure that lies on the day after. The date cell names the day
    // the run started, 02.07., not the day being listed.
    EXPECT_EQ(zeilen[2], zeile({{SpalteFahrzeug, "RB"},
                                {SpalteVerkehrt, "4711"},
                                {SpalteFaelltAus, "auSend!"},
                                {SpalteAn, "(23:50)"},
                                {SpalteAb, "00:10"},
                                {SpalteVon, "Adorf"},
                                {SpalteNach, "Bedorf"},
                                {SpalteGleis, "3"},
                                {SpalteVia, "Ostkurve"},
                                {SpalteKopf, "kopf"},
                                {SpalteAuSend, "auSend!"},
                                {SpalteZustand, "gefahren"},
                                {SpalteBemerkungen, bemerkungen},
                                {SpalteDatum, "02.07.2018 "}}));
}

TEST(Zeilen, ADepartureStoredWithItsParenthesesGetsThemOnce)
{
    // A next-day row loaded into the form and saved again stores "(00:10)".
    const std::vector<Einlegung> eintraege = {Zug("4711", "02.07.2018", "03.07.2018", "23:50", "(00:10)"),
                                              Zug("815", "03.07.2018", "03.07.2018", "", "(00:20)")};
    // Four rows are the heading, 4711 carried over from 02.07., 815 and 4711 of the day itself.
    // The stored parentheses must neither be doubled in the last row nor hide from the
    // carried-over row that 00:10 is a time after midnight.
    const auto zeilen = ZeilenAm(eintraege, "03.07.2018", optionen());
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1][SpalteAn], "(23:50)");
    EXPECT_EQ(zeilen[1][SpalteAb], "00:10");
    // Without an arrival there is no step over midnight, so 815 departs on its own day and loses
    // the stored parentheses.
    EXPECT_EQ(zeilen[2][SpalteAb], "00:20");
    // The day's own run stands behind 00:20 because its 00:10 belongs to the next day and must not
    // count as an early time.
    EXPECT_EQ(zeilen[3][SpalteAn], "23:50");
    EXPECT_EQ(zeilen[3][SpalteAb], "(00:10)");
}

TEST(Zeilen, CancelledTrainStandsInColumnTwoAndCountsAsRunOnceDeparted)
{
    Einlegung e = Zug("815", "03.07.2018", "03.07.2018", "", "(08:00)");
    e.Auslegung = true;
    e.AuSend = true;
    Listenoptionen o = optionen();
    o.auSendSpalte2 = true; // the cancelled number wins column 2
    struct Fall {
        const char* jetzt;
        bool gefahren;
    };
    // The test sets no run mark, so the state has to come from comparing the clock with the
    // departure. 07:59 is one minute short, 08:00 already counts, and 01:00 on 04.07. shows that
    // the date is compared along with the time, since 01:00 alone would be before 08:00.
    for (const Fall& f :
         {Fall{"03.07.2018 07:59", false}, Fall{"03.07.2018 08:00", true}, Fall{"04.07.2018 01:00", true}}) {
        const auto zeilen = ZeilenAm({e}, "03.07.2018", o, f.jetzt);
        ASSERT_EQ(zeilen.size(), 2u) << f.jetzt;
        EXPECT_EQ(zeilen[1][SpalteVerkehrt], "");
        EXPECT_EQ(zeilen[1][SpalteFaelltAus], "815");
        EXPECT_EQ(zeilen[1][SpalteAb], "08:00"); // parentheses of the stored text are not shown
        EXPECT_EQ(zeilen[1][SpalteZustand], f.gefahren ? "gefahren" : "") << f.jetzt;
    }
}

TEST(Zeilen, RemarksJoinTheirPartsAndMarkYesterdaysOpenTrains)
{
    Einlegung e = Zug("1", "01.07.2018");
    // The note on yesterday's train brings its own leading blank, which stays even when there is
    // no other part in front of it.
    EXPECT_EQ(BemerkungenText(e, optionen(), true), " vom Vortag: nicht gefahren");
    e.Geschwindigkeit = "80";
    e.Laenge = "300";
    e.Firma = "DB";
    e.Bemerkungen = L1("Lü");
    EXPECT_EQ(BemerkungenText(e, optionen(), false), L1("80km/h , 300m , DB, Lü"));
    // Taking out the first and a middle part shows that a separator belongs to its part: no stray
    // comma remains where speed and company were.
    e.Firma.clear();
    e.Geschwindigkeit.clear();
    EXPECT_EQ(BemerkungenText(e, optionen(), true), L1("300m , Lü vom Vortag: nicht gefahren"));
}

TEST(Zeilen, EschenauMovesGoodsTrainVehiclesIntoTheRemarks)
{
    struct Fall {
        const char* stellwerk;
        const char* fahrzeug;
        bool vorZugnummer;
        const char* spalte0;
        const char* bemerkungen;
    };
    // Under the Eschenau rules "D Gs" and " g A" go into the remarks even when the vehicle column
    // is switched on, whereas "RB" goes there only when that column is off. The text is moved
    // unchanged, leading blank included. Elsewhere a vehicle whose column is off is shown nowhere,
    // so the remarks stay "Lz".
    const Fall faelle[] = {
        {"Eschenau Ef", "D Gs", true, "", "D Gs, Lz"},
        {"Eschenau Ef", " g A", true, "", " g A, Lz"},
        {"Eschenau Ef", "RB", true, "RB", "Lz"},
        {"Eschenau Ef", "RB", false, "", "RB, Lz"},
        {"Eschenau Ef", "DGS", false, "", "DGS, Lz"},
        {"Adorf Af", "D Gs", true, "D Gs", "Lz"},
        {"Adorf Af", "D Gs", false, "", "Lz"},
        {"eschenau Ef", "D Gs", false, "", "Lz"}, // the name must match exactly
    };
    for (const Fall& f : faelle) {
        Einlegung e = Zug("1", "01.07.2018");
        e.Fahrzeug = f.fahrzeug;
        e.Bemerkungen = "Lz";
        Listenoptionen o = optionen();
        Einstellungen einstellungen;
        einstellungen.Stellwerk = f.stellwerk;
        // The switch is taken from the settings instead of being set by hand, so the comparison of
        // the signal box name is tested along with the row.
        o.eschenauerRegeln = einstellungen.EschenauerRegeln();
        o.fahrzeugVorZugnummer = f.vorZugnummer;
        // Filling a single row directly keeps heading and sorting out of the test. The argument
        // points to e, which has to outlive the call.
        const Listenzeile z = ZugzeileFuellen({&e, Datum("01.07.2018")}, o);
        EXPECT_EQ(z[SpalteFahrzeug], f.spalte0) << f.stellwerk << "/" << f.fahrzeug << "/" << f.vorZugnummer;
        EXPECT_EQ(z[SpalteBemerkungen], f.bemerkungen) << f.stellwerk << "/" << f.fahrzeug << "/" << f.vorZugnummer;
    }
}

TEST(Zeilen, BetrasStandAfterTheHeadingSingleOrCounted)
{
    Einlegung b1 = Zug("B1", "03.07.2018"), b2 = Zug("B2", "03.07.2018"), b3 = Zug("B3", "03.07.2018");
    b1.Betra = b2.Betra = b3.Betra = true;
    const Einlegung z1 = Zug("100", "03.07.2018", "", "", "05:00");
    const std::vector<Einlegung> eintraege = {z1, b1, b2, b3};
    struct Fall {
        bool zusammenfassen;
        std::vector<Einlegung> eintraege;
        std::vector<std::string> erwartet;
    };
    // In the short form square brackets enclose a heading, angle brackets a Betra row with its
    // remarks and date cell, and a bare number is a train; the blank before the closing bracket
    // comes from the date cell. Counting starts at two: with the option on, B1 to B3 become "3
    // Betren in Kraft", but B2 alone keeps its name. The train comes first in one input and last
    // in the other, yet stands after the Betras in both.
    const Fall faelle[] = {
        {false,
         eintraege,
         {"[Dienstag 03.07.2018]", "<Betra: B1 in Kraft 03.07.2018 >", "<Betra: B2 in Kraft 03.07.2018 >",
          "<Betra: B3 in Kraft 03.07.2018 >", "100"}},
        {true, eintraege, {"[Dienstag 03.07.2018]", "<3 Betren in Kraft 03.07.2018 >", "100"}},
        {true, {b2, z1}, {"[Dienstag 03.07.2018]", "<Betra: B2 in Kraft 03.07.2018 >", "100"}},
    };
    for (const Fall& f : faelle) {
        Listenoptionen o = optionen();
        o.betrenZusammenfassen = f.zusammenfassen;
        EXPECT_EQ(Kurz(ZeilenAm(f.eintraege, "03.07.2018", o)), f.erwartet) << f.zusammenfassen;
    }
}

TEST(Zeilen, BetraOvernightGivesACarriedOverTrainRowAndABetraRowOfTheDayBefore)
{
    Einlegung b = Zug("B7", "02.07.2018", "03.07.2018", "23:50", "00:10");
    b.Betra = true;
    EXPECT_EQ(Kurz(ZeilenAm({b}, "03.07.2018", optionen())),
              (std::vector<std::string>{"[Dienstag 03.07.2018]", "<Betra: B7 in Kraft 02.07.2018 >", "B7"}));
    Listenoptionen o = optionen();
    o.betrenZusammenfassen = true; // a first counted Betra row always carries the day itself
    EXPECT_EQ(Kurz(ZeilenAm({b}, "03.07.2018", o)),
              (std::vector<std::string>{"[Dienstag 03.07.2018]", "<Betra: B7 in Kraft 03.07.2018 >", "B7"}));
}

// A train for the order tests; the Von field tells equal numbers apart.
Einlegung sortZug(const std::string& nummer, const std::string& an, const std::string& ab, bool gefahren = false,
                  const std::string& von = "")
{
    // The entry is valid on 03.07. only, so a night train gives one row that day and no
    // carried-over row disturbs the expected order.
    Einlegung e = Zug(nummer, "03.07.2018", "03.07.2018", an, ab);
    e.Von = von;
    if (gefahren)
        e.Gefahren = "03.07.2018|";
    return e;
}

TEST(Zeilen, TrainRowsOfADayStandNotRunFirstThenRunEachAscendingByOneKey)
{
    const Einlegung nacht = sortZug("2350", "23:50", "00:10");
    const Einlegung acht = sortZug("800", "", "08:00");
    const Einlegung halbSieben = sortZug("630", "", "06:30");
    struct Fall {
        const char* name;
        Sortierung sortierung;
        std::vector<Einlegung> eintraege;
        std::vector<std::string> erwartet;
    };
    // Expected texts read number, a star if run, a slash, then the Von field. Keys can tie: "DGS
    // 95" and "-5" both count as 0, and as the later entry goes first, "-5" precedes "DGS 95". A
    // night train (23:50 to 00:10) sorts as 23:50 in departure order too; taken as 00:10 it would
    // come before 06:30. The same trains appear in several input orders, so a result that merely
    // follows the file would fail.
    const Fall faelle[] = {
        {"number, equal keys: the later entry first",
         Sortierung::nachZugnummern,
         {sortZug("2000", "", "", false), sortZug("120", "", "", false, "a"), sortZug("5000", "", ""),
          sortZug("120", "", "", false, "b")},
         {"120/b", "120/a", "2000/", "5000/"}},
        {"number, run trains after the others",
         Sortierung::nachZugnummern,
         {sortZug("100", "", "", true), sortZug("9000", "", "")},
         {"9000/", "100*/"}},
        {"number, run trains among themselves ascending",
         Sortierung::nachZugnummern,
         {sortZug("300", "", "", true), sortZug("100", "", ""), sortZug("200", "", "", true)},
         {"100/", "200*/", "300*/"}},
        {"number, no leading digit counts as 0",
         Sortierung::nachZugnummern,
         {sortZug("17", "", ""), sortZug("DGS 95", "", ""), sortZug("-5", "", "")},
         {"-5/", "DGS 95/", "17/"}},
        {"number, a cancelled train keeps its number as key in column 2",
         Sortierung::nachZugnummern,
         {[] {
              // The flag has to be set after the entry is made, hence the lambda. It moves the
              // number to column 2 and leaves column 1 empty, so a sort reading column 1 alone
              // would lose the key 200.
              Einlegung e = sortZug("200", "", "");
              e.Auslegung = true;
              return e;
          }(),
          sortZug("300", "", ""), sortZug("100", "", "")},
         {"100/", "200/", "300/"}},
        {"departure first", Sortierung::nachAbfahrt, {acht, halbSieben, nacht}, {"630/", "800/", "2350/"}},
        {"no order set places as departure first",
         Sortierung::keine,
         {nacht, acht, halbSieben},
         {"630/", "800/", "2350/"}},
        {"arrival first, a night train last in the file stands by its arrival",
         Sortierung::nachAnkunft,
         {acht, halbSieben, nacht},
         {"630/", "800/", "2350/"}},
        {"arrival first, a night train first in the file stands by its arrival",
         Sortierung::nachAnkunft,
         {nacht, acht, halbSieben},
         {"630/", "800/", "2350/"}},
        {"arrival first, a night train placed among trains already there",
         Sortierung::nachAnkunft,
         {sortZug("2300", "23:00", ""), acht, nacht, sortZug("100", "01:00", "")},
         {"100/", "800/", "2300/", "2350/"}},
        {"number, a number in parentheses counts without them",
         Sortierung::nachZugnummern,
         {sortZug("900", "", ""), sortZug("920", "", ""), sortZug("(915)", "", "")},
         {"900/", "(915)/", "920/"}},
        {"no times count as 00:01",
         Sortierung::nachAbfahrt,
         {sortZug("5", "", "00:05"), sortZug("1", "", ""), sortZug("0", "", "00:00")},
         {"0/", "1/", "5/"}},
        {"a run train at midnight stands after every train not run, and later rows pass it",
         Sortierung::nachAbfahrt,
         {sortZug("600", "", "06:00"), sortZug("0", "", "00:00", true), sortZug("700", "", "07:00"),
          sortZug("100", "", "01:00", true), sortZug("650", "", "06:50")},
         {"600/", "650/", "700/", "0*/", "100*/"}},
        {"arrival first, run trains among themselves by the same key",
         Sortierung::nachAnkunft,
         {sortZug("300", "03:00", "", true), sortZug("800", "", "08:00"), sortZug("2350", "23:50", "00:10", true)},
         {"800/", "300*/", "2350*/"}},
        {"time that does not parse counts as 0",
         Sortierung::nachAbfahrt,
         {sortZug("600", "", "06:00"), sortZug("99", "", "spaet")},
         {"99/", "600/"}},
    };
    for (const Fall& f : faelle) {
        const auto zeilen = ZeilenAm(f.eintraege, "03.07.2018", optionen(f.sortierung));
        std::vector<std::string> ist;
        // Index 0 is the heading, which takes no part in the order. Were the list empty, the loop
        // would not run and the comparison would fail with an empty result instead of reading past
        // the end.
        for (size_t i = 1; i < zeilen.size(); ++i)
            ist.push_back(Kurz(zeilen[i]) + "/" + zeilen[i][SpalteVon]);
        EXPECT_EQ(ist, f.erwartet) << f.name;
    }
}

TEST(Zeilen, HeadingRowNamesWeekdayAndDateAndHasNoDateCell)
{
    const Listenzeile k = KopfzeileFuellen(Datum("03.07.2018"));
    // Leaving out the date cell makes ZeileAusZellen produce a heading with an invalid day, which
    // is what the filled heading row is compared with.
    EXPECT_EQ(k, zeile({{SpalteBemerkungen, "Dienstag 03.07.2018"}}));
    EXPECT_EQ(KopfzeileFuellen(Datum("01.07.2018"))[SpalteBemerkungen], "Sonntag 01.07.2018");
}

TEST(ZeitNormieren, BringsListTimesBackIntoTheFormsShape)
{
    // Blanks and colons in the input do not count; the colon is set anew before the last two
    // digits once there are at least three. So "930" gives "9:30", "12:3:4" is read as 1234 and
    // gives "12:34", while "5" and "(12)" get no colon. Parentheses survive only as a pair:
    // "(1234)" keeps them, "(930" and "1234)" lose the single one.
    const std::pair<const char*, const char*> faelle[] = {
        {" 12 34 ", "12:34"},
        {"1234", "12:34"},
        {"12:34", "12:34"},
        {"930", "9:30"},
        {"5", "5"},
        {"", ""},
        {"(930", "9:30"},
        {"(12:34", "12:34"},
        {"(1234)", "(12:34)"},
        {"(12:34)", "(12:34)"},
        {"(00:10)", "(00:10)"},
        {"(930)", "(9:30)"},
        {"(12)", "(12)"},
        {"1234)", "12:34"},
        {"12:3:4", "12:34"},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(ZeitNormieren(text), erwartet) << "'" << text << "'";
}

} // namespace
