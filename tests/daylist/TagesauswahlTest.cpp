/*
 * Checks how a Tagesauswahl turns the entry file into the rows for a chosen day, and how the
 * preview, the backup check and the timetable period reminder act on that. A typical test writes
 * entries into a test folder, sets fields of auswahl.zustand, fires one of the window's events and
 * reads back Zeilen(), Beschriftung() or Vorschauende(). State, file and clock have to be set
 * before the event, because the rebuild works from them as they stand at that moment. The last two
 * tests need no window state and call TagesbereichBestimmen and the running-day functions
 * directly.
 */
#include <gtest/gtest.h>

#include <deque>

#include "common/Latin1.h"
#include "config/Fahrplanperiodenfrage.h"
#include "config/Konfiguration.h"
#include "daylist/Einlegungsregister.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "daylist/TageslistenHilfen.h"
#include "daylist/Verkehrstage.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

// Takes the place of the backup check: it counts its calls and lets a test refuse the rebuild by
// setting weiter to false.
class ZaehlendeSicherung : public Sicherungspruefung {
public:
    bool SicherungenPruefen() override
    {
        ++aufrufe;
        return weiter;
    }
    int aufrufe = 0;
    bool weiter = true;
};

// Answers the period question without a dialog and records each end date it was asked about. While
// antwort is empty the question counts as cancelled; a date in it becomes the new end of the
// period.
class FakeFahrplanperiode : public Fahrplanperiodenfrage {
public:
    std::optional<COleDateTime> NeuesEnde(const COleDateTime& bisher) override
    {
        gefragt.push_back(bisher);
        return antwort;
    }
    std::vector<COleDateTime> gefragt;
    std::optional<COleDateTime> antwort;
};

// A program folder at 03.07.2018 09:00 (a Tuesday) with the signal box "Adorf Af" and the window's start state.
class Tagesliste : public ::testing::Test {
protected:
    // The clock stands on 03.07.2018 and the period ends on 31.12.2018, far enough away that the
    // reminder stays silent in tests about other things.
    Tagesliste() : t("03.07.2018 09:00"), auswahl(t.umgebung, sicherung, periode)
    {
        t.umgebung.einstellungen.Stellwerk = "Adorf Af";
        t.umgebung.einstellungen.Fahrplanperiode = Datum("31.12.2018");
    }
    // The file name is the Stellwerk set in the constructor followed by "Tagesweiser.dat"; if the
    // two differ, the rebuild finds no entries. A test may call this again to put a new register
    // in place before its next event.
    void Eintraege(const std::vector<Einlegung>& eintraege)
    {
        t.Schreiben("Adorf AfTagesweiser.dat", Datei(eintraege));
    }
    // The chosen day as the date picker sets it, then the day-changed event.
    std::vector<std::string> Am(const std::string& tag)
    {
        auswahl.zustand.gewaehlterTag = Datum(tag);
        // Expects the rebuild to go through, so this helper does not suit tests that set
        // sicherung.weiter to false.
        EXPECT_TRUE(auswahl.TagGeaendert());
        return Kurz(auswahl.Zeilen());
    }

    // Members are constructed in this order, and auswahl is given the three above it, so it has to
    // stay last.
    TestOrdner t;
    ZaehlendeSicherung sicherung;
    FakeFahrplanperiode periode;
    Tagesauswahl auswahl;
};

TEST_F(Tagesliste, EntryAppliesOnItsRunningDaysWithinItsPeriodBothEndsIncluded)
{
    // Zug() sets all seven weekdays, so clearing six of them leaves Monday. Within July 2018 the
    // train then shows on the 2nd and the 9th, but not on the 4th.
    Einlegung montags = Zug("4711", "01.07.2018", "31.07.2018");
    montags.Dienstag = montags.Mittwoch = montags.Donnerstag = montags.Freitag = montags.Samstag = montags.Sonntag =
        false;
    // Valid throughout July but without a running day, so it must be absent from each list below.
    Einlegung nie = Zug("13", "01.07.2018", "31.07.2018");
    for (int w = 0; w < 7; ++w)
        nie.VerkehrstagFlag(w) = false;
    Eintraege({montags, nie, Zug("20", "04.07.2018", "05.07.2018"), Zug("21", "01.07.2018", "04.07.2018")});
    struct Fall {
        const char* tag;
        std::vector<std::string> zeilen;
    };
    // Train 20 starts and train 21 ends on 04.07., so both stand there, while on 05.07. just 20 is
    // left. A day without trains gives no heading either. On 02.07. train 21 stands before 4711
    // although it comes later in the file: the rows follow the number.
    const Fall faelle[] = {
        {"02.07.2018", {"[Montag 02.07.2018]", "21", "4711"}}, {"04.07.2018", {"[Mittwoch 04.07.2018]", "20", "21"}},
        {"05.07.2018", {"[Donnerstag 05.07.2018]", "20"}},     {"06.07.2018", {}},
        {"09.07.2018", {"[Montag 09.07.2018]", "4711"}},       {"30.06.2018", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Am(f.tag), f.zeilen) << f.tag;
}

TEST_F(Tagesliste, TrainDepartingAfterMidnightIsCarriedOverIntoTheNextDay)
{
    // Arrival 23:50 and departure 00:10 mean that the train leaves on the day after its running
    // day. The entry is valid on Monday 02.07. alone, and Tuesday's flag is off, so its row on
    // 03.07. can come only from the day before.
    Einlegung nacht = Zug("61420", "02.07.2018", "02.07.2018", "23:50", "00:10");
    nacht.Dienstag = nacht.Mittwoch = nacht.Donnerstag = nacht.Freitag = nacht.Samstag = nacht.Sonntag = false;
    Eintraege({nacht});
    // 03.07. is today by the test clock. With this on, yesterday's open row would stand beside the
    // carried-over one.
    auswahl.zustand.offeneVonGestern = false;

    EXPECT_EQ(Am("02.07.2018"), (std::vector<std::string>{"[Montag 02.07.2018]", "61420"}));
    // The time that does not fall on the listed day stands in parentheses: the departure on the
    // 2nd, the arrival on the 3rd.
    EXPECT_EQ(auswahl.Zeilen()[1][SpalteAb], "(00:10)");
    // On 3 July the entry is no longer valid, but its departure is.
    EXPECT_EQ(Am("03.07.2018"), (std::vector<std::string>{"[Dienstag 03.07.2018]", "61420"}));
    EXPECT_EQ(auswahl.Zeilen()[1][SpalteAn], "(23:50)");
    EXPECT_EQ(auswahl.Zeilen()[1][SpalteAb], "00:10");
    // The carried-over row keeps the running day in its date cell, not the day it is listed under.
    EXPECT_EQ(auswahl.Zeilen()[1][SpalteDatum], "02.07.2018 ");
    EXPECT_EQ(Am("04.07.2018"), std::vector<std::string>{});

    // Today with yesterday's open trains: the open row from yesterday first, then the day with the carried-over row.
    auswahl.zustand.offeneVonGestern = true;
    // The same train stands here twice, once as open from its running day and once with its
    // departure today.
    EXPECT_EQ(Am("03.07.2018"), (std::vector<std::string>{"61420", "[Dienstag 03.07.2018]", "61420"}));
    const Listenzeile& offen = auswahl.Zeilen()[0];
    EXPECT_EQ(offen[SpalteAb], "(00:10)");
    EXPECT_EQ(offen[SpalteDatum], "02.07.2018 ");
    EXPECT_EQ(offen[SpalteBemerkungen], " vom Vortag: nicht gefahren");
}

TEST_F(Tagesliste, YesterdaysOpenTrainsFollowTheRunMarksAndThe21HourRule)
{
    // Now is 03.07.2018 09:00.
    Einlegung gefahren = Zug("2", "02.07.2018", "", "", "10:00");
    // A run mark is the running day followed by "|". It keeps train 2 out of yesterday's open rows
    // and gives it the star on its own day.
    gefahren.Gefahren = "02.07.2018|";
    Einlegung betra = Zug("B", "02.07.2018");
    betra.Betra = true;
    // This cancelled train left at 10:00 yesterday, so it counts as run and is not open any more.
    Einlegung ausfall = Zug("3", "02.07.2018", "", "", "10:00");
    ausfall.Auslegung = true;
    // 21 hours before 09:00 is 12:00 on 02.07. Train 2130 left at 11:30 and lies beyond that, 2100
    // lies exactly on it and 2030 left half an hour inside it. A departure that does not read as a
    // time, as for train 9, does not hide the row.
    Eintraege({Zug("2130", "02.07.2018", "", "", "11:30"), Zug("2030", "02.07.2018", "", "12:29", "12:30"),
               Zug("2100", "02.07.2018", "", "", "12:00"), gefahren, betra, ausfall,
               Zug("9", "02.07.2018", "", "", "kaputt"), Zug("10", "03.07.2018", "", "", "10:00")});
    struct Fall {
        bool offene;
        bool verspaetungen;
        const char* tag;
        std::vector<std::string> zeilen;
    };
    // In the last case 02.07. is itself the chosen day. The 21-hour limit does not apply there,
    // the Betra comes first, and the trains that count as run stand after the others.
    const Fall faelle[] = {
        // 21 h 30 min ago is hidden, exactly 21 h still shown.
        {true, false, "03.07.2018", {"9", "2030", "2100", "[Dienstag 03.07.2018]", "10"}},
        {true, true, "03.07.2018", {"9", "2030", "2100", "2130", "[Dienstag 03.07.2018]", "10"}},
        {false, true, "03.07.2018", {"[Dienstag 03.07.2018]", "10"}},
        // Another day than today: no rows from the day before it.
        {true, true, "04.07.2018", {}},
        {true,
         true,
         "02.07.2018",
         {"[Montag 02.07.2018]", "<Betra: B in Kraft 02.07.2018 >", "9", "2030", "2100", "2130", "2*", "3*"}},
    };
    for (const Fall& f : faelle) {
        auswahl.zustand.offeneVonGestern = f.offene;
        auswahl.zustand.verspaetungenAnzeigen = f.verspaetungen;
        EXPECT_EQ(Am(f.tag), f.zeilen) << f.offene << f.verspaetungen << f.tag;
    }
}

TEST_F(Tagesliste, CancelledTrainCountsAsRunOnceItsDepartureHasPassed)
{
    Einlegung ausfall = Zug("815", "03.07.2018", "", "", "08:00");
    ausfall.Auslegung = true;
    Einlegung nacht = Zug("816", "02.07.2018", "02.07.2018", "23:50", "00:10");
    nacht.Auslegung = true;
    Eintraege({ausfall, nacht});
    auswahl.zustand.offeneVonGestern = false;
    struct Fall {
        const char* jetzt;
        std::vector<std::string> zeilen;
    };
    // The moment of departure already counts as passed: 816 gets its star at 00:10 and 815 at
    // 08:00, not a minute earlier. For 816 the departure is reckoned on 03.07., the day after its
    // running day; otherwise it would have the star at 00:05 too.
    const Fall faelle[] = {
        {"03.07.2018 00:05", {"[Dienstag 03.07.2018]", "815", "816"}},
        {"03.07.2018 00:10", {"[Dienstag 03.07.2018]", "815", "816*"}},
        {"03.07.2018 07:59", {"[Dienstag 03.07.2018]", "815", "816*"}},
        {"03.07.2018 08:00", {"[Dienstag 03.07.2018]", "815*", "816*"}},
    };
    for (const Fall& f : faelle) {
        // The clock has to be moved before the rebuild, since the stars are worked out while the
        // rows are built.
        t.uhr.Stellen(Datum(f.jetzt));
        EXPECT_EQ(Am("03.07.2018"), f.zeilen) << f.jetzt;
    }
}

TEST_F(Tagesliste, ArrivalInParenthesesAndInvalidPeriodsGiveNoRow)
{
    Einlegung ohneAm = Zug("2", "03.07.2018");
    ohneAm.Am = COleDateTime(0.0, COleDateTime::invalid);
    // The times run over midnight, so with a valid Bis this train could show on 02.07. and again
    // on 03.07. as carried over. Both days are checked for that reason.
    Einlegung ohneBis = Zug("3", "01.07.2018", "", "23:50", "00:10");
    ohneBis.Bis = COleDateTime(0.0, COleDateTime::invalid);
    // An opening parenthesis in the arrival is enough to suppress the row of train 1; the closing
    // one is missing here on purpose of the case. Train 4 proves that the day itself is still
    // listed.
    Eintraege({Zug("1", "03.07.2018", "", "(12:00", "12:10"), ohneAm, ohneBis, Zug("4", "03.07.2018")});
    EXPECT_EQ(Am("03.07.2018"), (std::vector<std::string>{"[Dienstag 03.07.2018]", "4"}));
    EXPECT_EQ(Am("02.07.2018"), std::vector<std::string>{});
}

TEST_F(Tagesliste, DamagedLinesArePassedOverAndDoNotHideLaterOrders)
{
    const std::string a = EinlegungZeile(Zug("100", "03.07.2018")), b = EinlegungZeile(Zug("200", "03.07.2018"));
    const std::string c = EinlegungZeile(Zug("300", "03.07.2018")), d = EinlegungZeile(Zug("400", "03.07.2018"));
    // Cut after its running days: it is passed over like the others, not shown without its remarks and run marks.
    const std::string ganz = EinlegungZeile(Zug("500", "03.07.2018"));
    const std::string gekuerzt = ganz.substr(0, ganz.size() - 6);
    // The file mixes a blank line, a word, a line with nothing but a period and a shortened record
    // between good ones. Line ends vary as well: the third record ends in a bare line feed and the
    // last one has no line end, and both must still be read.
    t.Schreiben("Adorf AfTagesweiser.dat", a + "\r\n\r\n" + b + "\r\nkaputt\r\n" + c + "\n#03.07.2018#03.07.2018\r\n" +
                                               gekuerzt + "\r\n" + d);
    EXPECT_EQ(Am("03.07.2018"), (std::vector<std::string>{"[Dienstag 03.07.2018]", "100", "200", "300", "400"}));
}

TEST_F(Tagesliste, MissingFileGivesNoRowsButTheLabels)
{
    // Labels keep their position: entries 0 and 3 are set, and the two between them stay empty
    // instead of closing up.
    t.umgebung.einstellungen.KeyVia[0] = "Ostkurve";
    t.umgebung.einstellungen.KeyVia[3] = "Hafenbahn";
    // A missing entry file is no failure: Am() still expects the event to return true, and the
    // labels are filled from the day and the settings.
    EXPECT_EQ(Am("05.07.2018 17:45"), std::vector<std::string>{});
    const Listenbeschriftung& b = auswahl.Beschriftung();
    EXPECT_EQ(b.wochentag, "Donnerstag");
    EXPECT_EQ(b.tag, "05");
    EXPECT_EQ(b.monat, "07");
    EXPECT_EQ(b.via, (std::array<std::string, 4>{"Ostkurve", "", "", "Hafenbahn"}));
    // The chosen day is taken at midnight.
    EXPECT_EQ(auswahl.zustand.gewaehlterTag.Format("%d.%m.%Y %H:%M"), "05.07.2018 00:00");
}

TEST_F(Tagesliste, ListFontHeightFollowsTheFontSize)
{
    // The height is 16 at size 100 and scales with it, the fraction being dropped: 80 gives 12.8
    // and so 12, 199 gives 31.84 and so 31. The first pair is spelled out because the bare braces
    // after it give the compiler no element type to deduce.
    for (const auto& [groesse, hoehe] : {std::pair{100, 16}, {80, 12}, {125, 20}, {30, 4}, {150, 24}, {199, 31}}) {
        t.umgebung.einstellungen.Schriftgroesse = groesse;
        auswahl.TageslisteAufbauen();
        EXPECT_EQ(auswahl.Beschriftung().schrifthoehe, hoehe) << groesse;
    }
}

TEST_F(Tagesliste, BackupCheckRunsFirstAndCanAbandonTheRebuild)
{
    Eintraege({Zug("100", "03.07.2018")});
    EXPECT_EQ(Am("03.07.2018").size(), 2u);
    EXPECT_EQ(sicherung.aufrufe, 1);
    // From here the check refuses. The event returns false after asking once more, and rows and
    // labels both stay on 03.07., although the chosen day in the state has already moved to the
    // 4th.
    sicherung.weiter = false;
    auswahl.zustand.gewaehlterTag = Datum("04.07.2018");
    EXPECT_FALSE(auswahl.TagGeaendert());
    EXPECT_EQ(sicherung.aufrufe, 2);
    EXPECT_EQ(Kurz(auswahl.Zeilen()), (std::vector<std::string>{"[Dienstag 03.07.2018]", "100"}));
    EXPECT_EQ(auswahl.Beschriftung().tag, "03");
}

TEST_F(Tagesliste, TimetablePeriodReminderAsksUntilThePeriodIsMovedOn)
{
    Einstellungen& e = t.umgebung.einstellungen;
    e.Fahrplanperiode = Datum("06.07.2018"); // three days after today: no reminder
    auswahl.TageslisteAufbauen();
    EXPECT_TRUE(periode.gefragt.empty());

    e.Fahrplanperiode = Datum("05.07.2018"); // two days after today
    auswahl.TageslisteAufbauen();
    // The second rebuild shows that a cancelled question is not remembered: the end date is
    // unchanged, so it is due again.
    auswahl.TageslisteAufbauen();
    EXPECT_EQ(periode.gefragt.size(), 2u); // cancelled: asked again at the next rebuild
    EXPECT_FALSE(t.Existiert("Tagesweiser.cfg"));
    EXPECT_EQ(e.Fahrplanperiode.Format("%d.%m.%Y"), "05.07.2018");

    // An answer is taken into the settings and written to the configuration file during the same
    // rebuild. The new end is months away, so the next rebuild leaves the count at 3.
    periode.antwort = Datum("12.12.2018");
    auswahl.TageslisteAufbauen();
    EXPECT_EQ(periode.gefragt.size(), 3u);
    EXPECT_EQ(e.Fahrplanperiode.Format("%d.%m.%Y"), "12.12.2018");
    EXPECT_TRUE(Enthaelt(t.Lesen("Tagesweiser.cfg"), "Fahrplanperiode=12.12.2018\r\n"));
    auswahl.TageslisteAufbauen();
    EXPECT_EQ(periode.gefragt.size(), 3u);
}

// Entries valid from the chosen day 10.07.2018 on, one ending on each of the following days.
std::vector<Einlegung> vorschauEintraege(const std::vector<std::string>& bisDaten)
{
    std::vector<Einlegung> e;
    // Trains are numbered from 1 in the order of the dates, and that order is kept in the file. A
    // text that does not read as a date gives an entry with an invalid Bis.
    for (size_t i = 0; i < bisDaten.size(); ++i)
        e.push_back(Zug(std::to_string(i + 1), "10.07.2018", bisDaten[i]));
    return e;
}

TEST_F(Tagesliste, PreviewShowsTheFollowingDaysUpToTheLatestEndOrThePreviewDays)
{
    t.umgebung.einstellungen.Vorschautage = 3;
    struct Fall {
        std::vector<std::string> bis;
        const char* vorschauende;
        size_t tage;
    };
    // The number of days is the chosen day plus the smaller of 3 and the distance to the preview
    // end. An end on 11.07. gives 1 + 1 = 2, one on 20.07. gives 1 + 3 = 4. In the last case the
    // unreadable Bis is skipped and the search goes on to 12.07.
    const Fall faelle[] = {
        {{"11.07.2018"}, "11.07.2018", 2},
        {{"10.07.2018", "20.07.2018"}, "20.07.2018", 4},
        // The look-ahead stops after the first record ending after the chosen day + 3.
        {{"15.07.2018", "25.07.2018"}, "15.07.2018", 4},
        {{"11.07.2018", "Invalid DateTime", "12.07.2018"}, "12.07.2018", 3},
    };
    for (const Fall& f : faelle) {
        std::vector<Einlegung> eintraege = vorschauEintraege(f.bis);
        Eintraege(eintraege);
        auswahl.zustand.gewaehlterTag = Datum("10.07.2018");
        auswahl.zustand.vorschau = true;
        EXPECT_TRUE(auswahl.VorschauGeklickt());
        // The click copies the configured number of days into the edit, so anything typed there
        // before is overwritten.
        EXPECT_EQ(auswahl.zustand.vorschautage, "3");
        EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), f.vorschauende) << f.bis[0];
        size_t koepfe = 0;
        // Headings are the rows with an empty date cell, so this counts the days listed. The
        // chosen day is not today, so no open rows from the day before can mix in.
        for (const Listenzeile& z : auswahl.Zeilen())
            koepfe += z[SpalteDatum].empty();
        EXPECT_EQ(koepfe, f.tage) << f.bis[0];
    }
    // Switched off: the edit shows "0" and only the chosen day is left.
    auswahl.zustand.vorschau = false;
    auswahl.VorschauGeklickt();
    EXPECT_EQ(auswahl.zustand.vorschautage, "0");
    EXPECT_EQ(Kurz(auswahl.Zeilen()).front(), "[Dienstag 10.07.2018]");
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "10.07.2018");
}

TEST_F(Tagesliste, TodayButtonAndDayChangesMoveThePreviewEnd)
{
    t.umgebung.einstellungen.Vorschautage = 2;
    // These entries begin on 10.07., so two of them end before they begin. That does not matter
    // here, because the preview end is taken from Bis alone. From 01.07. with 2 days the limit is
    // 03.07., and the first record already ends after it.
    Eintraege(vorschauEintraege({"05.07.2018", "09.07.2018", "20.07.2018"}));
    auswahl.zustand.gewaehlterTag = Datum("01.07.2018");
    auswahl.zustand.vorschau = true;
    auswahl.VorschauGeklickt();
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "05.07.2018");

    // "heute" reads every record: the latest Bis.
    auswahl.HeuteGedrueckt();
    EXPECT_EQ(auswahl.zustand.gewaehlterTag.Format("%d.%m.%Y %H:%M"), "03.07.2018 00:00");
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "20.07.2018");

    // With the preview on a new day keeps the preview end; with it off the end follows the day.
    auswahl.zustand.gewaehlterTag = Datum("25.07.2018");
    auswahl.TagGeaendert();
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "20.07.2018");
    EXPECT_TRUE(auswahl.Zeilen().empty());
    auswahl.zustand.vorschau = false;
    auswahl.TagGeaendert();
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "25.07.2018");

    auswahl.HeuteGedrueckt();
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "03.07.2018");
}

TEST_F(Tagesliste, PreviewDaysEditIsStoredOnlyWithThePreviewOn)
{
    Eintraege({Zug("1", "03.07.2018"), Zug("2", "03.07.2018", "10.07.2018")});
    auswahl.zustand.gewaehlterTag = Datum("03.07.2018");
    auswahl.zustand.vorschautage = "5";
    // With the preview off the typed 5 is thrown away: the edit goes back to "0" and no
    // configuration file is written.
    EXPECT_FALSE(auswahl.VorschautageVerlassen());
    EXPECT_EQ(auswahl.zustand.vorschautage, "0");
    EXPECT_FALSE(t.Existiert("Tagesweiser.cfg"));

    auswahl.zustand.vorschau = true;
    auswahl.VorschauGeklickt(); // Vorschautage 365: the end is the latest Bis
    // Leading blanks and the text after the number are ignored, so this reads as 2.
    auswahl.zustand.vorschautage = "  2 Tage";
    EXPECT_TRUE(auswahl.VorschautageVerlassen());
    EXPECT_EQ(t.umgebung.einstellungen.Vorschautage, 2);
    EXPECT_TRUE(Enthaelt(t.Lesen("Tagesweiser.cfg"), "Vorschautage=2\r\n"));
    // The new number of days does not move the preview end. It limits the list instead: 10.07. is
    // seven days off, but the rows stop two days after the chosen one.
    EXPECT_EQ(auswahl.Vorschauende().Format("%d.%m.%Y"), "10.07.2018");
    // Yesterday (no rows), today and the two following days.
    EXPECT_EQ(Kurz(auswahl.Zeilen()),
              (std::vector<std::string>{"[Dienstag 03.07.2018]", "1", "2", "[Mittwoch 04.07.2018]", "2",
                                        "[Donnerstag 05.07.2018]", "2"}));
}

TEST_F(Tagesliste, NegativePreviewDaysLeaveOnlyYesterdaysOpenTrains)
{
    Eintraege({Zug("1", "02.07.2018", "04.07.2018", "", "18:00")});
    auswahl.zustand.gewaehlterTag = Datum("03.07.2018");
    auswahl.zustand.vorschau = true;
    // The click fills the edit from the settings, so the values under test have to be put in after
    // it.
    auswahl.VorschauGeklickt();
    // Days count from the chosen one, so -1 makes yesterday the last day and leaves its open
    // train, which departed 15 hours ago. With -2 the last day lies before the first and the list
    // is empty.
    auswahl.zustand.vorschautage = "-1";
    auswahl.TageslisteAufbauen();
    EXPECT_EQ(Kurz(auswahl.Zeilen()), std::vector<std::string>{"1"});
    auswahl.zustand.vorschautage = "-2";
    auswahl.TageslisteAufbauen();
    EXPECT_TRUE(auswahl.Zeilen().empty());
    // Text without a number counts as 0: yesterday's open train and today remain, though the entry
    // is valid on 04.07. too.
    auswahl.zustand.vorschautage = "keine Zahl";
    auswahl.TageslisteAufbauen();
    EXPECT_EQ(Kurz(auswahl.Zeilen()), (std::vector<std::string>{"1", "[Dienstag 03.07.2018]", "1"}));
}

TEST(Tagesbereich, DaysRunFromYesterdayOrTheChosenDayToThePreviewLimits)
{
    const COleDateTime tag = Datum("03.07.2018"), heute = Datum("03.07.2018");
    struct Fall {
        const char* vorschauende;
        long long vorschautage;
        bool gestern;
        long long erster, letzter;
    };
    // Both results are offsets from the chosen day, and a last day below the first means an empty
    // range. A started day counts in full: an end at 09:00 on the same day gives 1. An end two
    // days before gives -2, which is empty even with yesterday included. The count of 4000000 also
    // yields the empty range, not the 7 days up to the end.
    const Fall faelle[] = {
        {"03.07.2018", 0, true, -1, 0},   {"03.07.2018", 0, false, 0, 0},        {"03.07.2018 09:00", 5, false, 0, 1},
        {"10.07.2018", 3, false, 0, 3},   {"05.07.2018", 30, false, 0, 2},       {"01.07.2018", 30, true, -1, -2},
        {"02.07.2018", 30, true, -1, -1}, {"10.07.2018", 4000000, true, -1, -2},
    };
    for (const Fall& f : faelle) {
        const Tagesbereich b = TagesbereichBestimmen(tag, heute, Datum(f.vorschauende), f.vorschautage, f.gestern);
        EXPECT_EQ(b.erster, f.erster) << f.vorschauende << " " << f.vorschautage;
        EXPECT_EQ(b.letzter, f.letzter) << f.vorschauende << " " << f.vorschautage;
    }
    // Yesterday is asked for, but the chosen day is not today, so the range starts at the chosen
    // day itself.
    EXPECT_TRUE(TagesbereichBestimmen(Datum("04.07.2018"), heute, Datum("04.07.2018"), 0, true).erster == 0);
}

} // namespace

namespace {

TEST(Verkehrstage, RunningDayOnADateAndWithinARange)
{
    // The entry is valid on 01.07. alone, yet the expected hits lie on other dates: these
    // functions look at the running days and leave the period to their caller.
    Einlegung e = Zug("1", "01.07.2018");
    for (int w = 0; w < 7; ++w)
        e.VerkehrstagFlag(w) = w == 3; // Mittwoch
    struct Fall {
        const char* von;
        const char* bis;
        bool erwartet;
    };
    // Both ends belong to the range: 05.07. to 11.07. reaches the next Wednesday on its last day,
    // while stopping on the 10th misses it. A reversed range or an unreadable end gives false.
    const Fall faelle[] = {
        {"04.07.2018", "04.07.2018", true},  {"02.07.2018", "03.07.2018", false}, {"05.07.2018", "11.07.2018", true},
        {"05.07.2018", "10.07.2018", false}, {"11.07.2018", "04.07.2018", false}, {"01.01.2018", "31.12.2018", true},
        {"kein Datum", "31.12.2018", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VerkehrtZwischen(e, Datum(f.von), Datum(f.bis)), f.erwartet) << f.von << "-" << f.bis;
    // The time of day plays no part, and an invalid date is no running day.
    EXPECT_TRUE(VerkehrtAm(e, Datum("04.07.2018 13:00")));
    EXPECT_FALSE(VerkehrtAm(e, Datum("05.07.2018")));
    EXPECT_FALSE(VerkehrtAm(e, COleDateTime(0.0, COleDateTime::invalid)));
}

} // namespace
