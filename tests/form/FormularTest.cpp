/*
 * Checks the form logic from the outside: a test fills the control values of the fake window,
 * calls a handler and looks at the values shown, the requests recorded and the files written.
 * Tables hold the cases, and a fresh Formularumgebung per row keeps them independent, except in
 * the status table, whose steps build on one another. Writing into the window's values does not
 * tell the form anything; it learns of them when a handler or Lesen reads them. Tests about a
 * changed route therefore call Lesen first, so that the form holds the old route to compare with.
 */
#include <gtest/gtest.h>

#include "FakeOberflaeche.h"
#include "common/Latin1.h"
#include "form/Zeiteingabe.h"

namespace {

// Friday 8 May 2026, 09:00.
constexpr const char* jetzt = "08.05.2026 09:00";

TEST(FormularEinrichten, PeriodIsNowWithItsWeekdayAndEverythingElseEmpty)
{
    Formularumgebung u(jetzt);
    // A reference to the window's live values, so the checks see what the form showed last.
    const Formularwerte& w = u.ansicht.werte;
    EXPECT_EQ(w.Am, COleDateTime::Parse(jetzt));
    EXPECT_EQ(w.Bis, COleDateTime::Parse(jetzt));
    EXPECT_EQ(Verkehrstage(w), "----F--");
    EXPECT_EQ(u.ansicht.statuszeile, "");
    // The fake starts with "db_am" here, so an empty text proves that the set-up wrote the label.
    EXPECT_EQ(u.ansicht.labelAm, "");
    EXPECT_EQ(u.ansicht.labelBis, "");
    EXPECT_FALSE(u.formular.FelderBehalten());
}

TEST(FormularEinrichten, AgainKeepsTheTypedTextsAndResetsThePeriod)
{
    Formularumgebung u(jetzt);
    u.formular.FelderNichtZuruecksetzen();
    u.ansicht.werte.Zugnummer = "4711";
    u.ansicht.werte.Am = Tag("20.05.2026");
    u.ansicht.werte.Bis = Tag("30.05.2026");
    u.ansicht.werte.Verkehrstage[0] = true;
    // Written after the first set-up, so the entry can only appear in the via box if the second
    // set-up reads the file again.
    u.ordner.Schreiben("VIA.dat", "Ostkurve\r\n");
    // 9 May 2026 is a Saturday, index 5. The Monday ticked by hand above must go, which leaves
    // "-----S-".
    u.ordner.uhr.Stellen(COleDateTime::Parse("09.05.2026 10:00"));
    u.formular.Einrichten();
    const Formularwerte& w = u.ansicht.werte;
    EXPECT_EQ(w.Zugnummer, "4711");
    EXPECT_EQ(w.Am, COleDateTime::Parse("09.05.2026 10:00"));
    EXPECT_EQ(w.Bis, COleDateTime::Parse("09.05.2026 10:00"));
    EXPECT_EQ(Verkehrstage(w), "-----S-");
    EXPECT_FALSE(u.formular.FelderBehalten());
    EXPECT_EQ(u.ansicht.statuszeile, "");
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Via), std::vector<std::string>{"Ostkurve"});
}

// --- The period and its running days ---

TEST(FormularZeitraum, ChangingTheDatesSetsEndAndRunningDays)
{
    enum class Ereignis { amGeaendert, bisGeaendert, enterAm, enterBis };
    struct Fall {
        const char* name;
        const char* am;
        const char* bis;
        bool bedarfszug;
        Ereignis ereignis;
        const char* erwartetBis;
        const char* erwarteteTage;
        int pruefungen; // runs of the train-number check
    };
    // 10 May 2026 is a Sunday. Up to 12 May the period holds Sunday, Monday and Tuesday, hence
    // "MD----S"; one day more adds the Wednesday. From 10 to 20 May there are eleven days, so each
    // weekday occurs at least once. An end before the start is raised to the start, which leaves
    // the Sunday alone.
    const Fall faelle[] = {
        {"am sets bis to am", "10.05.2026", "01.05.2026", false, Ereignis::amGeaendert, "10.05.2026", "------S", 1},
        {"am left unchanged still resets bis", "10.05.2026", "20.05.2026", false, Ereignis::amGeaendert, "10.05.2026",
         "------S", 1},
        {"bis widened ticks the days between", "10.05.2026", "12.05.2026", false, Ereignis::bisGeaendert, "12.05.2026",
         "MD----S", 1},
        {"bis a week later ticks all", "10.05.2026", "20.05.2026", false, Ereignis::bisGeaendert, "20.05.2026",
         "MDMDFSS", 1},
        {"bis before am becomes am", "10.05.2026", "05.05.2026", false, Ereignis::bisGeaendert, "10.05.2026", "------S",
         1},
        {"on-demand: am keeps bis, no lookup", "10.05.2026", "14.12.2026", true, Ereignis::amGeaendert, "14.12.2026",
         "MDMDFSS", 0},
        {"on-demand: bis looks up all the same", "10.05.2026", "11.05.2026", true, Ereignis::bisGeaendert, "11.05.2026",
         "M-----S", 1},
        {"on-demand: Enter in am sets bis and looks up", "10.05.2026", "14.12.2026", true, Ereignis::enterAm,
         "10.05.2026", "------S", 1},
        {"Enter in bis", "10.05.2026", "13.05.2026", false, Ereignis::enterBis, "13.05.2026", "MDM---S", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        Formularwerte& w = u.ansicht.werte;
        w.Am = Tag(f.am);
        w.Bis = Tag(f.bis);
        // With this box ticked a change of the start date keeps the end and skips the train-number
        // check, but the running days are still worked out: 10 May to 14 December ticks all seven.
        // Enter in the same field ignores the box, sets the end to the start and runs the check.
        w.Bedarfszug = f.bedarfszug;
        w.Verkehrstage[1] = true; // a tick by hand is lost
        switch (f.ereignis) {
        case Ereignis::amGeaendert: u.formular.AmGeaendert(); break;
        case Ereignis::bisGeaendert: u.formular.BisGeaendert(); break;
        case Ereignis::enterAm: EXPECT_TRUE(u.formular.Entertaste(Steuerelement::Am)); break;
        case Ereignis::enterBis: EXPECT_TRUE(u.formular.Entertaste(Steuerelement::Bis)); break;
        }
        EXPECT_EQ(w.Am, Tag(f.am));
        EXPECT_EQ(w.Bis, Tag(f.erwartetBis));
        EXPECT_EQ(Verkehrstage(w), f.erwarteteTage);
        EXPECT_EQ(u.haken.pruefungen, f.pruefungen);
        // Only the Enter key moves the focus on; a mere change of date must leave it where the
        // user is.
        const bool enter = f.ereignis == Ereignis::enterAm || f.ereignis == Ereignis::enterBis;
        EXPECT_EQ(u.ansicht.fokusWeiter, enter ? 1 : 0);
    }
}

TEST(FormularZeitraum, TimeOfDayIsKeptButDoesNotCountForTheDays)
{
    Formularumgebung u(jetzt);
    Formularwerte& w = u.ansicht.werte;
    // Sunday 14:00 to Monday 10:00 is the two days Sunday and Monday, as the entry will be stored.
    w.Am = COleDateTime::Parse("10.05.2026 14:00");
    // Just 20 hours after the start, so counting full 24-hour spans would lose the Monday. The
    // days must come from the calendar dates, while the shown time stays 10:00.
    w.Bis = COleDateTime::Parse("11.05.2026 10:00");
    u.formular.BisGeaendert();
    EXPECT_EQ(Verkehrstage(w), "M-----S");
    EXPECT_EQ(w.Bis, COleDateTime::Parse("11.05.2026 10:00"));
}

// Seven days in a row already tick each weekday, so nothing after the first week can change the
// result, although the period covers nearly three million days. The end is also the last date
// COleDateTime can hold, so a loop must not step past it.
TEST(FormularZeitraum, AVeryLongPeriodTicksAllDaysAtOnce)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte.Am = Tag("01.01.1900");
    u.ansicht.werte.Bis = Tag("31.12.9999");
    u.formular.BisGeaendert();
    EXPECT_EQ(Verkehrstage(u.ansicht.werte), "MDMDFSS");
}

// --- Times and train number ---

TEST(ZeitEingabeNormieren, CleansAndPutsTheColonBeforeTheLastTwoCharacters)
{
    // After the cleaning, a text longer than two characters gets a colon before its last two, and
    // colons already there count as characters: "12:345" splits into "12:3" and "45" and becomes
    // "12:3:45". "12:34" stays as it is, but the longer "1234:56" gets a second colon. Letters,
    // dots, blanks and brackets drop out, so "ab" ends up empty. Hours and minutes are not checked
    // for range, as "99:99" shows.
    const std::pair<const char*, const char*> faelle[] = {
        {"1234", "12:34"},
        {"934", "9:34"},
        {"12:34", "12:34"},
        {"12", "12"},
        {"7", "7"},
        {"", ""},
        {"12.34 Uhr", "12:34"},
        {"ab", ""},
        {"9 30", "9:30"},
        {"(1234)", "12:34"},
        {"99:99", "99:99"},
        {"123456", "1234:56"},
        {"12:345", "12:3:45"},
        {"1:234", "1:2:34"},
        {"::", "::"},
        {":::", ":::"},
        {"9:3", "9::3"},
        {"930:", "93:0:"},
        {"1234:56", "1234::56"},
        {"12:34:56", "12:34::56"},
    };
    for (const auto& [eingabe, erwartet] : faelle)
        EXPECT_EQ(ZeitEingabeNormieren(eingabe), erwartet) << eingabe;
}

TEST(ZeitzeichenPruefen, DigitsColonAndWhatTheCleaningTakesOutPassEverythingElseIsNamed)
{
    // Only the first character that does not pass is named: "12:05 Uhr" reports the "U", not the
    // blank before it or the letters after it. The euro sign takes several bytes in UTF-8 and must
    // be named whole, not by its first byte. A dot passes because the cleaning removes it, whereas
    // a comma is refused.
    const std::pair<const char*, const char*> faelle[] = {
        {"1234", ""},
        {"12:34", ""},
        {"9 30", ""},
        {"12.34", ""},
        {"(1234)", ""},
        {"", ""},
        {"12x5", "Zeichen \"x\" ist in einer Uhrzeit nicht erlaubt."},
        {"12:05 Uhr", "Zeichen \"U\" ist in einer Uhrzeit nicht erlaubt."},
        {"12,34", "Zeichen \",\" ist in einer Uhrzeit nicht erlaubt."},
        {"12#00", "Zeichen \"#\" ist in einer Uhrzeit nicht erlaubt."},
        {"12€", "Zeichen \"€\" ist in einer Uhrzeit nicht erlaubt."},
    };
    for (const auto& [text, grund] : faelle) {
        const Zeichenbefund befund = ZeitzeichenPruefen(text);
        // The expected flag follows from the expected reason: an empty reason means the text can
        // be saved, so the table needs no third column.
        EXPECT_EQ(befund.speicherbar, *grund == '\0') << text;
        EXPECT_EQ(befund.grund, grund) << text;
    }
}

TEST(FormularZeiten, LeavingATimeFieldCleansOnlyThatField)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte.Ankunft = "1234";
    u.ansicht.werte.Abfahrt = "(930)";
    u.formular.ZeitEingabeNormieren(Steuerelement::Ankunft);
    EXPECT_EQ(u.ansicht.werte.Ankunft, "12:34");
    EXPECT_EQ(u.ansicht.werte.Abfahrt, "(930)");
    u.formular.ZeitEingabeNormieren(Steuerelement::Abfahrt);
    EXPECT_EQ(u.ansicht.werte.Abfahrt, "9:30");
    // A letter (from a line of the file, say) is not cleaned away unseen.
    u.ansicht.werte.Abfahrt = "12x5";
    // The form's method is stricter than the free function of the same name, which drops letters.
    // Cleaned that way, "12x5" would become "125" and then "1:25", a different time from the one
    // in the file.
    u.formular.ZeitEingabeNormieren(Steuerelement::Abfahrt);
    EXPECT_EQ(u.ansicht.werte.Abfahrt, "12x5");
}

TEST(FormularZugnummer, LeavingTrimsAndTypingRunsTheCheck)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte.Zugnummer = " \t4711 ";
    u.formular.ZugnummerVerlassen();
    EXPECT_EQ(u.ansicht.werte.Zugnummer, "4711");
    // Leaving the field only trims it; the check belongs to the change of the text.
    EXPECT_EQ(u.haken.pruefungen, 0);
    u.formular.ZugnummerGeaendert();
    u.formular.BedarfszugGeklickt();
    // Still one after the click on the box, since that click goes to its own hook and not to the
    // check.
    EXPECT_EQ(u.haken.pruefungen, 1);
    EXPECT_EQ(u.haken.ankreuzen, 1);
}

TEST(FormularAnzeige, NotificationsRaisedWhileShowingAreIgnored)
{
    Formularumgebung u(jetzt);
    int weitergereicht = 0;
    // Set after the environment has been built, so the show during set-up is not counted.
    // AmGeaendert shows the form again at its end; if the nested call were not ignored, it would
    // raise the callback anew and never come to rest. One callback and one check mean that only
    // the outer call did any work.
    u.ansicht.beimZeigen = [&] {
        ++weitergereicht;
        u.formular.ZugnummerGeaendert();
        u.formular.AmGeaendert();
        u.formular.BisGeaendert();
        u.formular.RichtungVerlassen(Steuerelement::Von);
    };
    u.ansicht.werte.Zugnummer = "4711";
    u.ansicht.werte.Am = Tag("10.05.2026");
    u.formular.AmGeaendert();
    EXPECT_EQ(weitergereicht, 1);
    EXPECT_EQ(u.haken.pruefungen, 1);
    EXPECT_EQ(u.ansicht.gezeigt, 2); // Einrichten and the handler, nothing in between
}

// --- Route change, "Gegenrichtung", reset, keep-fields mode ---

Formularwerte ausgefuellt()
{
    Formularwerte w;
    w.Zugnummer = "4711";
    w.Am = Tag("10.05.2026");
    w.Bis = Tag("12.05.2026");
    // Monday, Tuesday and Sunday match the period from Sunday 10 to Tuesday 12 May. A test that
    // changes the dates has to think of these ticks as well.
    w.Verkehrstage[0] = w.Verkehrstage[1] = w.Verkehrstage[6] = true;
    w.Von = "Adorf";
    w.Nach = "Bedorf";
    w.Via = "Ostkurve";
    w.Ankunft = "12:00";
    w.Abfahrt = "12:05";
    w.Gleis = "3";
    w.Geschwindigkeit = "80";
    w.Laenge = "600";
    w.Fahrzeug = "Dgs";
    w.Bemerkungen = "Lademaßüberschreitung";
    w.Firma = "DB Cargo";
    w.Auslegung = w.AuSend = w.Richtungswechsel = w.Betra = w.Bedarfszug = true;
    return w;
}

// True only when all twelve details are empty. A false result says that at least one is still
// filled, not that none was touched. Train number, route, period, running days and the boxes Betra
// and Bedarfszug are left out because a route change keeps them.
bool detailsLeer(const Formularwerte& w)
{
    return w.Ankunft.empty() && w.Abfahrt.empty() && w.Bemerkungen.empty() && w.Fahrzeug.empty() && w.Firma.empty() &&
           w.Geschwindigkeit.empty() && w.Gleis.empty() && w.Laenge.empty() && w.Via.empty() && !w.AuSend &&
           !w.Auslegung && !w.Richtungswechsel;
}

TEST(FormularRichtung, ANewRouteClearsTheDetailsOfTheOldOne)
{
    struct Fall {
        const char* name;
        Steuerelement feld;
        const char* neu;
        bool behalten;
        bool geleert;
    };
    // The old route runs from Adorf to Bedorf. A text that differs from the old one in its field
    // clears the details, even if it is empty or differs only in case. The exception is the old
    // text of the opposite field: Bedorf typed into "von" counts as the first half of turning the
    // route round, so the details stay.
    const Fall faelle[] = {
        {"new von", Steuerelement::Von, "Cedorf", false, true},
        {"new nach", Steuerelement::Nach, "Cedorf", false, true},
        {"von gets the old nach", Steuerelement::Von, "Bedorf", false, false},
        {"nach gets the old von", Steuerelement::Nach, "Adorf", false, false},
        {"unchanged", Steuerelement::Von, "Adorf", false, false},
        {"case counts", Steuerelement::Von, "adorf", false, true},
        {"emptied", Steuerelement::Von, "", false, true},
        {"keep-fields mode", Steuerelement::Von, "Cedorf", true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        u.ansicht.werte = ausgefuellt();
        u.formular.Lesen(); // the record as the last handler left it
        if (f.behalten)
            u.formular.FelderNichtZuruecksetzen();
        // Taken after the preparations, so that only shows caused by leaving the field are
        // compared.
        const int gezeigt = u.ansicht.gezeigt;
        (f.feld == Steuerelement::Von ? u.ansicht.werte.Von : u.ansicht.werte.Nach) = f.neu;
        u.formular.RichtungVerlassen(f.feld);
        const Formularwerte& w = u.ansicht.werte;
        EXPECT_EQ(detailsLeer(w), f.geleert);
        // Where nothing is cleared the form must not be shown again either.
        EXPECT_EQ(u.ansicht.gezeigt, gezeigt + (f.geleert ? 1 : 0));
        // What a route change never touches.
        EXPECT_EQ(w.Zugnummer, "4711");
        EXPECT_EQ(w.Bis, Tag("12.05.2026"));
        EXPECT_EQ(Verkehrstage(w), "MD----S");
        EXPECT_TRUE(w.Betra);
        EXPECT_TRUE(w.Bedarfszug);
        EXPECT_EQ(f.feld == Steuerelement::Von ? w.Von : w.Nach, f.neu);
    }
}

TEST(FormularRichtung, FillingInAnEmptyFieldClearsNothing)
{
    struct Fall {
        const char* name;
        const char* alterVon;
        const char* alterNach;
        Steuerelement feld;
        const char* neu;
        bool geleert;
    };
    // What decides is the old text of the field being left, not that of the other one. Cedorf in a
    // "von" that was empty completes the route and keeps the details; Cedorf in place of Adorf
    // clears them, even though "nach" is empty.
    const Fall faelle[] = {
        {"von into an empty route", "", "", Steuerelement::Von, "Cedorf", false},
        {"von beside a nach", "", "Bedorf", Steuerelement::Von, "Cedorf", false},
        {"nach beside a von", "Adorf", "", Steuerelement::Nach, "Cedorf", false},
        {"von replaced while nach is empty", "Adorf", "", Steuerelement::Von, "Cedorf", true},
        {"nach replaced while von is empty", "", "Bedorf", Steuerelement::Nach, "Cedorf", true},
        {"an empty field left empty", "", "Bedorf", Steuerelement::Von, "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        u.ansicht.werte = ausgefuellt();
        u.ansicht.werte.Von = f.alterVon;
        u.ansicht.werte.Nach = f.alterNach;
        u.formular.Lesen();
        (f.feld == Steuerelement::Von ? u.ansicht.werte.Von : u.ansicht.werte.Nach) = f.neu;
        u.formular.RichtungVerlassen(f.feld);
        EXPECT_EQ(detailsLeer(u.ansicht.werte), f.geleert);
        EXPECT_EQ(f.feld == Steuerelement::Von ? u.ansicht.werte.Von : u.ansicht.werte.Nach, f.neu);
    }
}

TEST(FormularRichtung, KeepFieldsModeLastsUntilTheNextSave)
{
    Formularumgebung u(jetzt);
    u.formular.FelderNichtZuruecksetzen();
    EXPECT_TRUE(u.formular.FelderBehalten());
    EXPECT_EQ(u.ansicht.statuszeile, "Felder werden bis zum Speichern nicht automatisch geleert.");
    u.ansicht.werte = ausgefuellt();
    u.ansicht.werte.Zugnummer.clear(); // the save is refused, the mode goes all the same
    u.formular.Speichern();
    EXPECT_FALSE(u.formular.FelderBehalten());
    // Filled anew and read, so that the form knows Adorf as the old text; without that the change
    // to Cedorf below would not be measured against this route.
    u.ansicht.werte = ausgefuellt();
    u.formular.Lesen();
    u.ansicht.werte.Von = "Cedorf";
    u.formular.RichtungVerlassen(Steuerelement::Von);
    // The same change that the mode would have let pass now clears the details, which shows that
    // the mode is really off.
    EXPECT_TRUE(detailsLeer(u.ansicht.werte));
}

TEST(FormularGegenrichtung, SwapsTheRouteAndNothingElse)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = ausgefuellt();
    // No Lesen is needed before this call, as the handler reads the window itself. Afterwards the
    // form must hold the swapped route: leaving "von" then compares Bedorf with Bedorf and clears
    // nothing.
    u.formular.Gegenrichtung();
    EXPECT_EQ(u.ansicht.werte.Von, "Bedorf");
    EXPECT_EQ(u.ansicht.werte.Nach, "Adorf");
    // Leaving the fields after the swap is no new route.
    u.formular.RichtungVerlassen(Steuerelement::Von);
    u.formular.RichtungVerlassen(Steuerelement::Nach);
    // Swapping twice gives back the original route, so the result can be compared with a fresh
    // record.
    u.formular.Gegenrichtung();
    Formularwerte erwartet = ausgefuellt();
    EXPECT_EQ(u.ansicht.werte.Von, erwartet.Von);
    EXPECT_EQ(u.ansicht.werte.Nach, erwartet.Nach);
    EXPECT_FALSE(detailsLeer(u.ansicht.werte));
    EXPECT_EQ(u.ansicht.werte.Bemerkungen, erwartet.Bemerkungen);
}

TEST(FormularZuruecksetzen, ClearsAllButViaPeriodAndRunningDays)
{
    Formularumgebung u(jetzt);
    // Status line, button text and labels get texts of their own first, otherwise the reset could
    // not be seen. The first two go back to their defaults, while the labels belong to the period
    // and stay.
    u.formular.StatusMelden(Statusmeldung::Warnung("Aus Richtung Eintragen oder als Betra kennzeichnen"));
    u.formular.SpeichernBeschriftungSetzen("Einlegung ändern");
    u.formular.ZeitraumLabelsSetzen("(01.01.2026)", "(31.12.2026)");
    u.ansicht.werte = ausgefuellt();
    const int aufbauten = u.ansicht.aufbauten;
    u.formular.FelderZuruecksetzen();
    const Formularwerte& w = u.ansicht.werte;
    EXPECT_TRUE(w.Zugnummer.empty() && w.Von.empty() && w.Nach.empty());
    // Differs from a change of route, which does clear this field.
    EXPECT_EQ(w.Via, "Ostkurve");
    EXPECT_EQ(w.Am, Tag("10.05.2026"));
    EXPECT_EQ(w.Bis, Tag("12.05.2026"));
    EXPECT_EQ(Verkehrstage(w), "MD----S");
    EXPECT_FALSE(w.Betra || w.Bedarfszug || w.AuSend || w.Auslegung || w.Richtungswechsel);
    EXPECT_TRUE(w.Ankunft.empty() && w.Abfahrt.empty() && w.Gleis.empty() && w.Geschwindigkeit.empty() &&
                w.Laenge.empty() && w.Fahrzeug.empty() && w.Bemerkungen.empty() && w.Firma.empty());
    EXPECT_EQ(u.ansicht.beschriftung, "Speichern");
    EXPECT_EQ(u.ansicht.statuszeile, "");
    EXPECT_EQ(u.ansicht.labelAm, "(01.01.2026)");
    EXPECT_EQ(u.ansicht.aufbauten, aufbauten + 1);
    EXPECT_EQ(u.ansicht.ablauf.back(), "zeigen"); // shown again after the rebuild
}

// --- Track question ---

TEST(FormularGleis, EschenauAsksUpToThreeTimes)
{
    struct Fall {
        const char* name;
        const char* stellwerk;
        const char* gleis;
        std::vector<bool> antworten;
        const char* erwartet;
        std::size_t fragen;
    };
    // The questions stop at the first no, and that no empties the field; only three times yes
    // keeps the track. An empty track or another signal box asks nothing. The number of questions
    // is checked too, because the fake answers yes once its list has run out.
    const Fall faelle[] = {
        {"three times yes", "Eschenau Ef", "3", {true, true, true}, "3", 3},
        {"yes yes no", "Eschenau Ef", "3", {true, true, false}, "", 3},
        {"first no", "Eschenau Ef", "3", {false}, "", 1},
        {"second no", "Eschenau Ef", "3", {true, false}, "", 2},
        {"empty track", "Eschenau Ef", "", {}, "", 0},
        {"other signal box", "Adorf Af", "3", {}, "3", 0},
        {"name must match exactly", "eschenau Ef", "3", {}, "3", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        // Changed after the set-up, so the handler must look at the setting at the moment the
        // field is left.
        u.ordner.umgebung.einstellungen.Stellwerk = f.stellwerk;
        u.ansicht.antworten = f.antworten;
        u.ansicht.werte.Gleis = f.gleis;
        u.formular.GleisVerlassen();
        EXPECT_EQ(u.ansicht.werte.Gleis, f.erwartet);
        // ASSERT instead of EXPECT, because the loop below indexes the recorded questions up to
        // this number and would read past the end if fewer had been asked.
        ASSERT_EQ(u.ansicht.fragen.size(), f.fragen);
        const char* const texte[] = {"Ist die Gleisnutzung wirklich vorgegeben?",
                                     "Sicher dass es keine unnötige Eintragung ist?",
                                     "Du meinst wirklich, dass es eingetragen werden muß?"};
        for (std::size_t i = 0; i < f.fragen; ++i) {
            EXPECT_EQ(u.ansicht.fragen[i].text, texte[i]);
            EXPECT_EQ(u.ansicht.fragen[i].titel, "Ernsthaft?");
        }
    }
}

// --- Status line and warning sound ---

TEST(FormularStatus, AWarningSoundsOnceUntilAnotherTextOrASuccess)
{
    struct Schritt {
        const char* text; // Latin-1 as the logic passes it
        int toene;        // warning sounds so far
        // Points to the function that builds the message; a row that names none is a warning.
        Statusmeldung (*art)(Anzeigetext) = &Statusmeldung::Warnung;
    };
    // The cast spells out the signature, so the pointer has the type of the member above even if
    // the name is overloaded.
    const auto erfolg = static_cast<Statusmeldung (*)(Anzeigetext)>(&Statusmeldung::Erfolg);
    // A named string, since the table keeps only the pointer from c_str(), which stays valid just
    // as long as this object lives unchanged.
    const std::string geloescht = L1("Eintrag gelöscht.");
    const Schritt schritte[] = {
        {"Zugnummer/Betra eingeben", 1},
        {"Zugnummer/Betra eingeben", 1},
        {"Aus Richtung Eintragen oder als Betra kennzeichnen", 2},
        {"Zugnummer/Betra eingeben", 3},
        {"Eintrag gespeichert.", 3, erfolg},
        {"Zugnummer/Betra eingeben", 4},
        {"", 4, erfolg},
        {"Zugnummer/Betra eingeben", 5},
        {geloescht.c_str(), 5, erfolg},
        {"Zugnummer/Betra eingeben", 6},
    };
    // One form for the whole table, so the order of the rows matters. The repeated warning stays
    // silent at 1, another text makes it 2, and going back to the first makes it 3. A success adds
    // no sound but makes the form forget the last warning, so the same text sounds again as number
    // 4; an empty success does so too.
    Formularumgebung u(jetzt);
    for (const Schritt& s : schritte) {
        u.formular.StatusMelden(s.art(Anzeigetext::AusLatin1(s.text)));
        // The rows are Latin-1 but the window receives UTF-8, which makes a difference for the "ö"
        // in the deletion text.
        EXPECT_EQ(u.ansicht.statuszeile, Utf8AusLatin1(s.text));
        EXPECT_EQ(u.ansicht.warntoene, s.toene) << s.text;
    }
}

TEST(FormularStatus, SilentWithSoundOff)
{
    Formularumgebung u(jetzt);
    // Switched off after the set-up, so the setting has to be looked up for each message. Only the
    // sound is dropped; the text still reaches the status line, where the second message replaces
    // the first.
    u.ordner.umgebung.einstellungen.Sound = false;
    u.formular.StatusMelden(Statusmeldung::Warnung("Zugnummer/Betra eingeben"));
    u.formular.ZeichenAbgelehnt(Anzeigetext::Utf8("Zeichen \"€\" kann nicht gespeichert werden."));
    EXPECT_EQ(u.ansicht.warntoene, 0);
    EXPECT_EQ(u.ansicht.statuszeile, "Zeichen \"€\" kann nicht gespeichert werden.");
}

// --- Enter key ---

TEST(FormularEnter, NeverSavesAndMovesOnOrAppliesPerControl)
{
    struct Fall {
        Steuerelement fokus;
        bool verbraucht;
        int fokusWeiter;
        int vorschautage;
        int pruefungen;
    };
    // Only on the save button is the key not consumed, and there it does not move the focus. In
    // the preview-days field it applies the number and stays. The two date fields move on and run
    // the train-number check as well, whereas Enter in the train-number field itself just moves
    // on.
    const Fall faelle[] = {
        {Steuerelement::Vorschautage, true, 0, 1, 0}, {Steuerelement::Ankunft, true, 1, 0, 0},
        {Steuerelement::Abfahrt, true, 1, 0, 0},      {Steuerelement::Am, true, 1, 0, 1},
        {Steuerelement::Bis, true, 1, 0, 1},          {Steuerelement::Speichern, false, 0, 0, 0},
        {Steuerelement::Gleis, true, 1, 0, 0},        {Steuerelement::Zugnummer, true, 1, 0, 0},
        {Steuerelement::Sonstiges, true, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.fokus));
        Formularumgebung u(jetzt);
        // Bedarfszug is ticked in these values, yet Enter in the start date still runs the check
        // once.
        u.ansicht.werte = ausgefuellt();
        EXPECT_EQ(u.formular.Entertaste(f.fokus), f.verbraucht);
        EXPECT_EQ(u.ansicht.fokusWeiter, f.fokusWeiter);
        EXPECT_EQ(u.ansicht.vorschautageUebernommen, f.vorschautage);
        EXPECT_EQ(u.haken.pruefungen, f.pruefungen);
        // Nothing was written.
        EXPECT_FALSE(u.ordner.Existiert("Tagesweiser.dat"));
        EXPECT_FALSE(u.ordner.Existiert("Firma.dat"));
    }
}

// --- Drop-down boxes ---

TEST(FormularAuswahl, CompanyViaAndVehicleShowTheFirstItemBeginningWithTheText)
{
    // The files are written after the first set-up, hence the second call of Einrichten to load
    // them. The swap further down serves as a handler that reads and shows the form; since the
    // fake stores what it is given, the matching item must come from the form logic.
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Firma.dat", "Dbx Logistik\r\nDB Cargo\r\n");
    u.ordner.Schreiben("Zugmeldestellen.dat", "Adorf Hbf\r\n");
    u.ordner.Schreiben("VIA.dat", "Ostkurve\r\n");
    u.formular.Einrichten();
    Formularwerte& w = u.ansicht.werte;
    w.Firma = "db";
    w.Via = "Nord";
    w.Von = "adorf";
    w.Fahrzeug = "";
    u.formular.Gegenrichtung();
    // Case is ignored, and the order of the box decides, not that of the file: "DB Cargo" comes
    // before "Dbx Logistik" although the file has it second.
    EXPECT_EQ(w.Firma, "DB Cargo");
    EXPECT_EQ(w.Via, "Nord");
    EXPECT_EQ(w.Nach, "adorf"); // von and nach show their text unchanged
    // An empty text begins every item, but must not pick the first one.
    EXPECT_EQ(w.Fahrzeug, "");
    u.formular.Lesen();
    EXPECT_EQ(u.formular.Satz().Firma, "DB Cargo"); // the next read takes the item
}

TEST(FormularAuswahl, ReloadAfterTheEditorKeepsWhatWasTyped)
{
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Zugmeldestellen.dat", "Bedorf\r\nAdorf\r\n");
    u.ansicht.werte.Bemerkungen = "getippt";
    u.formular.StammlisteNeuLaden(Stammliste::Zugmeldestellen);
    // One file feeds both boxes, and its lines come out sorted. The extra parentheses are needed
    // because the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Von), (std::vector<std::string>{"Adorf", "Bedorf"}));
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Nach), (std::vector<std::string>{"Adorf", "Bedorf"}));
    EXPECT_EQ(u.ansicht.werte.Bemerkungen, "getippt");
}

// --- Characters the files cannot hold ---

TEST(FormularZeichen, ATextBeyondLatin1SurvivesShowingAndIsRefusedOnSave)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = ausgefuellt();
    u.ansicht.werte.Am = Tag("08.05.2026");
    u.ansicht.werte.Bis = Tag("08.05.2026");
    u.ansicht.werte.Bemerkungen = "Zuschlag 5 €";
    u.ansicht.werte.Firma = "Cargo Ünited";
    // Used to send the values through one read and one show. The "Ü" exists in Latin-1 and the
    // euro sign does not, yet both must come back unchanged, so that the user can still see what
    // is refused later.
    u.formular.Gegenrichtung();
    EXPECT_EQ(u.ansicht.werte.Bemerkungen, "Zuschlag 5 €");
    EXPECT_EQ(u.ansicht.werte.Firma, "Cargo Ünited");
    u.formular.Speichern();
    ASSERT_EQ(u.ansicht.nachrichten.size(), 1u);
    EXPECT_EQ(u.ansicht.nachrichten[0], "Feld \"Bemerkungen\": Zeichen \"€\" kann nicht gespeichert werden.\n"
                                        "Die Eintragung wurde nicht gespeichert.");
    // The focus goes to the field named in the message.
    EXPECT_EQ(u.ansicht.fokus, Steuerelement::Bemerkungen);
    EXPECT_FALSE(u.ordner.Existiert("Tagesweiser.dat"));
    // The new company and the places of the route would belong in these lists. That they are
    // missing shows that all fields are checked before the first file is written.
    EXPECT_FALSE(u.ordner.Existiert("Firma.dat"));
    EXPECT_FALSE(u.ordner.Existiert("Zugmeldestellen.dat"));
}

TEST(FormularZeichen, ASeparatorInAnyFieldIsRefusedOnSave)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = ausgefuellt();
    u.ansicht.werte.Am = Tag("08.05.2026");
    // The period is now Friday 8 May alone, and none of the days ticked by ausgefuellt falls on
    // it, which is why the next line adds index 4.
    u.ansicht.werte.Bis = Tag("08.05.2026");
    u.ansicht.werte.Verkehrstage[4] = true; // the period's running day
    u.ansicht.werte.Gleis = "3#4";
    u.ansicht.werte.Bedarfszug = false;
    u.formular.Speichern();
    ASSERT_EQ(u.ansicht.nachrichten.size(), 1u);
    EXPECT_EQ(u.ansicht.nachrichten[0],
              "Feld \"Gleis\": Zeichen \"#\" kann nicht gespeichert werden.\nDie Eintragung wurde nicht gespeichert.");
    EXPECT_FALSE(u.ordner.Existiert("Tagesweiser.dat"));
    // Once the field is mended the save goes through.
    u.ansicht.werte.Gleis = "3";
    // The refusal left the window's values as they were, so mending this one field is enough.
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
}

} // namespace
