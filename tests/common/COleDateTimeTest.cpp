/*
 * Pins down a date type that stores a time as a count of days from 30.12.1899, with the time of
 * day as the fraction, next to a status of valid, invalid or null. The tests go from reading and
 * writing text through comparison and day arithmetic to weekdays. The last one joins formatting
 * and parsing over a wide range of dates.
 */
#include <gtest/gtest.h>

#include "common/COleDateTime.h"

namespace {

COleDateTime P(const char* text)
{
    return COleDateTime::Parse(text);
}

TEST(COleDateTime, ParsesDayFirstTextsAndRejectsOthers)
{
    struct Fall {
        const char* text;
        COleDateTime::Status status;
        double tage; // expected day value (also for invalid: 0 or -1)
    };
    const double tag4Juli2018 = 43285.0;
    // A time is added as a part of the day: 12:03 is 723 of 1440 minutes, about 0.502. Text that
    // cannot be read as a date gives 0, while a well-formed date whose year is out of range, such
    // as 10000 or 0050, gives -1.
    const Fall faelle[] = {
        {"04.07.2018", COleDateTime::valid, tag4Juli2018},
        {"4.7.2018", COleDateTime::valid, tag4Juli2018},
        {"04.07.2018 12:03", COleDateTime::valid, tag4Juli2018 + (12 * 60 + 3) / 1440.0},
        {"04.07.2018 9:30:30", COleDateTime::valid, tag4Juli2018 + (9 * 3600 + 30 * 60 + 30) / 86400.0},
        {"04.07.2018 ", COleDateTime::valid, tag4Juli2018},
        {"04.07.2018 0:00:00", COleDateTime::valid, tag4Juli2018},
        {"30.12.1899", COleDateTime::valid, 0.0},
        {"", COleDateTime::invalid, 0.0},
        {"Invalid DateTime", COleDateTime::invalid, 0.0},
        {"04.07.2018 1234", COleDateTime::invalid, 0.0},
        {"04.07.2018 24:00", COleDateTime::invalid, 0.0},
        {"31.02.2018", COleDateTime::invalid, 0.0},
        {"04.13.2018", COleDateTime::invalid, 0.0},
        {"04.07.2018x", COleDateTime::invalid, 0.0},
        {"01.01.10000", COleDateTime::invalid, -1.0},
        {"01.01.0050", COleDateTime::invalid, -1.0},
    };
    for (const Fall& f : faelle) {
        const COleDateTime d = P(f.text);
        EXPECT_EQ(d.GetStatus(), f.status) << f.text;
        EXPECT_NEAR(d.Tage(), f.tage, 1e-9) << f.text;
    }
}

TEST(COleDateTime, FormatsWithThePatternsOfTheFiles)
{
    const COleDateTime d = P("04.07.2018 09:05");
    EXPECT_EQ(d.Format("%d.%m.%Y"), "04.07.2018");
    EXPECT_EQ(d.Format("%d.%m.%Y|"), "04.07.2018|");
    EXPECT_EQ(d.Format("%d.%m.%Y %H:%M"), "04.07.2018 09:05");
    EXPECT_EQ(d.Format("%H:%M"), "09:05");
    EXPECT_EQ(d.Format("%d"), "04");
    EXPECT_EQ(d.Format("%m"), "07");
    // An invalid date formats as a fixed text and a null one as an empty string, whatever the
    // pattern; neither text parses as valid.
    EXPECT_EQ(COleDateTime(0.0, COleDateTime::invalid).Format("%d.%m.%Y"), "Invalid DateTime");
    EXPECT_EQ(COleDateTime(0.0, COleDateTime::null).Format("%d.%m.%Y"), "");
    EXPECT_EQ(COleDateTime::Datum(100, 1, 1).Format("%d.%m.%Y"), "01.01.0100");
}

TEST(COleDateTime, ComparesWithHalfASecondForEqualityAndExactlyOtherwise)
{
    const COleDateTime a(1000.0);
    // Half a second is about 5.8e-6 days, so 4e-6 (0.35 s) still counts as equal and 6e-6 (0.52 s)
    // below does not.
    const COleDateTime fastGleich(1000.0 + 4e-6);
    const COleDateTime ungueltig(1000.0, COleDateTime::invalid);
    EXPECT_TRUE(a == fastGleich);
    EXPECT_TRUE(a < fastGleich); // before is exact
    EXPECT_TRUE(a <= fastGleich && a >= fastGleich);
    EXPECT_FALSE(a == COleDateTime(1000.0 + 6e-6));
    // An invalid date makes every comparison false, even !=, so a negated == is not the same as !=
    // here.
    for (const COleDateTime& b : {a, fastGleich}) {
        EXPECT_FALSE(ungueltig == b);
        EXPECT_FALSE(ungueltig != b);
        EXPECT_FALSE(ungueltig < b);
        EXPECT_FALSE(ungueltig > b);
        EXPECT_FALSE(ungueltig <= b);
        EXPECT_FALSE(b >= ungueltig);
    }
}

TEST(COleDateTime, DayArithmeticKeepsTheTimeAndFindsMidnightAndDayEnd)
{
    const COleDateTime d = P("28.02.2020 23:50");
    EXPECT_EQ((d + 1.0).Format("%d.%m.%Y %H:%M"), "29.02.2020 23:50");
    EXPECT_EQ((d + 2.0).Format("%d.%m.%Y %H:%M"), "01.03.2020 23:50");
    // 28 days back from 28.02. is 31.01., 31 more is 31.12., and the sixtieth is 30.12.2019.
    EXPECT_EQ((d - 60.0).Format("%d.%m.%Y %H:%M"), "30.12.2019 23:50");
    EXPECT_EQ(d.Mitternacht().Format("%d.%m.%Y %H:%M"), "28.02.2020 00:00");
    EXPECT_EQ(d.Tagesende().Format("%d.%m.%Y %H:%M"), "28.02.2020 23:59");
    EXPECT_FALSE(COleDateTime(5.0, COleDateTime::invalid).Mitternacht().IstGueltig());
    // A null date comes back as invalid, not as null.
    EXPECT_EQ(COleDateTime(0.0, COleDateTime::null).Tagesende().GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, WeekdaysComeFromTheCalendar)
{
    EXPECT_EQ(WochentagName(P("02.07.2018")), "Montag");
    EXPECT_EQ(WochentagName(P("15.12.2026")), "Dienstag");
    // Day 0 itself, a check on the weekday formula at its origin.
    EXPECT_EQ(WochentagName(P("30.12.1899")), "Samstag");
    EXPECT_EQ(WochentagName(P("29.02.2000")), "Dienstag");
    EXPECT_EQ(P("05.07.2026").Wochentag(), 0); // Sunday
    EXPECT_EQ(WochentagName(P("kein Datum")), "");
}

TEST(COleDateTime, FormatAndParseRoundTripOverCenturies)
{
    // The range runs from about the year 257 to 9839, inside the years the type accepts. The step
    // of 997 is no multiple of 7, so weekdays, days and months all vary.
    for (double tag = -600000; tag < 2900000; tag += 997.0) {
        const COleDateTime d(tag);
        const COleDateTime zurueck = P(d.Format("%d.%m.%Y").c_str());
        ASSERT_TRUE(zurueck.IstGueltig()) << d.Format("%d.%m.%Y");
        // Exact equality is right here because whole days are represented exactly in a double.
        EXPECT_EQ(zurueck.Tage(), tag);
    }
}

} // namespace
