/*
 * Checks that GefahrenBereinigen reduces a record's marks to the days of its period, in calendar
 * order and once each, and leaves the other fields alone. A table fixes the edge cases with
 * hand-written results. A second test draws random records and compares the marks with
 * schrittweise, a slow but direct statement of the rule that serves as the reference in both
 * tests.
 */
#include <gtest/gtest.h>

#include <random>

#include "store/Datenbank.h"

namespace {

Einlegung mitMarken(const std::string& am, const std::string& bis, const std::string& gefahren)
{
    Einlegung e;
    e.Zugnummer = "4711";
    e.Am = COleDateTime::Parse(am);
    e.Bis = COleDateTime::Parse(bis);
    e.Gefahren = gefahren;
    return e;
}

// The rule as stated: walk from Am day by day while at most Bis and keep a day whose text occurs in the marks.
std::string schrittweise(const Einlegung& e)
{
    std::string aus;
    if (!e.Am.IstGueltig() || !e.Bis.IstGueltig() || e.Am > e.Bis)
        return aus;
    // Adding 1.0 moves one day on and keeps the time of day. From 04.07. 13:45 the walk reaches
    // 05.07. 13:45 and then stops, because 06.07. 13:45 is past a Bis of 06.07. 00:00.
    for (COleDateTime d = e.Am; d <= e.Bis; d = d + 1.0)
        if (e.Gefahren.find(d.Format("%d.%m.%Y")) != std::string::npos)
            aus += d.Format("%d.%m.%Y|");
    return aus;
}

TEST(GefahrenBereinigen, KeepsTheDaysOfThePeriodInOrderAndOnce)
{
    struct Fall {
        const char* am;
        const char* bis;
        const char* gefahren;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"04.07.2018", "06.07.2018", "06.07.2018|03.07.2018|04.07.2018|04.07.2018|", "04.07.2018|06.07.2018|"},
        {"04.07.2018", "06.07.2018", "", ""},
        {"04.07.2018", "06.07.2018", "x05.07.2018y", "05.07.2018|"},                 // a plain substring search
        {"04.07.2018", "06.07.2018", "5.07.2018|", ""},                              // only the full date counts
        {"04.07.2018 13:45", "06.07.2018", "04.07.2018|06.07.2018|", "04.07.2018|"}, // the walk keeps the time
        {"06.07.2018", "04.07.2018", "05.07.2018|", ""},                             // Am after Bis
        {"kein Datum", "06.07.2018", "05.07.2018|", ""},
        {"04.07.2018", "", "05.07.2018|", ""},
        {"30.12.2018", "02.01.2019", "01.01.2019|31.12.2018|", "31.12.2018|01.01.2019|"},
        {"01.01.1900", "31.12.9999", "29.02.2000|31.12.9999|01.01.1900|", "01.01.1900|29.02.2000|31.12.9999|"},
    };
    for (const Fall& f : faelle) {
        const Einlegung e = mitMarken(f.am, f.bis, f.gefahren);
        const Einlegung r = GefahrenBereinigen(e);
        EXPECT_EQ(r.Gefahren, f.erwartet) << f.am << " " << f.gefahren;
        if (!(e.Bis - e.Am > 1000.0)) { // the walk over eight thousand years would only be slow
            EXPECT_EQ(r.Gefahren, schrittweise(e)) << f.am << " " << f.gefahren;
        }
        // Putting the old marks back into the result leaves any other changed field as the only
        // possible difference.
        Einlegung ohneMarken = r;
        ohneMarken.Gefahren = e.Gefahren;
        EXPECT_EQ(ohneMarken, e); // nothing else changes
    }
}

TEST(GefahrenBereinigen, AgreesWithTheDayByDayWalkOnRandomRecords)
{
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 zufall(4711);
    auto tag = [&](int von, int bis) { return COleDateTime(std::uniform_int_distribution<int>(von, bis)(zufall)); };
    for (int runde = 0; runde < 2000; ++runde) {
        Einlegung e;
        const COleDateTime am = tag(45000, 45100);
        // Every third record starts at noon, so the day of Bis, which is a whole day number, drops
        // out.
        e.Am = am + (runde % 3 == 0 ? 0.5 : 0.0);
        // Bis can fall before Am, which must give empty marks.
        e.Bis = tag(44990, 45120);
        const int marken = std::uniform_int_distribution<int>(0, 12)(zufall);
        for (int i = 0; i < marken; ++i) {
            // Marks are drawn from a wider range than the period, so some lie outside it on either
            // side, and duplicates can occur.
            e.Gefahren += tag(44980, 45130).Format("%d.%m.%Y");
            e.Gefahren += runde % 5 == 0 ? "" : "|";
        }
        ASSERT_EQ(GefahrenBereinigen(e).Gefahren, schrittweise(e))
            << e.Am.Format("%d.%m.%Y %H:%M") << " " << e.Bis.Format("%d.%m.%Y") << " " << e.Gefahren;
    }
}

} // namespace
