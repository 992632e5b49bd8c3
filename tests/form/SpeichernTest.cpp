/*
 * Drives the form's save and delete against a faked window and a test folder, then checks what the
 * user sees and what the .dat files hold. Typically a test builds a Formularumgebung at the fixed
 * clock, fills ansicht.werte from zug4711, changes what the case is about, calls Speichern or
 * Loeschen, and reads back messages, status line, focus and records. The form values are shared
 * state: the calls rewrite them, so later expectations and second calls work on what the first one
 * left. The button tests put a step in front: KlickVorbereiten runs what leaving a field does, and
 * a noteworthy change holds back the next save or delete.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "FakeOberflaeche.h"
#include "common/Latin1.h"
#include "store/Einlegung.h"

namespace {

// Friday 8 May 2026, 09:00: yesterday is 7 May, two days ago 6 May.
constexpr const char* jetzt = "08.05.2026 09:00";

// Baseline that passes the save checks, so a test changes just the fields it is about. The period
// runs from Friday 8 May to Sunday 10 May, and the ticked days must match it, because a period
// without a ticked running day is refused.
Formularwerte zug4711()
{
    Formularwerte w;
    w.Zugnummer = "4711";
    w.Am = COleDateTime::Parse(jetzt);
    w.Bis = COleDateTime::Parse("10.05.2026 09:00");
    // Index 0 is Monday, so 4, 5 and 6 are Friday, Saturday and Sunday, the three days of the
    // period.
    w.Verkehrstage[4] = w.Verkehrstage[5] = w.Verkehrstage[6] = true;
    w.Von = "Adorf";
    w.Nach = "Bedorf";
    w.Ankunft = "12:00";
    w.Abfahrt = "12:05";
    return w;
}

// Reads the records back through EinlegungLesen, the parser, instead of comparing raw text. The
// refused cases count on an empty result when nothing was written.
std::vector<Einlegung> datensaetze(const TestOrdner& ordner, const std::string& name)
{
    std::istringstream datei(ordner.Lesen(name));
    std::vector<Einlegung> saetze;
    // A record with an empty train number marks the end of the input, so a stored record without a
    // number would end the list early.
    for (Einlegung e = EinlegungLesen(datei); !e.Zugnummer.empty(); e = EinlegungLesen(datei))
        saetze.push_back(e);
    return saetze;
}

// Builds one stored line for preparing a file before the call under test. EinlegungZeile gives the
// line without its end, so CR LF is added here and results can be joined with +.
std::string eintrag(const std::string& zugnummer, const char* am, const char* bis)
{
    Einlegung e;
    e.Zugnummer = zugnummer;
    e.Am = Tag(am);
    e.Bis = Tag(bis);
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    // Ticking all seven days leaves the period alone to decide on which days the entry runs.
    e.Montag = e.Dienstag = e.Mittwoch = e.Donnerstag = e.Freitag = e.Samstag = e.Sonntag = true;
    return EinlegungZeile(e) + "\r\n";
}

// --- The checks and their order ---

TEST(Speichern, ChecksRunInOrderAndOnlyTheFirstFailureIsReported)
{
    struct Fall {
        const char* name;
        std::function<void(Formularwerte&)> aendern;
        const char* nachricht; // message box, UTF-8; empty for none
        const char* status;    // status line afterwards
        bool gespeichert;
    };
    // Several rows break more than one rule at once. The expected text then shows which check ran
    // first: date, then number, then route, and "von" before "nach".
    const Fall faelle[] = {
        {"start two days ago comes first",
         [](Formularwerte& w) {
             // Three faults together: start on 6 May, no number, no "von". Only the date may be
             // reported.
             w.Am = Tag("06.05.2026");
             w.Zugnummer.clear();
             w.Von.clear();
         },
         "Datum AM lag in der Vergangenheit, bitte prüfen", "", false},
        {"late two days ago is still refused", [](Formularwerte& w) { w.Am = COleDateTime::Parse("06.05.2026 23:59"); },
         "Datum AM lag in der Vergangenheit, bitte prüfen", "", false},
        {"yesterday is accepted", [](Formularwerte& w) { w.Am = Tag("07.05.2026"); }, "", "Eintrag gespeichert.", true},
        {"empty number before the route",
         [](Formularwerte& w) {
             w.Zugnummer.clear();
             w.Von.clear();
         },
         "Zugnummer/Betra eingeben", "", false},
        {"von before nach",
         [](Formularwerte& w) {
             // Route faults go to the status line and open no message box, unlike the date and
             // number faults above.
             w.Von.clear();
             w.Nach.clear();
         },
         "", "Aus Richtung Eintragen oder als Betra kennzeichnen", false},
        {"nach", [](Formularwerte& w) { w.Nach.clear(); }, "", "In Richtung Eintragen oder als Betra kennzeichnen",
         false},
        {"Betra needs no route",
         [](Formularwerte& w) {
             w.Von.clear();
             w.Nach.clear();
             // The Betra tick is what lifts the route check; the same two empty fields are refused
             // in the row "von before nach".
             w.Betra = true;
         },
         "", "Eintrag gespeichert.", true},
        {"the store refuses", [](Formularwerte& w) { w.Bis = COleDateTime(0.0, COleDateTime::invalid); }, "",
         "Daten konnten nicht gespeichert werden", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh environment per row keeps records, messages and the chosen day of one case out
        // of the next.
        Formularumgebung u(jetzt);
        u.ansicht.werte = zug4711();
        f.aendern(u.ansicht.werte);
        // Speichern may rewrite the start, so the day check below compares with Am as it stands
        // afterwards: 8 May for the refused 6 May, 7 May for the accepted one.
        u.formular.Speichern();
        // The first character decides: an empty text begins with the terminating zero, so no
        // message box is expected.
        EXPECT_EQ(u.ansicht.nachrichten.size(), *f.nachricht ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so the list is checked again before element 0 is read.
        if (*f.nachricht && !u.ansicht.nachrichten.empty()) {
            EXPECT_EQ(u.ansicht.nachrichten[0], f.nachricht);
        }
        EXPECT_EQ(u.ansicht.statuszeile, f.status);
        EXPECT_EQ(datensaetze(u.ordner, "Tagesweiser.dat").size(), f.gespeichert ? 1u : 0u);
        // Every path ends with the chosen day on the form's start and the train number ready for typing.
        EXPECT_EQ(u.tage.zustand.gewaehlterTag, u.ansicht.werte.Am.Mitternacht());
        EXPECT_EQ(u.ansicht.fokus, Steuerelement::Zugnummer);
        EXPECT_TRUE(u.ansicht.markiert);
    }
}

// After a refusal for the start date the form is corrected in place: start to today, end raised if
// it lies before that, running days fitted to the new period. Nothing is saved until the user
// clicks again.
TEST(Speichern, RefusedStartBecomesTodayAndEndAtLeastThatWithTheirRunningDays)
{
    struct Fall {
        const char* bis;
        const char* erwartetBis;
        // Seven places from Monday to Sunday, with a dash for a day that is not ticked.
        const char* verkehrstage;
    };
    // With the end on 6 May the period shrinks to 8 May alone, so only Friday is left. With 20 May
    // the end stays, and the 13 days from 8 to 20 May contain every weekday.
    const Fall faelle[] = {{"06.05.2026", "08.05.2026", "----F--"}, {"20.05.2026", "20.05.2026", "MDMDFSS"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bis);
        Formularumgebung u(jetzt);
        u.ansicht.werte = zug4711();
        u.ansicht.werte.Am = Tag("05.05.2026");
        u.ansicht.werte.Bis = Tag(f.bis);
        u.formular.Speichern();
        EXPECT_EQ(u.ansicht.werte.Am, Tag("08.05.2026"));
        EXPECT_EQ(u.ansicht.werte.Bis, Tag(f.erwartetBis));
        EXPECT_EQ(Verkehrstage(u.ansicht.werte), f.verkehrstage);
        EXPECT_FALSE(u.ordner.Existiert("Tagesweiser.dat"));
    }
}

TEST(Speichern, APeriodWithoutATickedRunningDayIsRefused)
{
    struct Fall {
        const char* name;
        const char* bis;
        bool montag;
        bool betra;
        bool gespeichert;
    };
    // From Friday 8 to Sunday 10 May there is no Monday, so a Monday tick matches nothing, and a
    // Betra is no exception. One more day, Monday 11 May, makes the same tick valid.
    const Fall faelle[] = {
        {"Monday only, period Friday to Sunday", "10.05.2026", true, false, false},
        {"a Betra likewise", "10.05.2026", true, true, false},
        {"the period reaches Monday", "11.05.2026", true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        u.ansicht.werte = zug4711();
        u.ansicht.werte.Bis = Tag(f.bis);
        // The three days ticked by zug4711 have to go first, or Friday would satisfy the check in
        // all the rows.
        u.ansicht.werte.Verkehrstage[4] = u.ansicht.werte.Verkehrstage[5] = u.ansicht.werte.Verkehrstage[6] = false;
        u.ansicht.werte.Verkehrstage[0] = f.montag;
        u.ansicht.werte.Betra = f.betra;
        u.formular.Speichern();
        // Testing for the file itself also proves that a refused save does not leave an empty one
        // behind.
        EXPECT_EQ(u.ordner.Existiert("Tagesweiser.dat"), f.gespeichert);
        if (f.gespeichert) {
            EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
            EXPECT_TRUE(u.ansicht.nachrichten.empty());
        } else {
            EXPECT_EQ(u.ansicht.nachrichten, std::vector<std::string>{"Im Zeitraum liegt keiner der angekreuzten "
                                                                      "Verkehrstage.\nDie Eintragung wurde nicht "
                                                                      "gespeichert."});
            EXPECT_EQ(u.ansicht.statuszeile, "");
            EXPECT_EQ(u.ansicht.fokus, Steuerelement::Zugnummer);
        }
    }
}

// Two saves in a row without touching the form between them: the first corrects it, the second
// must succeed with the corrected values. This fails if the running days stay on the old date's
// weekday.
TEST(Speichern, AfterAStartInTheWrongYearTheNextSaveWritesTodaysOrder)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Am = Tag("15.01.2012");
    u.ansicht.werte.Bis = Tag("15.01.2012");
    u.ansicht.werte.Verkehrstage[4] = u.ansicht.werte.Verkehrstage[5] = false; // the Sunday of the wrong date
    u.formular.Speichern();
    // ASSERT ends the test here if the first save was not refused, since the second would then
    // prove nothing.
    ASSERT_EQ(u.ansicht.nachrichten, std::vector<std::string>{"Datum AM lag in der Vergangenheit, bitte prüfen"});
    EXPECT_EQ(Verkehrstage(u.ansicht.werte), "----F--");

    // If Sunday were still the ticked day, this save would be refused, because the period is now
    // just Friday 8 May.
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
    const std::vector<Einlegung> saetze = datensaetze(u.ordner, "Tagesweiser.dat");
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].Am, Tag("08.05.2026"));
    EXPECT_TRUE(saetze[0].Freitag);
    EXPECT_FALSE(saetze[0].Sonntag);
}

// The 12:00 and 12:05 from zug4711 are still in the form when the save starts. For a Betra they
// are dropped from both the stored record and the form, so the two agree.
TEST(Speichern, BetraIsSavedWithoutTimes)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Zugnummer = "Betra 815";
    u.ansicht.werte.Von.clear();
    u.ansicht.werte.Nach.clear();
    u.ansicht.werte.Betra = true;
    u.formular.Speichern();
    const std::vector<Einlegung> saetze = datensaetze(u.ordner, "Tagesweiser.dat");
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_TRUE(saetze[0].Betra);
    EXPECT_EQ(saetze[0].Ankunft, "");
    EXPECT_EQ(saetze[0].Abfahrt, "");
    EXPECT_EQ(u.ansicht.werte.Ankunft, "");
    EXPECT_EQ(u.ansicht.werte.Abfahrt, "");
}

// Times are cleaned first and judged afterwards, so the message quotes the cleaned text: "2500" is
// reported as 25:00. Brackets around a valid time are kept, and two empty fields are accepted.
TEST(Speichern, TimesThatAreNoTimeOfDayAreRefusedAndNothingIsWritten)
{
    struct Fall {
        const char* ankunft;
        const char* abfahrt;
        // nullptr and "" mean different things here: "" is a save with an empty time, nullptr a
        // refusal.
        const char* gespeichertAn; // nullptr: refused
        const char* gespeichertAb;
        const char* meldung;
        // Read only for refused rows; the accepted rows carry a filler value.
        Steuerelement feld;
    };
    const Steuerelement an = Steuerelement::Ankunft;
    const Steuerelement ab = Steuerelement::Abfahrt;
    const Fall faelle[] = {
        {"12:34", "0:05", "12:34", "0:05", "", an},
        {"00:00", "23:59", "00:00", "23:59", "", an},
        {"(23:50)", "(00:10)", "(23:50)", "(00:10)", "", an},
        {"", "", "", "", "", an},
        // Typed and saved without leaving the field: cleaned as leaving it would.
        {"1234", "9 30", "12:34", "9:30", "", an},
        {"24:00", "", nullptr, nullptr, "Ankunft: 24:00 ist keine Uhrzeit.", an},
        {"25:00", "12:00", nullptr, nullptr, "Ankunft: 25:00 ist keine Uhrzeit.", an},
        {"2500", "", nullptr, nullptr, "Ankunft: 25:00 ist keine Uhrzeit.", an},
        {"12:00", "12:60", nullptr, nullptr, "Abfahrt: 12:60 ist keine Uhrzeit.", ab},
        {"1::2", "", nullptr, nullptr, "Ankunft: 1::2 ist keine Uhrzeit.", an},
        {"", "99:99", nullptr, nullptr, "Abfahrt: 99:99 ist keine Uhrzeit.", ab},
        {"12", "", nullptr, nullptr, "Ankunft: 12 ist keine Uhrzeit.", an},
        {"(12:3)", "", nullptr, nullptr, "Ankunft: 12::3 ist keine Uhrzeit.", an},
        // A character no time holds is not cleaned away: the time stays as it is shown, in either field.
        {"12x5", "", nullptr, nullptr, "Ankunft: 12x5 ist keine Uhrzeit.", an},
        {"12:00", "12x5", nullptr, nullptr, "Abfahrt: 12x5 ist keine Uhrzeit.", ab},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ankunft) + " / " + f.abfahrt);
        Formularumgebung u(jetzt);
        u.ansicht.werte = zug4711();
        u.ansicht.werte.Ankunft = f.ankunft;
        u.ansicht.werte.Abfahrt = f.abfahrt;
        // A company that is in no list yet would be added by a save. It is set here so that the
        // refused rows can show that the time check comes before the master lists.
        u.ansicht.werte.Firma = "Neue Bahn";
        u.formular.Speichern();
        const std::vector<Einlegung> saetze = datensaetze(u.ordner, "Tagesweiser.dat");
        if (f.gespeichertAn) {
            ASSERT_EQ(saetze.size(), 1u);
            EXPECT_EQ(saetze[0].Ankunft, f.gespeichertAn);
            EXPECT_EQ(saetze[0].Abfahrt, f.gespeichertAb);
            // The cleaned time has to appear in the form as well, not just in the file: "1234"
            // becomes 12:34 in both.
            EXPECT_EQ(u.ansicht.werte.Ankunft, f.gespeichertAn);
            EXPECT_TRUE(u.ansicht.nachrichten.empty());
        } else {
            EXPECT_TRUE(saetze.empty());
            // Differs from a refusal for an empty number, after which the new company is in the
            // list file all the same.
            EXPECT_FALSE(u.ordner.Existiert("Firma.dat"));
            EXPECT_EQ(u.ansicht.nachrichten, std::vector<std::string>{f.meldung});
            // The focus goes to the field with the bad time and not to the train number, so the
            // user can correct it at once.
            EXPECT_EQ(u.ansicht.fokus, f.feld);
            EXPECT_EQ(u.ansicht.statuszeile, "");
        }
    }
}

// Times are not stored for a Betra, so 25:00 must not block it. The same value refuses an ordinary
// train.
TEST(Speichern, ABetraIsNotRefusedForItsTimes)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Betra = true;
    u.ansicht.werte.Ankunft = "25:00";
    u.formular.Speichern();
    ASSERT_EQ(datensaetze(u.ordner, "Tagesweiser.dat").size(), 1u);
    EXPECT_TRUE(u.ansicht.nachrichten.empty());
}

// --- After the save ---

TEST(Speichern, TheSavedTrainIsSelectedOnItsFirstDay)
{
    // Train 100 runs on all days in May, so 9 May has a second row and the selection has to find
    // the right one.
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Tagesweiser.dat", eintrag("100", "01.05.2026", "31.05.2026"));
    u.ansicht.werte = zug4711();
    // The time of day is set on purpose: the chosen day is expected at midnight, while the end of
    // the preview keeps the 09:00.
    u.ansicht.werte.Am = COleDateTime::Parse("09.05.2026 09:00");
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
    EXPECT_EQ(u.tage.zustand.gewaehlterTag, Tag("09.05.2026"));
    EXPECT_EQ(u.tage.Vorschauende(), COleDateTime::Parse("09.05.2026 09:00")); // preview off: the day alone
    const std::vector<Listenzeile>& zeilen = u.tage.Zeilen();
    ASSERT_TRUE(u.ansicht.ausgewaehlt.has_value());
    // Has to hold before the index is used on the rows below; ASSERT ends the test if it does not.
    ASSERT_LT(*u.ansicht.ausgewaehlt, zeilen.size());
    EXPECT_EQ(zeilen[*u.ansicht.ausgewaehlt][SpalteVerkehrt], "4711");
    // The trailing space belongs to the cell's text.
    EXPECT_EQ(zeilen[*u.ansicht.ausgewaehlt][SpalteDatum], "09.05.2026 ");
    EXPECT_EQ(u.ansicht.fokus, Steuerelement::Zugnummer);
    EXPECT_TRUE(u.ansicht.markiert);
    // The form keeps the record for the next change.
    EXPECT_EQ(u.ansicht.werte.Zugnummer, "4711");
    // Compares only the last four logged steps, so whatever the form did earlier does not matter;
    // the log must hold at least four. The list is rebuilt before the focus is set.
    const std::vector<std::string> ende(u.ansicht.ablauf.end() - 4, u.ansicht.ablauf.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"zeigen", "aufbauen", "fokus", "zeigen"}));
}

// Train and Betra share the number 4711 and both run on 8 May, so a search by number alone could
// select the train's row. The remark and the date identify the row that was saved.
TEST(Speichern, TheSavedBetrasRowIsSelected)
{
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Tagesweiser.dat", eintrag("4711", "01.05.2026", "31.05.2026"));
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Von.clear();
    u.ansicht.werte.Nach.clear();
    u.ansicht.werte.Betra = true; // Betra 4711 beside train 4711
    u.formular.Speichern();
    ASSERT_TRUE(u.ansicht.ausgewaehlt);
    const Listenzeile& zeile = u.tage.Zeilen().at(*u.ansicht.ausgewaehlt);
    EXPECT_EQ(zeile[SpalteBemerkungen], "Betra: 4711 in Kraft");
    EXPECT_TRUE(Enthaelt(zeile[SpalteDatum], "08.05.2026"));
}

TEST(Speichern, WithThePreviewOnALaterEndWidensTheRange)
{
    struct Fall {
        bool vorschau;
        const char* bis;
        const char* erwartetesEnde;
    };
    // The preview starts out ending on 12 May. A later end of 20 May moves it, an end of 9 May
    // must not pull it back, and with the preview off the range falls to the chosen day, 8 May.
    const Fall faelle[] = {
        {true, "20.05.2026", "20.05.2026"},
        {true, "09.05.2026", "12.05.2026"}, // not later: stays
        {false, "20.05.2026", "08.05.2026"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bis);
        Formularumgebung u(jetzt);
        u.tage.zustand.vorschau = f.vorschau;
        u.tage.VorschauendeSetzen(Tag("12.05.2026"));
        u.ansicht.werte = zug4711();
        // Midnight replaces the 09:00 of zug4711. With the preview off the end takes over the
        // start's time, and the expected value is a bare date.
        u.ansicht.werte.Am = Tag("08.05.2026");
        u.ansicht.werte.Bis = Tag(f.bis);
        u.formular.Speichern();
        EXPECT_EQ(u.tage.Vorschauende(), Tag(f.erwartetesEnde));
    }
}

// Two clicks with one form. The first stores the template in Bedarfszug.dat, clears the tick and
// puts the kept days, 12 and 13 May, into the form. The second then saves those days as an
// ordinary entry in Tagesweiser.dat.
TEST(Speichern, NewOnDemandTrainFirstTemplateThenEntryForTheKeptDays)
{
    Formularumgebung u(jetzt);
    u.tage.zustand.vorschau = true;
    u.tage.VorschauendeSetzen(Tag("08.05.2026"));
    // As the "Bedarfszug" box leaves it: the period is the timetable span, the days wanted are kept aside.
    u.formular.GespeichertenZeitraumSetzen(Tag("12.05.2026"), Tag("13.05.2026"));
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Am = Tag("08.05.2026");
    u.ansicht.werte.Bis = Tag("14.12.2026");
    // 12 and 13 May 2026 are a Tuesday and a Wednesday, index 1 and 2. Without these ticks the
    // second save would find no running day in its period and be refused.
    u.ansicht.werte.Verkehrstage[1] = u.ansicht.werte.Verkehrstage[2] = true; // it runs on the days wanted
    u.ansicht.werte.Bedarfszug = true;
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
    EXPECT_EQ(datensaetze(u.ordner, "Bedarfszug.dat").size(), 1u);
    // While the tick is set, the record goes to the template file alone.
    EXPECT_FALSE(u.ordner.Existiert("Tagesweiser.dat"));
    EXPECT_FALSE(u.ansicht.werte.Bedarfszug);
    EXPECT_EQ(u.ansicht.werte.Am, Tag("12.05.2026"));
    EXPECT_EQ(u.ansicht.werte.Bis, Tag("13.05.2026"));
    EXPECT_EQ(u.tage.Vorschauende(), Tag("08.05.2026")); // a template does not widen the preview
    // The chosen day follows the start that was put into the form after the save, not the 8 May
    // that was saved.
    EXPECT_EQ(u.tage.zustand.gewaehlterTag, Tag("12.05.2026"));

    // The tick is gone by now, so the same button writes to the daily file.
    u.formular.Speichern();
    const std::vector<Einlegung> saetze = datensaetze(u.ordner, "Tagesweiser.dat");
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].Am, Tag("12.05.2026"));
    EXPECT_EQ(saetze[0].Bis, Tag("13.05.2026"));
    EXPECT_TRUE(u.formular.Satz().Gefunden);
    // Still one template: the second save did not touch that file.
    EXPECT_EQ(datensaetze(u.ordner, "Bedarfszug.dat").size(), 1u);
}

// With no days kept aside there is nothing to put into the form. Start and end stay, the start
// even with its 09:00, and just the tick is cleared.
TEST(Speichern, OnDemandTemplateWithoutKeptPeriodKeepsTheSpan)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Bis = Tag("14.12.2026");
    u.ansicht.werte.Bedarfszug = true;
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.werte.Am, COleDateTime::Parse(jetzt));
    EXPECT_EQ(u.ansicht.werte.Bis, Tag("14.12.2026"));
    EXPECT_FALSE(u.ansicht.werte.Bedarfszug);
}

// --- Master lists ---

TEST(SpeichernStammlisten, ANewCompanyIsAddedEvenWhenTheSaveIsRefused)
{
    // Master lists are updated before the train number is checked, so the new company survives a
    // refused save.
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Firma.dat", "DB Cargo\r\nRail Ost\r\n");
    // Fills the selection boxes from the files. The file therefore has to be written before this
    // call.
    u.formular.Einrichten();
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Firma = "Hafenbahn";
    u.ansicht.werte.Zugnummer.clear();
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.nachrichten, std::vector<std::string>{"Zugnummer/Betra eingeben"});
    EXPECT_EQ(u.ordner.Lesen("Firma.dat"), "DB Cargo\r\nRail Ost\r\nHafenbahn\r\n");
    // The file keeps the order in which values were added, while the box is sorted: "Hafenbahn" is
    // last in the one and second in the other.
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Firma), (std::vector<std::string>{"DB Cargo", "Hafenbahn", "Rail Ost"}));
    // Saved again: nothing more.
    u.ansicht.werte.Zugnummer = "4711";
    // This save goes through. The company is known by now, so neither the file nor the box may
    // grow.
    u.formular.Speichern();
    EXPECT_EQ(u.ordner.Lesen("Firma.dat"), "DB Cargo\r\nRail Ost\r\nHafenbahn\r\n");
    EXPECT_EQ(u.ansicht.Auswahlzahl(Auswahlfeld::Firma), 3u);
}

// The list files do not exist at the start; the first value creates each file, and a log line with
// its full path records it.
TEST(SpeichernStammlisten, AMissingListIsCreatedWithALogLine)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Von = "Adorf";
    u.ansicht.werte.Nach = "Bedorf";
    u.ansicht.werte.Via = "Ostkurve";
    u.ansicht.werte.Fahrzeug = "Dgs";
    u.formular.Speichern();
    // "Von" and "Nach" share one file, which is why both boxes offer both places further down.
    EXPECT_EQ(u.ordner.Lesen("Zugmeldestellen.dat"), "Adorf\r\nBedorf\r\n");
    EXPECT_EQ(u.ordner.Lesen("VIA.dat"), "Ostkurve\r\n");
    EXPECT_EQ(u.ordner.Lesen("Fahrzeuge.dat"), "Dgs\r\n");
    const std::string log = u.ordner.Lesen(".log");
    EXPECT_TRUE(Enthaelt(log, PfadText(u.ordner.umgebung.Pfad("Zugmeldestellen.dat")) + " angelegt")) << log;
    for (const Auswahlfeld feld : {Auswahlfeld::Von, Auswahlfeld::Nach})
        EXPECT_EQ(u.ansicht.Auswahl(feld), (std::vector<std::string>{"Adorf", "Bedorf"}));
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Via), std::vector<std::string>{"Ostkurve"});
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Fahrzeug), std::vector<std::string>{"Dgs"});
    // An empty company is never written, and no empty item appears in its box.
    EXPECT_FALSE(u.ordner.Existiert("Firma.dat"));
    EXPECT_EQ(u.ansicht.Auswahlzahl(Auswahlfeld::Firma), 0u);
}

TEST(SpeichernStammlisten, AValueTheFileCannotTakeIsOfferedOnce)
{
    Formularumgebung u(jetzt);
    // A folder in place of the file: it can be neither read nor appended to.
    std::filesystem::create_directory(u.ordner.umgebung.Pfad("Firma.dat"));
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Firma = "Hafenbahn";
    u.formular.Speichern();
    // The file still lacks the value at the second save, so looking there alone would offer it
    // again. The box must end up with one item.
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.Auswahl(Auswahlfeld::Firma), std::vector<std::string>{"Hafenbahn"});
    // Two identical saves leave one record, so the second did not add a duplicate.
    EXPECT_EQ(datensaetze(u.ordner, "Tagesweiser.dat").size(), 1u); // the save goes on
}

// --- Delete ---

// --- What the press on "speichern" or "löschen" does before the click ---

TEST(SpeichernKlick, WhatLeavingAFieldChangesAtThePressIsShownNotWritten)
{
    using Schritt = std::function<void(Formular&, Formularwerte&)>;
    // Each row is one press on the button: the form before it, the field that loses the focus,
    // what leaving that field does, and the text the refusal should contain.
    struct Fall {
        const char* name;
        Schritt vorher; // the form as the press finds it
        Steuerelement verlassen;
        Schritt vorbereitung;  // what leaving the field does
        const char* verworfen; // the changes the refusal names; nullptr when the click saves
    };
    const Schritt nichts = [](Formular&, Formularwerte&) {};
    // Whether the click is refused depends on what changed. Leaving "am" cuts the end from 10 to 8
    // May and the days to Friday, which the user has not seen, so the click is held back. Cleaning
    // "1200" to 12:00 touches just the field being left, and the save goes on.
    const Fall faelle[] = {
        {"nothing changes", nichts, Steuerelement::Sonstiges, nichts, nullptr},
        {"leaving am resets the wider bis", nichts, Steuerelement::Am,
         [](Formular& f, Formularwerte&) { f.AmGeaendert(); }, "bis: auf am: gesetzt, Verkehrstage angepasst"},
        {"the time left is cleaned", [](Formular&, Formularwerte& w) { w.Ankunft = "1200"; }, Steuerelement::Ankunft,
         [](Formular& f, Formularwerte&) { f.ZeitEingabeNormieren(Steuerelement::Ankunft); }, nullptr},
        {"a new route clears the details",
         [](Formular& f, Formularwerte& w) {
             // Lesen runs while the form still shows Adorf. Cedorf is entered after it, so leaving
             // the field meets a changed route.
             f.Lesen();
             w.Von = "Cedorf";
         },
         Steuerelement::Von, [](Formular& f, Formularwerte&) { f.RichtungVerlassen(Steuerelement::Von); },
         "Zeiten der bisherigen Strecke geleert"},
        {"an unfinished date is taken as typed",
         [](Formular&, Formularwerte& w) {
             // AmOffen is the text still being typed and AmOffenAls the date it stands for. That
             // date equals Am, so taking it over is no change.
             w.AmOffen = "8.5.2026";
             w.AmOffenAls = w.Am;
         },
         Steuerelement::Sonstiges, [](Formular&, Formularwerte& w) { w.AmOffen.clear(); }, nullptr},
        {"an unfinished date is corrected as it is taken",
         [](Formular&, Formularwerte& w) {
             // The end shows 8 May before and after the press, yet the click must be refused: the
             // user had typed 2 May. The comparison therefore uses the date typed, not the one
             // last taken over. The days are already Friday alone, so they are not named.
             w.Bis = w.Am;
             w.Verkehrstage[5] = w.Verkehrstage[6] = false;
             w.BisOffen = "2.5.2026";
             w.BisOffenAls = COleDateTime::Parse("02.05.2026 09:00");
         },
         Steuerelement::Bis,
         [](Formular& f, Formularwerte& w) {
             w.BisOffen.clear();
             w.Bis = w.BisOffenAls;
             f.BisGeaendert(); // "bis:" before "am:" becomes "am:"
         },
         "bis: auf am: gesetzt"},
        {"an unfinished date moves the running days",
         [](Formular&, Formularwerte& w) {
             // The end itself is taken as typed and is not mentioned. Moving it from 10 to 9 May
             // drops Sunday from the period, and that is what the refusal names.
             w.BisOffen = "9.5.2026";
             w.BisOffenAls = Tag("09.05.2026");
         },
         Steuerelement::Sonstiges,
         [](Formular& f, Formularwerte& w) {
             w.BisOffen.clear();
             w.Bis = Tag("09.05.2026");
             f.BisGeaendert();
         },
         "Verkehrstage angepasst"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        // A reference to the form's own values, so the comparisons at the end see what the press
        // and both clicks made of them.
        Formularwerte& w = u.ansicht.werte;
        w = zug4711();
        f.vorher(u.formular, w);
        // The action has to run inside this call, which needs the form from before and after it to
        // tell whether something changed.
        u.formular.KlickVorbereiten(f.verlassen, [&] { f.vorbereitung(u.formular, w); });
        u.formular.Speichern();
        if (f.verworfen) {
            EXPECT_EQ(u.ansicht.statuszeile, std::string("Formular beim Verlassen des Feldes angepasst: ") +
                                                 f.verworfen + ". Bitte prüfen und erneut speichern.");
            EXPECT_FALSE(u.ordner.Existiert("Tagesweiser.dat"));
            // The next click writes what the form shows now.
            u.formular.Speichern();
        }
        EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
        const std::vector<Einlegung> saetze = datensaetze(u.ordner, "Tagesweiser.dat");
        ASSERT_EQ(saetze.size(), 1u);
        // Compared by day, since the two dates may differ in their time of day.
        EXPECT_EQ(saetze[0].Bis.Mitternacht(), w.Bis.Mitternacht());
        EXPECT_EQ(saetze[0].Ankunft, w.Ankunft);
        EXPECT_EQ(saetze[0].Samstag, w.Verkehrstage[5]);
        EXPECT_EQ(saetze[0].Sonntag, w.Verkehrstage[6]);
    }
}

// Tests the wording alone, without a form: AnpassungBeschreiben gets the values before, the values
// after and the field that was left. An empty result means that nothing needs to be pointed out.
TEST(SpeichernKlick, TheRefusalNamesEachChange)
{
    using Aenderung = std::function<void(Formularwerte&)>;
    struct Fall {
        const char* name;
        Steuerelement verlassen;
        Aenderung vorher;  // what the form showed at the press, from a train with times, remarks and a route
        Aenderung nachher; // what leaving the field made of it
        const char* erwartet;
    };
    const Aenderung nichts = [](Formularwerte&) {};
    const Fall faelle[] = {
        {"nothing", Steuerelement::Sonstiges, nichts, nichts, ""},
        {"a new route clears times and remarks", Steuerelement::Nach, nichts,
         [](Formularwerte& w) {
             // "Nach" is the field being left, so its new text is not named, only what was cleared
             // because of it. Both times together are called "Zeiten".
             w.Nach = "Cedorf";
             w.Ankunft = w.Abfahrt = w.Bemerkungen = "";
         },
         "Zeiten und Bemerkungen der bisherigen Strecke geleert"},
        {"one time, the via and a flag cleared", Steuerelement::Von,
         [](Formularwerte& w) {
             // With the departure already empty, only the arrival is cleared, and the text has to
             // say "Ankunft" instead of "Zeiten".
             w.Abfahrt.clear();
             w.Via = "Ostkurve";
             w.AuSend = w.Auslegung = true;
         },
         [](Formularwerte& w) {
             w.Von = "Cedorf";
             w.Ankunft = w.Via = "";
             w.AuSend = w.Auslegung = false;
         },
         "Via und Ankunft der bisherigen Strecke geleert, Auslegung und AuSend nicht mehr angekreuzt"},
        {"the left field's own text does not count", Steuerelement::Ankunft,
         [](Formularwerte& w) { w.Ankunft = "1200"; }, [](Formularwerte& w) { w.Ankunft = "12:00"; }, ""},
        {"fields filled by the lookup", Steuerelement::Am, nichts,
         [](Formularwerte& w) {
             // Values that are replaced and not emptied are "geändert". The remark goes from
             // "Sonderzug" to "Umleitung", and a newly set tick is named separately.
             w.Gleis = "3";
             w.Bemerkungen = "Umleitung";
             w.Bedarfszug = true;
         },
         "Gleis und Bemerkungen geändert, Bedarfszug angekreuzt"},
        {"bis set to am, running days follow", Steuerelement::Am, nichts,
         [](Formularwerte& w) {
             w.Bis = w.Am;
             w.Verkehrstage[5] = w.Verkehrstage[6] = false;
         },
         "bis: auf am: gesetzt, Verkehrstage angepasst"},
        {"a date corrected names the date", Steuerelement::Sonstiges,
         [](Formularwerte& w) {
             // The typed text stands for 28 February but the form ends up on 1 March. The two
             // differ, so the new date is spelled out.
             w.AmOffen = "31.2.2026";
             w.AmOffenAls = Tag("28.02.2026");
         },
         [](Formularwerte& w) {
             w.AmOffen.clear();
             w.Am = Tag("01.03.2026");
         },
         "am: auf 01.03.2026 gesetzt"},
        {"an unfinished date taken as typed does not count", Steuerelement::Sonstiges,
         [](Formularwerte& w) {
             // The end moves from 10 to 11 May, exactly as typed, so there is nothing to report.
             w.BisOffen = "11.5.2026";
             w.BisOffenAls = Tag("11.05.2026");
         },
         [](Formularwerte& w) {
             w.BisOffen.clear();
             w.Bis = Tag("11.05.2026");
         },
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularwerte vorher = zug4711();
        // Gives the rows a remark that can be cleared or replaced, which zug4711 does not set.
        vorher.Bemerkungen = "Sonderzug";
        f.vorher(vorher);
        // Copied after the row's preparation, so the two differ just by what leaving the field
        // did.
        Formularwerte nachher = vorher;
        f.nachher(nachher);
        EXPECT_EQ(AnpassungBeschreiben(vorher, nachher, f.verlassen), f.erwartet);
    }
}

TEST(SpeichernKlick, DeleteLikewiseAndAPressWithoutClickIsForgotten)
{
    Formularumgebung u(jetzt);
    const std::string inhalt = eintrag("4711", "01.05.2026", "20.05.2026");
    u.ordner.Schreiben("Tagesweiser.dat", inhalt);
    u.ansicht.werte = zug4711();
    // AmGeaendert pulls the end from 10 to 8 May. Deleting now would cut out other days than the
    // user saw at the press, so the next delete is held back.
    u.formular.KlickVorbereiten(Steuerelement::Am, [&] { u.formular.AmGeaendert(); });
    u.formular.Loeschen();
    EXPECT_EQ(u.ansicht.statuszeile, "Formular beim Verlassen des Feldes angepasst: bis: auf am: gesetzt, Verkehrstage "
                                     "angepasst. Bitte prüfen und erneut löschen.");
    EXPECT_EQ(u.ordner.Lesen("Tagesweiser.dat"), inhalt);

    // Released beside the button: the next click is judged on its own.
    u.ansicht.werte.Bis = Tag("10.05.2026");
    // The end is back on 10 May, so leaving the field changes the form a second time and there is
    // again something to hold a click back.
    u.formular.KlickVorbereiten(Steuerelement::Am, [&] { u.formular.AmGeaendert(); });
    // Drops what the press noted. Without this call the delete below would be refused like the
    // first one.
    u.formular.KlickEntfallen();
    u.formular.Loeschen();
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gelöscht.");
}

// Deleting removes days, not the whole entry. 1 to 20 May without 8 to 10 May leaves two records,
// 1 to 7 May and 11 to 20 May.
TEST(Loeschen, CutsTheDaysOutAndReports)
{
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Tagesweiser.dat", eintrag("4711", "01.05.2026", "20.05.2026"));
    // Turns on the mode in which the form keeps its fields, so the test can check that deleting
    // leaves it on.
    u.formular.FelderNichtZuruecksetzen();
    // A day other than the start, because a save would move the chosen day to the start and a
    // delete must not.
    u.tage.zustand.gewaehlterTag = Tag("15.05.2026");
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Firma = "Hafenbahn";
    // Counts taken before the call, so whatever setting up the environment did is left out of the
    // comparison.
    const int aufbauten = u.ansicht.aufbauten;
    const int toene = u.ansicht.warntoene;
    u.formular.Loeschen();
    const std::vector<Einlegung> saetze = datensaetze(u.ordner, "Tagesweiser.dat");
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0].Bis, Tag("07.05.2026"));
    EXPECT_EQ(saetze[1].Am, Tag("11.05.2026"));
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gelöscht.");
    EXPECT_EQ(u.ansicht.warntoene, toene); // a success never sounds
    EXPECT_EQ(u.ansicht.aufbauten, aufbauten + 1);
    // Nothing else moves: the day, the keep-fields mode, the form, the master lists.
    EXPECT_EQ(u.tage.zustand.gewaehlterTag, Tag("15.05.2026"));
    EXPECT_TRUE(u.formular.FelderBehalten());
    EXPECT_EQ(u.ansicht.werte.Zugnummer, "4711");
    EXPECT_FALSE(u.ordner.Existiert("Firma.dat"));
    EXPECT_TRUE(u.ansicht.nachrichten.empty());
}

// Deleting has its own wording and its own places for messages: an empty number goes to the status
// line here, while a save opens a message box for it.
TEST(Loeschen, RefusalsStopBeforeTheStore)
{
    struct Fall {
        const char* name;
        std::function<void(Formularwerte&)> aendern;
        const char* nachricht;
        const char* status;
        // Number of list rebuilds added by the call; a refusal causes none.
        int aufbauten;
    };
    const Fall faelle[] = {
        {"two days ago", [](Formularwerte& w) { w.Am = Tag("06.05.2026"); },
         "Datum AM lag mehr als einen Tag in der Vergangenheit, bitte prüfen", "", 0},
        {"empty number is a status text", [](Formularwerte& w) { w.Zugnummer.clear(); }, "", "Zugnummer/Betra eingeben",
         0},
        {"the store refuses", [](Formularwerte& w) { w.Bis = COleDateTime(0.0, COleDateTime::invalid); }, "",
         "Daten konnten nicht gelöscht werden", 0},
        {"a number the files cannot hold", [](Formularwerte& w) { w.Zugnummer = "47€11"; },
         "Feld \"Zugnummer\": Zeichen \"€\" kann nicht gespeichert werden.\nEs wurde nichts gelöscht.", "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u(jetzt);
        // The second entry guards the "47€11" row. If the character the files cannot hold were
        // turned into "?", the delete would hit the different train 47?11.
        const std::string inhalt =
            eintrag("4711", "01.05.2026", "20.05.2026") + eintrag("47?11", "01.05.2026", "20.05.2026");
        u.ordner.Schreiben("Tagesweiser.dat", inhalt);
        u.ansicht.werte = zug4711();
        f.aendern(u.ansicht.werte);
        const int aufbauten = u.ansicht.aufbauten;
        u.formular.Loeschen();
        EXPECT_EQ(u.ansicht.nachrichten.size(), *f.nachricht ? 1u : 0u);
        if (*f.nachricht && !u.ansicht.nachrichten.empty()) {
            EXPECT_EQ(u.ansicht.nachrichten[0], f.nachricht);
        }
        EXPECT_EQ(u.ansicht.statuszeile, f.status);
        EXPECT_EQ(u.ansicht.aufbauten, aufbauten + f.aufbauten);
        // Compared as raw text, so even a rewrite with the same records in another form would
        // show.
        EXPECT_EQ(u.ordner.Lesen("Tagesweiser.dat"), inhalt);
    }
}

// Deleting corrects a refused period just as saving does: 1 to 2 May becomes 8 May alone, with
// Friday as the only running day.
TEST(Loeschen, StartTwoDaysAgoBecomesToday)
{
    Formularumgebung u(jetzt);
    u.ansicht.werte = zug4711();
    u.ansicht.werte.Am = Tag("01.05.2026");
    u.ansicht.werte.Bis = Tag("02.05.2026");
    u.formular.Loeschen();
    EXPECT_EQ(u.ansicht.werte.Am, Tag("08.05.2026"));
    EXPECT_EQ(u.ansicht.werte.Bis, Tag("08.05.2026"));
    EXPECT_EQ(Verkehrstage(u.ansicht.werte), "----F--");
}

TEST(Loeschen, RemovingAnOnDemandTemplateSetsTheCaption)
{
    Formularumgebung u(jetzt);
    u.ordner.Schreiben("Bedarfszug.dat", eintrag("4711", "01.01.2026", "31.12.2026"));
    u.ansicht.werte = zug4711();
    // The tick directs the delete to the template file. Its one record for the whole year is split
    // into 1 January to 7 May and 11 May to 31 December.
    u.ansicht.werte.Bedarfszug = true;
    u.formular.Loeschen();
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
    EXPECT_EQ(datensaetze(u.ordner, "Bedarfszug.dat").size(), 2u); // cut around 08.05-10.05
}

} // namespace
