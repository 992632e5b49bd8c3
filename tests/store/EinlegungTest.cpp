/*
 * Fixes the text form of a record: one line of 27 fields with "#" between them, where a flag is
 * its word or nothing. EinlegungAusZeile reads such a line and EinlegungZeile writes it, while
 * EinlegungLesen and EinlegungSchreiben do the same on streams and deal with the line end. The
 * tests go from full lines through round trips to short, overlong and unreadable ones.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "store/Einlegung.h"

namespace {

// A full line without its line end. Unset flags and empty texts keep their separators, since a
// field is known by its place alone.
const std::string betraZeile =
    "4711#04.07.2018#06.07.2018#1203#1210#Adorf#Bedorf##3###Betra###Mittwoch#Donnerstag###########04.07.2018|";

TEST(Einlegung, BetraExampleReadsAndWritesBackByteForByte)
{
    const Einlegung e = EinlegungAusZeile(betraZeile);
    EXPECT_EQ(e.Zugnummer, "4711");
    EXPECT_EQ(e.Am.Format("%d.%m.%Y"), "04.07.2018");
    EXPECT_EQ(e.Bis.Format("%d.%m.%Y"), "06.07.2018");
    EXPECT_EQ(e.Ankunft, "1203");
    EXPECT_EQ(e.Abfahrt, "1210");
    EXPECT_EQ(e.Von, "Adorf");
    EXPECT_EQ(e.Nach, "Bedorf");
    EXPECT_EQ(e.Gleis, "3");
    EXPECT_TRUE(e.Betra && e.Mittwoch && e.Donnerstag);
    EXPECT_FALSE(e.Auslegung || e.Bedarfszug || e.Montag || e.Freitag || e.Sonntag || e.AuSend);
    EXPECT_EQ(e.Gefahren, "04.07.2018|");

    std::ostringstream datei;
    // The stream writer adds the CR LF itself and reports success.
    EXPECT_TRUE(EinlegungSchreiben(datei, e));
    EXPECT_EQ(datei.str(), betraZeile + "\r\n");
}

TEST(Einlegung, EveryFieldSurvivesARoundTripAndFlagsUseTheirWords)
{
    Einlegung e;
    e.Zugnummer = "DGS 95";
    e.Am = COleDateTime::Parse("01.07.2018 13:45"); // the time of day is not kept
    e.Bis = COleDateTime::Parse("31.07.2018");
    e.Ankunft = "(12:00";
    e.Abfahrt = "12:10";
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    e.Via = "Ostkurve";
    e.Gleis = "2";
    e.Auslegung = e.Bedarfszug = e.Betra = e.Montag = e.Dienstag = e.Mittwoch = e.Donnerstag = true;
    e.Freitag = e.Samstag = e.Sonntag = e.Richtungswechsel = e.AuSend = true;
    e.Geschwindigkeit = "80";
    // A single byte above 127, which must come through unchanged and not be converted.
    e.Bemerkungen = "L\xfc ohne Halt";
    e.Firma = "DB";
    e.Fahrzeug = "D Gs";
    e.Laenge = "300";
    e.Gefahren = "01.07.2018|02.07.2018|";
    const std::string zeile = EinlegungZeile(e);
    EXPECT_EQ(zeile, "DGS 95#01.07.2018#31.07.2018#(12:00#12:10#Adorf#Bedorf#Ostkurve#2#Auslegung#Bedarfszug#Betra#"
                     "Montag#Dienstag#Mittwoch#Donnerstag#Freitag#Samstag#Sonntag#80#L\xfc ohne Halt#DB#"
                     "Richtungswechsel#auSend#D Gs#300#01.07.2018|02.07.2018|");
    Einlegung zurueck = EinlegungAusZeile(zeile);
    // The line holds just the day, so 13:45 has to be cut off before the comparison.
    e.Am = e.Am.Mitternacht();
    EXPECT_EQ(zurueck, e);
}

TEST(Einlegung, ShortLongAndOddLinesFollowTheSplitter)
{
    // amTage is checked for invalid dates as well, because the kind of failure shows there: 0 for
    // an empty or unreadable text, -1 for a year out of range.
    struct Fall {
        std::string zeile;
        std::string zugnummer;
        std::string gefahren;
        bool amGueltig;
        double amTage;
    };
    // A field counts if a separator follows it; what stands behind the last one used goes to
    // Gefahren. So "4711" alone leaves the train number empty, and in the 30-field line "#x#y#z"
    // stays attached to the run marks. Day 43285 is 04.07.2018, counted from 30.12.1899.
    const Fall faelle[] = {
        {"4711", "", "4711", false, 0.0},  // no separator: end of the data
        {"", "", "", false, 0.0},          // empty line
        {"4711#", "4711", "", false, 0.0}, // separators run out: everything else empty
        {"4711##01.01.2019", "4711", "01.01.2019", false, 0.0},
        {betraZeile + "#x#y#z", "4711", "04.07.2018|#x#y#z", true, 43285.0}, // 30 fields
        {"1#Invalid DateTime#01.01.2019" + std::string(23, '#') + "m", "1", "m", false, 0.0},
        {"1#01.01.10000#01.01.2019" + std::string(23, '#'), "1", "", false, -1.0},
    };
    for (const Fall& f : faelle) {
        const Einlegung e = EinlegungAusZeile(f.zeile);
        EXPECT_EQ(e.Zugnummer, f.zugnummer) << f.zeile;
        EXPECT_EQ(e.Gefahren, f.gefahren) << f.zeile;
        EXPECT_EQ(e.Am.IstGueltig(), f.amGueltig) << f.zeile;
        EXPECT_EQ(e.Am.Tage(), f.amTage) << f.zeile;
    }
    // Taken by position: index 5 is the row with "Invalid DateTime", so new rows belong behind it.
    const Einlegung ungueltig = EinlegungAusZeile(faelle[5].zeile);
    // An invalid date is written back as the same words. The 20 characters reach to the first
    // digit of the end date.
    EXPECT_EQ(EinlegungZeile(ungueltig).substr(0, 20), "1#Invalid DateTime#0");
}

TEST(Einlegung, AnyNonEmptyFlagFieldIsSet)
{
    EXPECT_TRUE(IstGesetzt("x"));
    EXPECT_TRUE(IstGesetzt("Montag"));
    EXPECT_FALSE(IstGesetzt(""));
    // Nine separators stand before "x", which makes it the tenth field, Auslegung. The empty
    // eleventh is Bedarfszug and "y" is Betra.
    const Einlegung e = EinlegungAusZeile("1#01.01.2019#01.01.2019#######x##y" + std::string(16, '#'));
    EXPECT_TRUE(e.Auslegung);
    EXPECT_FALSE(e.Bedarfszug);
    EXPECT_TRUE(e.Betra);
}

// An empty line is not skipped but gives an empty record, just as the end of the stream does. An
// empty train number alone therefore does not tell a caller that the file is finished.
TEST(Einlegung, ReaderTakesCrLfAndLfAndEndsWithAnEmptyRecord)
{
    std::istringstream datei("1#01.01.2019\r\n2#02.01.2019#\n\n3#03.01.2019\r\n");
    EXPECT_EQ(EinlegungLesen(datei).Zugnummer, "1");
    const Einlegung zwei = EinlegungLesen(datei);
    EXPECT_EQ(zwei.Zugnummer, "2");
    EXPECT_EQ(zwei.Am.Format("%d.%m.%Y"), "02.01.2019");
    EXPECT_EQ(EinlegungLesen(datei).Zugnummer, ""); // the empty line
    EXPECT_EQ(EinlegungLesen(datei).Zugnummer, "3");
    EXPECT_EQ(EinlegungLesen(datei).Zugnummer, "");
    EXPECT_EQ(Einlegung().Am.Tage(), 0.0);
    // A new record has a valid day 0, whereas an unreadable date has day 0 and is invalid; the
    // number alone cannot tell them apart.
    EXPECT_TRUE(Einlegung().Am.IstGueltig());
}

TEST(Einlegung, EqualityComparesTheStoredFieldsAndNotHowTheRecordWasFound)
{
    const Einlegung gelesen =
        EinlegungAusZeile("4711#01.01.2019#03.01.2019#10:00##Adorf#Bedorf" + std::string(19, '#'));
    Einlegung gefunden = gelesen;
    // Gefunden has no field in the line, so it must not make two records differ.
    gefunden.Gefunden = true;
    EXPECT_EQ(gefunden, gelesen);
    Einlegung anders = gelesen;
    anders.Gleis = "3";
    EXPECT_NE(anders, gelesen);
}

} // namespace
