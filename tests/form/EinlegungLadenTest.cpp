/*
 * Checks what the form holds after a row of the day list is loaded into it, and what a later save
 * writes to the register. Loading takes number, times and day from the row and then runs the
 * number check, which supplies the remaining fields from the stored record. The first tests use a
 * check that only counts its calls and so isolate what comes from the row; the later ones use
 * Zugnummernpruefung on a Tagesweiser.dat in a test folder. The form's state is read through the
 * view's values, its labels and status line, and the record from Satz().
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "FakeOberflaeche.h"
#include "common/Latin1.h"
#include "daylist/ZeileAusZellen.h"
#include "form/Zugmarkierung.h"
#include "ondemand/Zugnummernpruefung.h"
#include "store/Einlegung.h"

namespace {

// ZeileAusZellen cannot tell the kind of these rows: the state cell stays empty and headings are
// given a date here, so it would call them trains. The kind is therefore corrected afterwards, and
// only for rows without a number; the rfind from position 0 tests whether the remarks begin with
// "Betra: ".
Listenzeile zeile(const std::string& sp1, const std::string& sp2, const std::string& an, const std::string& ab,
                  const std::string& bemerkungen, const std::string& datum)
{
    Listenzeile z{};
    z[SpalteVerkehrt] = sp1;
    z[SpalteFaelltAus] = sp2;
    z[SpalteAn] = an;
    z[SpalteAb] = ab;
    z[SpalteBemerkungen] = bemerkungen;
    z[SpalteDatum] = datum;
    z = ZeileAusZellen(z);
    // Without a number the row is a Betra row or a heading.
    if (sp1.empty() && sp2.empty())
        z.art = bemerkungen.rfind("Betra: ", 0) == 0 ? Zeilenart::Betra : Zeilenart::Tageskopf;
    return z;
}

} // namespace

TEST(EinlegungLaden, TakesTrainNumberTimesAndTheRowsDayThenRunsTheCheck)
{
    struct Fall {
        const char* name;
        Listenzeile zeile;
        const char* zugnummer;
        const char* ankunft;
        const char* abfahrt;
        const char* tag; // Am and Bis
    };
    // Without a number in column 1 or 2 the number is cut from the remarks: 7 characters are
    // skipped and 16 fewer than the length are taken. "Betra: B 12/26 in Kraft" has 23 characters
    // and gives the 7 of "B 12/26"; the heading text has 20 and gives the 4 of "g, 1". Times are
    // deliberately written in mixed notations, and the parentheses of a time on another day must
    // survive loading.
    const Fall faelle[] = {
        {"train row", zeile("4711", "", "1234", "12 40", "", "15.12.2026 "), "4711", "12:34", "12:40", "15.12.2026"},
        {"Auslegung row", zeile("", "815", "930", "", "", "16.12.2026 "), "815", "9:30", "", "16.12.2026"},
        {"carried-over row", zeile("4711", "", "(23:50)", "0010", "", "14.12.2026 "), "4711", "(23:50)", "00:10",
         "14.12.2026"},
        {"departs next day", zeile("4711", "", "2350", "(00:10)", "", "15.12.2026 "), "4711", "23:50", "(00:10)",
         "15.12.2026"},
        // The form's times stay (and are normalised) for a Betra.
        {"Betra row", zeile("", "", "", "", "Betra: B 12/26 in Kraft", "15.12.2026 "), "B 12/26", "7:05", "18:00",
         "15.12.2026"},
        {"day heading", zeile("", "", "", "", "Dienstag, 15.12.2026", "15.12.2026 "), "g, 1", "7:05", "18:00",
         "15.12.2026"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u("15.12.2026 09:00");
        // Values left from earlier work show what a load replaces. A train row overwrites both
        // times, even with an empty one, as the Auslegung row does for the departure; Betra and
        // heading rows leave them but bring "705" to "7:05" and "18 00" to "18:00".
        u.ansicht.werte.Ankunft = "705";
        u.ansicht.werte.Abfahrt = "18 00";
        u.ansicht.werte.Bemerkungen = "bleibt";
        u.formular.EinlegungLaden(&f.zeile);
        const Formularwerte& w = u.ansicht.werte;
        EXPECT_EQ(w.Zugnummer, f.zugnummer);
        EXPECT_EQ(w.Ankunft, f.ankunft);
        EXPECT_EQ(w.Abfahrt, f.abfahrt);
        // Both ends of the period are set to the row's day, so the form stands for that single day
        // whatever period it held before.
        EXPECT_EQ(w.Am, COleDateTime::Parse(f.tag));
        EXPECT_EQ(w.Bis, COleDateTime::Parse(f.tag));
        EXPECT_EQ(u.haken.pruefungen, 1);
        // The counting check finds nothing: nothing of the form's earlier order stays.
        EXPECT_EQ(w.Bemerkungen, "");
        EXPECT_EQ(u.ansicht.statuszeile, "Kein Eintrag zu dieser Zeile gefunden.");
    }
}

TEST(EinlegungLaden, WithoutASelectedRowTheTrainNumberIsEmptyAndBisStays)
{
    Formularumgebung u("15.12.2026 09:00");
    u.ansicht.werte.Zugnummer = "4711";
    u.ansicht.werte.Bis = COleDateTime::Parse("20.12.2026");
    // A null pointer means no row is selected. The check still runs once, and Am becomes invalid
    // while Bis keeps its date, so the two need not form a valid period after a load.
    u.formular.EinlegungLaden(nullptr);
    EXPECT_EQ(u.ansicht.werte.Zugnummer, "");
    EXPECT_FALSE(u.ansicht.werte.Am.IstGueltig());
    EXPECT_EQ(u.ansicht.werte.Bis, COleDateTime::Parse("20.12.2026"));
    EXPECT_EQ(u.haken.pruefungen, 1);
}

namespace {

// 3797 from 09.12. to 22.12.2026 with every detail a form can hold.
Einlegung eintrag3797()
{
    Einlegung e;
    e.Zugnummer = "3797";
    e.Am = Tag("09.12.2026");
    e.Bis = Tag("22.12.2026");
    e.Abfahrt = "17:19";
    e.Von = "Giesing";
    e.Nach = "Ilmenried";
    e.Via = "Ostkurve";
    e.Gleis = "3";
    // With all seven days set, a later "---D---" can only come from the loaded row and not be left
    // over from this record.
    for (int w = 0; w < 7; ++w)
        e.VerkehrstagFlag(w) = true;
    e.Geschwindigkeit = "80";
    e.Laenge = "350";
    e.Fahrzeug = "Dgs 2";
    e.Firma = "Werksbahn Mitte";
    e.Bemerkungen = "Umleitung";
    e.AuSend = e.Richtungswechsel = true;
    e.Gefahren = "11.12.2026|";
    return e;
}

} // namespace

TEST(EinlegungLaden, ARowWhoseOrderIsGoneLoadsWithTheOtherFieldsEmpty)
{
    Formularumgebung<Zugnummernpruefung> u("15.12.2026 09:00");
    u.ordner.Schreiben("Tagesweiser.dat", EinlegungZeile(eintrag3797()) + "\r\n");
    // The reference is bound before the first load and follows the view's values through both
    // loads.
    const Formularwerte& w = u.ansicht.werte;

    const Listenzeile zeile3797 = zeile("3797", "", "", "1719", "", "16.12.2026 ");
    // The first load finds its record and fills the form, which gives the second load something to
    // clear; on an empty form the checks below would prove nothing.
    u.formular.EinlegungLaden(&zeile3797);
    EXPECT_EQ(w.Via, "Ostkurve");
    EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
    EXPECT_EQ(u.ansicht.statuszeile, "Zug im Zeitraum bereits eingelegt");

    // 47001 was taken out of the file by another program; its row is still in the list.
    const Listenzeile zeile47001 = zeile("47001", "", "0612", "06:14", "", "17.12.2026 ");
    u.formular.EinlegungLaden(&zeile47001);
    EXPECT_EQ(w.Zugnummer, "47001");
    EXPECT_EQ(w.Ankunft, "06:12");
    EXPECT_EQ(w.Abfahrt, "06:14");
    EXPECT_EQ(w.Am, Tag("17.12.2026"));
    EXPECT_EQ(w.Bis, Tag("17.12.2026"));
    for (const std::string* text :
         {&w.Von, &w.Nach, &w.Via, &w.Gleis, &w.Geschwindigkeit, &w.Laenge, &w.Fahrzeug, &w.Firma, &w.Bemerkungen})
        EXPECT_EQ(*text, "");
    EXPECT_FALSE(w.AuSend || w.Auslegung || w.Betra || w.Bedarfszug || w.Richtungswechsel);
    EXPECT_EQ(Verkehrstage(w), "---D---"); // the row's Thursday
    // The form keeps a record beside the visible fields. The run mark of 3797 must leave it as
    // well, or it would stay attached to 47001.
    EXPECT_EQ(u.formular.Satz().Gefahren, "");
    EXPECT_EQ(u.ansicht.beschriftung, "Speichern");
    EXPECT_EQ(u.ansicht.labelAm, "");
    EXPECT_EQ(u.ansicht.labelBis, "");
    EXPECT_EQ(u.ansicht.statuszeile, "Kein Eintrag zu dieser Zeile gefunden.");
}

TEST(EinlegungLaden, ASaveWritesTheRunMarksTheRegisterHoldsThenNotTheOnesLoaded)
{
    // Between loading and saving the row's day is marked, or its mark taken back, from the list or by another
    // program: both write through the store while the form keeps what it loaded.
    using Markieren = Markierergebnis (*)(Umgebung&, const Listenzeile*);
    struct Fall {
        const char* name;
        const char* geladen;
        Markieren markieren;
        const char* gespeichert;
    };
    // Expected is the mark text of the saved day's record alone. The mark of 11.12. is missing
    // from it because that date falls into the part before 16.12.
    const Fall faelle[] = {
        {"marked run after loading", "11.12.2026|", ZugGefahren, "16.12.2026|"},
        {"mark taken back after loading", "11.12.2026|16.12.2026|", ZugNichtGefahren, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung<Zugnummernpruefung> u("15.12.2026 09:00");
        Einlegung e = eintrag3797();
        e.Gefahren = f.geladen;
        u.ordner.Schreiben("Tagesweiser.dat", EinlegungZeile(e) + "\r\n");
        const Listenzeile z = zeile("3797", "", "", "1719", "", "16.12.2026 ");
        u.formular.EinlegungLaden(&z);
        ASSERT_EQ(u.formular.Satz().Gefahren, f.geladen);

        // Marking changes the file behind the form's back: the form still holds the marks asserted
        // just above, so saving those would undo this step.
        ASSERT_EQ(f.markieren(u.ordner.umgebung, &z), Markierergebnis::Geschrieben);
        u.ansicht.werte.Bemerkungen = "Umleitung über Ostkurve";
        u.formular.Speichern();
        ASSERT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
        // The file is read back until a record without a number comes, which is how the end shows
        // itself here.
        std::istringstream datei(u.ordner.Lesen("Tagesweiser.dat"));
        std::vector<Einlegung> saetze;
        for (Einlegung s = EinlegungLesen(datei); !s.Zugnummer.empty(); s = EinlegungLesen(datei))
            saetze.push_back(s);
        // Saving one day out of 09.12. to 22.12. splits the record: the part up to 15.12., the
        // changed 16.12. and the rest. Each mark goes with the part that contains its date.
        ASSERT_EQ(saetze.size(), 3u);
        EXPECT_EQ(saetze[0].Gefahren, "11.12.2026|"); // up to 15.12., as before
        EXPECT_EQ(saetze[1].Am, Tag("16.12.2026"));
        EXPECT_EQ(saetze[1].Bemerkungen, L1("Umleitung über Ostkurve"));
        EXPECT_EQ(saetze[1].Gefahren, f.gespeichert);
    }
}
