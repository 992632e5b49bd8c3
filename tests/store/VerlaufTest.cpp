/*
 * Exercises how the change record is told back to the dispatcher: as one order's history, as
 * changes grouped by order since a shift or between two days, and as marks on entries changed in
 * the current shift. The fixture plays two shifts against a test folder with a clock it moves
 * itself, so event numbers and times are fixed and the tests compare whole rows. Store updates and
 * handovers append events, and the reading functions then work from the record in the folder.
 * Handovers also leave the initials in the environment, which later events carry. The remaining
 * tests build their own folder, the last one with a record sealed by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Latin1.h"
#include "common/Rechnerangaben.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Dienstaenderungen.h"
#include "store/Dienstuebergabe.h"
#include "store/NachweisHilfen.h"
#include "store/Verlauf.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

// Only Saturday varies, Sunday is always off: samstag false is told as "Mo–Fr", true as "Mo–Sa".
// An entry straight from R runs "Mo–So", as the row for 4712 shows.
Einlegung zug4711(const std::string& am, const std::string& bis, const std::string& abfahrt, bool samstag)
{
    Einlegung e = R("4711", am, bis, "");
    e.Abfahrt = abfahrt;
    e.Samstag = samstag;
    e.Sonntag = false;
    return e;
}

// One row in short: "nr | wer | vorgang | change; change".
std::string kurz(const Verlaufszeile& z)
{
    // Each change is closed by a semicolon, the last one too, so the expected texts end in ";". A
    // row without changes would end at the bar.
    std::string aus = std::to_string(z.eintrag) + " | " + z.wer + " | " + z.vorgang + " |";
    for (const Utf8& a : z.aenderungen)
        aus += " " + a + ";";
    return aus;
}

// Keeps the order of the rows, so comparing two results checks the sorting as well as the
// contents.
std::vector<std::string> kurz(const std::vector<Verlaufszeile>& zeilen)
{
    std::vector<std::string> aus;
    for (const Verlaufszeile& z : zeilen)
        aus.push_back(kurz(z));
    return aus;
}

// A folder (events 1 and 2: the record's beginning) where order 4711 was entered, changed, cut and marked under two
// shifts, then edited outside, and 4712 entered in the second shift.
class Verlauf_ : public ::testing::Test {
protected:
    // The order of the calls is part of the fixture: each numbered one adds one event, and the
    // tests name events by number and by index. A call put in between shifts every later number
    // and the expected rows with it.
    Verlauf_() : t("15.12.2026 06:00")
    {
        Umgebung& u = t.umgebung;
        EXPECT_TRUE(DienstUebernehmen(u, "Erika Muster", "EM"));                              // 3
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, zug4711("01.12.2026", "31.12.2026", "1205", false)); // 4
        t.uhr.Vorstellen(0.01);
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, zug4711("01.12.2026", "31.12.2026", "1215", true)); // 5
        t.uhr.Vorstellen(0.25);
        EXPECT_TRUE(DienstUebernehmen(u, "Max Mustermann", "MM"));                       // 6
        // Cuts 01.12.–31.12. into 01.12.–16.12. and 19.12.–31.12. The empty departure does not
        // keep the delete from matching: train and days are enough here. The two pieces matter
        // below, where the mark goes to the first and the outside edit to the second.
        DatenbankAktualisieren(u, Aktualisierung::Loeschen, zug4711("17.12.2026", "18.12.2026", "", false)); // 7
        Einlegung markiert = zug4711("01.12.2026", "16.12.2026", "1215", true);
        markiert.Gefahren = "15.12.2026|";
        // The saved days are exactly the first piece and its other fields are unchanged, so the
        // history has only the mark to tell. The Vorgang passed in gives the event its name
        // "gefahren".
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, markiert, Gefahrenquelle::Satz, Vorgang::Gefahren);  // 8
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, R("4712", "20.12.2026", "20.12.2026", "Umleitung")); // 9
        // An editor outside the program gives the later piece a track.
        std::string datei = t.Lesen("Tagesweiser.dat");
        // Must equal the stored line byte for byte, with the departure and weekdays of event 5.
        // Otherwise find gives npos and replace throws std::out_of_range.
        const std::string alt = EinlegungZeile(zug4711("19.12.2026", "31.12.2026", "1215", true));
        Einlegung mitGleis = zug4711("19.12.2026", "31.12.2026", "1215", true);
        mitGleis.Gleis = "3";
        datei.replace(datei.find(alt), alt.size(), EinlegungZeile(mitGleis));
        t.Schreiben("Tagesweiser.dat", datei);
        // The file was written past the store, so nothing is recorded until this call compares
        // file and record. The event it adds has no initials, although MM is on duty.
        Nachweisschreiber(u).Abgleichen(); // 10
    }
    TestOrdner t;
};

TEST_F(Verlauf_, TellsEveryChangeOfTheOrderNewestFirstFieldByField)
{
    NachweisStimmt(t.umgebung, "after the run");
    const auto verlauf = VerlaufLesen(t.umgebung, "4711");
    ASSERT_TRUE(verlauf);
    const std::string rechner = Rechnername() + " / " + Benutzername();
    // Events 3 and 6 are handovers and event 9 belongs to 4712, so they are missing here. Event 10
    // has no initials, and its row names computer and user instead.
    EXPECT_EQ(kurz(*verlauf),
              (std::vector<std::string>{
                  "10 | " + rechner + " | außerhalb des Tagesweisers geändert | Gleis: (leer) → 3;",
                  "8 | MM | Zug gefahren | als gefahren markiert am 15.12.;",
                  "7 | MM | gelöscht | Tage 17.12.–18.12. herausgenommen;",
                  "5 | EM | geändert | Verkehrstage: Mo–Fr → Mo–Sa; Abfahrt: 12:05 → 12:15;",
                  "4 | EM | gespeichert | neu eingetragen: am 01.12.2026, bis 31.12.2026, Verkehrstage Mo–Fr, von "
                  "Adorf, nach Bedorf, Abfahrt 12:05;",
              }));
    // The clock started at 06:00 and was moved by 0.01 day (14 min 24 s) and 0.25 day (6 h):
    // 12:14:24.
    EXPECT_EQ(verlauf->front().zeit, "15.12.2026 12:14:24");
    EXPECT_TRUE(VerlaufLesen(t.umgebung, "471")->empty()); // a train number is matched whole
}

TEST_F(Verlauf_, HandoverIsAnEventOfItsOwnAndLaterEventsCarryTheInitials)
{
    const std::optional<Nachweisinhalt> n = NachweisLesen(t.umgebung);
    ASSERT_TRUE(n);
    std::vector<std::string> zeichen;
    for (const Nachweiseintrag& e : n->eintraege)
        zeichen.push_back(e.vorgang + "/" + e.namenszeichen + "/" + e.datei);
    // Events before the first handover have no initials. A handover already carries those of the
    // person taking over, and its file is empty because it changes no register.
    EXPECT_EQ(zeichen,
              (std::vector<std::string>{"Beginn//Tagesweiser.dat", "Beginn//Bedarfszug.dat",
                                        L1("Dienst übernommen (Erika Muster)/EM/"), "gespeichert/EM/Tagesweiser.dat",
                                        L1("geändert/EM/Tagesweiser.dat"), L1("Dienst übernommen (Max Mustermann)/MM/"),
                                        L1("gelöscht/MM/Tagesweiser.dat"), "gefahren/MM/Tagesweiser.dat",
                                        "gespeichert/MM/Tagesweiser.dat", L1("außerhalb geändert//Tagesweiser.dat")}));
    // Index 5 is event 6, as numbers start at 1.
    const auto d = AlsDienstuebergabe(n->eintraege[5]);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->eintrag, 6u);
    EXPECT_EQ(d->name, "Max Mustermann");
    EXPECT_EQ(d->namenszeichen, "MM");
    EXPECT_EQ(t.umgebung.namenszeichen, "MM");
}

TEST_F(Verlauf_, ChangesSinceTheShiftBeganAreGroupedByOrder)
{
    const auto d = AenderungenSeitDienstbeginnLesen(t.umgebung);
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->ab);
    // The span starts at event 3, not at MM's handover, event 6. So EM's events 4 and 5 count, and
    // the rows of 4711 below equal its whole history.
    EXPECT_EQ(d->ab->namenszeichen, "EM"); // the previous shift's handover: its changes and this shift's
    ASSERT_EQ(d->auftraege.size(), 2u);
    // Event 10 touched 4711 and event 9 touched 4712, so 4711 comes first.
    EXPECT_EQ(d->auftraege[0].zugnummer, "4711"); // changed last
    EXPECT_EQ(kurz(d->auftraege[0].zeilen), kurz(*VerlaufLesen(t.umgebung, "4711")));
    EXPECT_EQ(d->auftraege[1].zugnummer, "4712");
    EXPECT_EQ(kurz(d->auftraege[1].zeilen),
              std::vector<std::string>{"9 | MM | gespeichert | neu eingetragen: am 20.12.2026, bis 20.12.2026, "
                                       "Verkehrstage Mo–So, von Adorf, nach Bedorf;"});

    // A span of whole days.
    t.uhr.Vorstellen(1.0);
    // The clock now stands at 16.12.2026 12:14:24, so this is the only change of that day.
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("4713", "20.12.2026", "20.12.2026", ""));
    const auto tag =
        AenderungenZwischenLesen(t.umgebung, COleDateTime::Parse("16.12.2026"), COleDateTime::Parse("16.12.2026"));
    ASSERT_TRUE(tag);
    ASSERT_EQ(tag->auftraege.size(), 1u);
    EXPECT_EQ(tag->auftraege[0].zugnummer, "4713");
    // Both end days count in full: the 15th brings 4711 and 4712, the 16th brings 4713.
    EXPECT_EQ(AenderungenZwischenLesen(t.umgebung, COleDateTime::Parse("15.12.2026"), COleDateTime::Parse("16.12.2026"))
                  ->auftraege.size(),
              3u);
}

TEST_F(Verlauf_, DayListMarksTheEntriesChangedSinceTheCurrentShiftBegan)
{
    Dienstmarken marken;
    marken.Aktualisieren(t.umgebung);
    ASSERT_TRUE(marken.Dienst());
    EXPECT_EQ(marken.Dienst()->namenszeichen, "MM");
    Einlegung geklammert = R("4711", "01.12.2026", "01.12.2026", "", "", "(1200)");
    // The stored pieces of 4711 have other days than this entry, and 4712 was saved for 20.12.
    // only: the marks do not depend on the period.
    EXPECT_TRUE(marken.Geaendert(R("4711", "01.12.2026", "01.12.2026", "")));
    EXPECT_TRUE(marken.Geaendert(R("4712", "01.12.2026", "01.12.2026", "")));
    EXPECT_FALSE(marken.Geaendert(geklammert)); // another entry of the train
    EXPECT_TRUE(marken.ZugGeaendert("4711"));
    EXPECT_FALSE(marken.ZugGeaendert("4713"));
    EXPECT_FALSE(marken.Geaendert(R("4713", "01.12.2026", "01.12.2026", "")));

    // Appended events are read on; a new handover clears the marks.
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("4713", "20.12.2026", "20.12.2026", ""));
    // The same object is brought up to date again; without this call it would not know the event
    // just added.
    marken.Aktualisieren(t.umgebung);
    EXPECT_TRUE(marken.Geaendert(R("4713", "01.12.2026", "01.12.2026", "")));
    ASSERT_TRUE(DienstUebernehmen(t.umgebung, "Erika Muster", "EM"));
    marken.Aktualisieren(t.umgebung);
    EXPECT_EQ(marken.Dienst()->namenszeichen, "EM");
    EXPECT_FALSE(marken.Geaendert(R("4711", "01.12.2026", "01.12.2026", "")));
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, geklammert);
    marken.Aktualisieren(t.umgebung);
    EXPECT_TRUE(marken.Geaendert(geklammert));
    // The other way round from above: saving the entry with "(1200)" marks that one and leaves the
    // plain 4711 unmarked.
    EXPECT_FALSE(marken.Geaendert(R("4711", "01.12.2026", "01.12.2026", "")));

    // Read from the front it is the same.
    Dienstmarken neu;
    // A fresh object has no earlier state to build on. It must still leave out 4713, whose change
    // came before the last handover.
    neu.Aktualisieren(t.umgebung);
    EXPECT_TRUE(neu.Geaendert(geklammert));
    EXPECT_FALSE(neu.Geaendert(R("4713", "01.12.2026", "01.12.2026", "")));
}

TEST(Dienstuebergabe, RefusesWrongInitialsAndNamesWithoutRecording)
{
    TestOrdner t;
    // In turn: no initials, seven letters, a digit, a space, no name, and a line feed within the
    // name.
    for (const auto& [name, zeichen] : std::vector<std::pair<std::string, std::string>>{{"Erika Muster", ""},
                                                                                        {"Erika Muster", "ABCDEFG"},
                                                                                        {"Erika Muster", "E1"},
                                                                                        {"Erika Muster", "E M"},
                                                                                        {"", "EM"},
                                                                                        {"Erika\nMuster", "EM"}}) {
        EXPECT_FALSE(DienstUebernehmen(t.umgebung, name, zeichen)) << name << "/" << zeichen;
        EXPECT_TRUE(t.umgebung.namenszeichen.empty());
    }
    // Has to stand before the valid handover, which creates the record.
    EXPECT_FALSE(t.Existiert("Aenderungsnachweis.dat"));
    // The escapes are ö and Ö in ISO 8859-1, so umlauts pass as letters in the initials too.
    EXPECT_TRUE(DienstUebernehmen(t.umgebung, "J\xf6rg \xd6sterle", "J\xd6"));
    NachweisStimmt(t.umgebung, "after the handover");
}

// A save over some days of an order replaces them: the rest stays, the days are changed, not taken out.
TEST(Verlauf, SaveOverSomeDaysNamesThemWithTheChange)
{
    TestOrdner t("15.12.2026 06:00");
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, zug4711("01.12.2026", "31.12.2026", "1205", false));
    // Departure changes on two days only, so the text adds them in brackets. Event 5 of the
    // fixture changed the whole period and is told without days.
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, zug4711("17.12.2026", "18.12.2026", "1215", false));
    const auto verlauf = VerlaufLesen(t.umgebung, "4711");
    ASSERT_TRUE(verlauf);
    ASSERT_EQ(verlauf->size(), 2u);
    EXPECT_EQ(verlauf->front().vorgang, "geändert");
    EXPECT_EQ(verlauf->front().aenderungen, std::vector<Utf8>{"Abfahrt: 12:05 → 12:15 (17.12.–18.12.)"});
}

// A mark taken out and one added in one save are each named with their day.
TEST(Verlauf, MarksAddedAndTakenOutAreNamed)
{
    TestOrdner t("15.12.2026 06:00");
    Einlegung e = zug4711("01.12.2026", "31.12.2026", "1205", false);
    e.Gefahren = "14.12.2026|15.12.2026|";
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, e);
    // Against the first save, the 14th stays and is not mentioned, the 16th is new and the 15th is
    // gone. Both are told although the save is passed as NichtGefahren alone.
    e.Gefahren = "14.12.2026|16.12.2026|";
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, e, Gefahrenquelle::Satz, Vorgang::NichtGefahren);
    const auto verlauf = VerlaufLesen(t.umgebung, "4711");
    ASSERT_TRUE(verlauf);
    ASSERT_EQ(verlauf->size(), 2u);
    EXPECT_EQ(verlauf->front().aenderungen,
              (std::vector<Utf8>{"als gefahren markiert am 16.12.", "als nicht gefahren markiert am 15.12."}));
}

// A record longer than the pieces it is read in, its first event longer than one: the history read from the folder is
// the one told from the whole record's bytes, an event whose text was changed left out of both.
TEST(Verlauf, ReadInPiecesTellsWhatTheWholeRecordTells)
{
    TestOrdner t("15.12.2026 06:00");
    std::string nachweis;
    Sha256Wert kette{};
    Nachweiseintrag beginn;
    beginn.nr = 1;
    beginn.zeit = "01.12.2026 06:00:00";
    beginn.vorgang = VorgangText(Vorgang::Beginn);
    beginn.datei = NachweisdateiEintraege;
    for (int i = 0; i < 12000; ++i)
        beginn.hinzugefuegt.push_back(EinlegungZeile(R(std::to_string(10000 + i), "01.12.2026", "31.12.2026",
                                                       "Bauarbeiten im Abschnitt " + std::to_string(i))));
    beginn.hinzugefuegt.push_back(EinlegungZeile(R("4711", "01.12.2026", "31.12.2026", "0")));
    // Takes the chain value so far and leaves the next one in the same variable, so events have to
    // be sealed in ascending order.
    nachweis += EintragVersiegeln(beginn, kette, &kette);
    for (std::uint64_t nr = 2; nr <= 6000; ++nr) {
        Nachweiseintrag e;
        e.nr = nr;
        e.zeit = "02.12.2026 06:00:00";
        e.vorgang = VorgangText(Vorgang::Geaendert);
        e.datei = NachweisdateiEintraege;
        // Every event changes 4711, every third another order too.
        for (const std::string& zug : {std::string("4711"), std::to_string(10000 + nr)})
            if (zug == "4711" || nr % 3 == 0) {
                // The remark is the event's number: event 3000 takes out "2999" and enters "3000".
                // That makes a single event's text easy to find below.
                e.entfernt.push_back(EinlegungZeile(R(zug, "01.12.2026", "31.12.2026", std::to_string(nr - 1))));
                e.hinzugefuegt.push_back(EinlegungZeile(R(zug, "01.12.2026", "31.12.2026", std::to_string(nr))));
            }
        nachweis += EintragVersiegeln(e, kette, &kette);
    }
    // Guards the point of the test: a record of 3 MiB or less might no longer span several pieces.
    ASSERT_GT(nachweis.size(), 3u << 20);
    // Event 3000's text changed: its seal no longer holds.
    const std::size_t geaendert = nachweis.find("#2999#", nachweis.find("\r\nEintrag 3000\r\n"));
    nachweis[geaendert + 1] = '8';
    ASSERT_TRUE(DateiErsetzen(NachweisPfad(t.umgebung), nachweis));
    const auto gelesen = VerlaufLesen(t.umgebung, "4711");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(kurz(*gelesen), kurz(Verlauf(nachweis, "4711")));
    // All 6000 events touch 4711, the first through the line with remark "0"; without event 3000
    // there are 5999 rows.
    ASSERT_EQ(gelesen->size(), 6000u - 1u);
    EXPECT_EQ(gelesen->front().eintrag, 6000u);
    EXPECT_EQ(gelesen->back().eintrag, 1u);
    // The count alone would not show which event was left out.
    EXPECT_TRUE(std::none_of(gelesen->begin(), gelesen->end(), [](const Verlaufszeile& z) { return z.eintrag == 3000; }));
}

} // namespace
