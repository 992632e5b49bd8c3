/*
 * Checks what the entry form does when a train number is typed, the on-demand box is clicked, or
 * an entry is saved or deleted. Templates lie in Bedarfszug.dat and entries in Tagesweiser.dat;
 * the form looks up both for the typed number and the period. A test sets the fields of a fake
 * view, calls the form's handler as the window would, and reads caption, labels, status line,
 * sounds and fields back from that view. Fields must be set before the handler is called, because
 * the handlers take their values from the view.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "common/Latin1.h"
#include "form/FakeOberflaeche.h"
#include "ondemand/Zugnummernpruefung.h"
#include "store/Einlegung.h"

namespace {

// Friday 8 May 2026, 09:00.
constexpr const char* jetzt = "08.05.2026 09:00";

const char* const keinVerkehrstag = "Laut Fahrplan in gewählten Zeitraum kein Verkehrstag!";
const char* const eingelegt = "Zug im Zeitraum bereits eingelegt";
const char* const anlegenHinweis =
    "Bedarfszug noch nicht in Datenbank! Beim ersten Speichern wird Zug angelegt, bitte Datumsbereich für "
    "Fahrplanspanne einstellen! Erst beim zweiten Speichern wird Zug eingelegt, Datum für Einlegung einstellen!!";

// The form over a test folder with the real train-number check and day selection.
struct Pruefumgebung : Formularumgebung<Zugnummernpruefung> {
    // The argument is the fake clock's time. It matters wherever the form works with today, as for
    // the start of a timetable span.
    explicit Pruefumgebung(const char* uhrzeit = jetzt) : Formularumgebung(uhrzeit) {}
    // A keystroke in "Zugnummer:": the text changed and the window passes the change on.
    void Tippen(const std::string& zugnummer)
    {
        // The handler gets no argument and reads the number from the form, so the field has to be
        // set first.
        ansicht.werte.Zugnummer = zugnummer;
        formular.ZugnummerGeaendert();
    }
    void Zeitraum(const char* am, const char* bis)
    {
        // Sets the two fields without calling their change handlers, so nothing is looked up until
        // the next Tippen or click.
        ansicht.werte.Am = Tag(am);
        ansicht.werte.Bis = Tag(bis);
    }
};

// Template 815: the whole year 2026, Monday to Friday.
Einlegung vorlage815()
{
    Einlegung e;
    e.Zugnummer = "815";
    e.Am = Tag("01.01.2026");
    e.Bis = Tag("31.12.2026");
    // Saturday and Sunday stay unset, which the tests use to get a period without a running day.
    e.Montag = e.Dienstag = e.Mittwoch = e.Donnerstag = e.Freitag = true;
    e.Bedarfszug = true;
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    e.Ankunft = "10:15";
    e.Abfahrt = "10:20";
    e.Bemerkungen = "nur bei Bedarf";
    return e;
}

// Entry 815 from Sunday 10 to Saturday 16 May, every day, run on the first two.
Einlegung eintrag815()
{
    // Differs from the template in Von, arrival and running days and has no departure, so a test
    // can tell from the form which of the two records filled it.
    Einlegung e;
    e.Zugnummer = "815";
    e.Am = Tag("10.05.2026");
    e.Bis = Tag("16.05.2026");
    for (int w = 0; w < 7; ++w)
        e.VerkehrstagFlag(w) = true;
    e.Von = "Cedorf";
    e.Nach = "Bedorf";
    e.Ankunft = "11:00";
    // Days on which the train has run, each closed by "|", the last one too.
    e.Gefahren = "10.05.2026|11.05.2026|";
    return e;
}

std::string datei(std::initializer_list<Einlegung> saetze)
{
    std::string text;
    // One record per line with CR LF, as the program's own files have it. An empty list gives an
    // empty text.
    for (const Einlegung& e : saetze)
        text += EinlegungZeile(e) + "\r\n";
    return text;
}

std::vector<Einlegung> datensaetze(const TestOrdner& ordner, const std::string& name)
{
    std::istringstream ein(ordner.Lesen(name));
    std::vector<Einlegung> saetze;
    // A record without a train number is the sign for the end of the input, so reading stops
    // there. A stored record with an empty number would hide those after it.
    for (Einlegung e = EinlegungLesen(ein); !e.Zugnummer.empty(); e = EinlegungLesen(ein))
        saetze.push_back(e);
    return saetze;
}

TEST(ZugnummerPruefen, ATemplateCoveringThePeriodFillsTheFormAndWarnsWithoutARunningDay)
{
    struct Fall {
        const char* name;
        const char* am;
        const char* bis;
        // Whether the template covers the whole period. It decides between filling the form and
        // leaving it as typed.
        bool gefunden;
        const char* status;
    };
    // 9 May 2026 is a Saturday, and the template runs Monday to Friday. Alone, that day has no
    // running day and brings the warning; with Monday the 11th in the period, one running day is
    // enough for silence. In the last case 01.01.2027 lies one day past the template's end, and a
    // template covering only part of the period does not count.
    const Fall faelle[] = {
        {"Saturday", "09.05.2026", "09.05.2026", true, keinVerkehrstag},
        {"Monday", "11.05.2026", "11.05.2026", true, ""},
        {"Saturday to Monday", "09.05.2026", "11.05.2026", true, ""},
        // The box stays ticked: a template for this period is yet to be made.
        {"one day beyond the span", "31.12.2026", "01.01.2027", false, anlegenHinweis},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Pruefumgebung u;
        u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage815()}));
        Formularwerte& w = u.ansicht.werte;
        u.Zeitraum(f.am, f.bis);
        // A value the template does not contain, so the test can tell a filled form from an
        // untouched one.
        w.Von = "Xdorf";
        w.Bedarfszug = true;
        u.Tippen("815");

        EXPECT_EQ(w.Am, Tag(f.am));
        EXPECT_EQ(w.Bis, Tag(f.bis));
        // Finding the template clears the box, because the next save is to insert the train and
        // not to make a template.
        EXPECT_EQ(w.Bedarfszug, !f.gefunden);
        EXPECT_EQ(u.ansicht.statuszeile, f.status);
        // A sound accompanies a status text and nothing else: an empty text means no sound.
        EXPECT_EQ(u.ansicht.warntoene, *f.status ? 1 : 0);
        // Finding only a template leaves the day list alone.
        EXPECT_EQ(u.ansicht.aufbauten, 0);
        if (f.gefunden) {
            EXPECT_EQ(w.Von, "Adorf");
            EXPECT_EQ(w.Abfahrt, "10:20");
            EXPECT_EQ(w.Bemerkungen, "nur bei Bedarf");
            // One character per weekday from Monday on, with "-" for a day without service.
            EXPECT_EQ(Verkehrstage(w), "MDMDF--");
            EXPECT_TRUE(u.formular.Satz().Gefunden);
            EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
            // The labels show the span of the record that was found, while the fields keep the
            // period the user chose.
            EXPECT_EQ(u.ansicht.labelAm, "(01.01.2026)");
            EXPECT_EQ(u.ansicht.labelBis, "(31.12.2026)");
        } else {
            EXPECT_EQ(w.Von, "Xdorf"); // what was typed stays
            EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug anlegen");
            EXPECT_EQ(u.ansicht.labelAm, "");
            EXPECT_EQ(u.ansicht.labelBis, "");
        }
    }
}

TEST(ZugnummerPruefen, AnEntryOfThePeriodOverridesTheTemplateAndIsSelectedInTheList)
{
    struct Fall {
        const char* name;
        const char* tag;
        std::string status;
    };
    // The template is checked first and the entry after it. On Wednesday only the entry has
    // something to say; on Saturday the template has no running day, so its warning stands in
    // front and the entry's text follows directly.
    const Fall faelle[] = {
        {"Wednesday, a running day of the template", "13.05.2026", eingelegt},
        {"Saturday: both texts without a blank", "16.05.2026", std::string(keinVerkehrstag) + eingelegt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Pruefumgebung u("12.05.2026 09:00");
        u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage815()}));
        u.ordner.Schreiben("Tagesweiser.dat", datei({eintrag815()}));
        Formularwerte& w = u.ansicht.werte;
        u.Zeitraum(f.tag, f.tag);
        u.Tippen("815");

        EXPECT_EQ(w.Von, "Cedorf");
        EXPECT_EQ(w.Ankunft, "11:00");
        // The entry has no departure, so the template's 10:20 must not shine through: the entry
        // replaces the fields as a whole and is not mixed with the template.
        EXPECT_EQ(w.Abfahrt, "");
        EXPECT_EQ(Verkehrstage(w), "MDMDFSS");
        // The entry runs from 10 to 16 May, but the chosen single day stays in the fields.
        EXPECT_EQ(w.Am, Tag(f.tag));
        EXPECT_EQ(w.Bis, Tag(f.tag));
        // The run marks have no field in the form. They travel in the record behind it.
        EXPECT_EQ(u.formular.Satz().Gefahren, "10.05.2026|11.05.2026|");
        EXPECT_EQ(u.ansicht.statuszeile, f.status);
        EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
        EXPECT_EQ(u.ansicht.labelAm, "(10.05.2026)");
        EXPECT_EQ(u.ansicht.labelBis, "(16.05.2026)");
        // The list moved to the period's start (the preview is off, so its end too) and shows the train selected.
        EXPECT_EQ(u.tage.zustand.gewaehlterTag, Tag(f.tag));
        EXPECT_EQ(u.tage.Vorschauende(), Tag(f.tag));
        EXPECT_EQ(u.ansicht.aufbauten, 1);
        // The selection is optional, so it has to be there before the index is read from it.
        ASSERT_TRUE(u.ansicht.ausgewaehlt);
        const Listenzeile& zeile = u.tage.Zeilen().at(*u.ansicht.ausgewaehlt);
        EXPECT_EQ(zeile[SpalteVerkehrt], "815");
        EXPECT_TRUE(Enthaelt(zeile[SpalteDatum], f.tag));

        // One more digit: nothing matches; the run marks go, the form keeps what it shows.
        u.Tippen("8151");
        // The marks belong to the record that was found. Kept under another number, they would
        // describe the wrong train.
        EXPECT_EQ(u.formular.Satz().Gefahren, "");
        EXPECT_EQ(w.Von, "Cedorf");
        EXPECT_EQ(u.ansicht.statuszeile, "");
        EXPECT_EQ(u.ansicht.beschriftung, "Speichern");
        EXPECT_EQ(u.ansicht.labelAm, "");
    }
}

TEST(ZugnummerPruefen, TheHourOfTheFormDoesNotCount)
{
    // Template 815 ends on 31.12.2026, entry 815 on 16.05.2026: both cover their last day at any hour.
    for (const char* uhrzeit : {" 09:00", " 23:59"}) {
        SCOPED_TRACE(uhrzeit);
        Pruefumgebung u;
        u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage815()}));
        u.ordner.Schreiben("Tagesweiser.dat", datei({eintrag815()}));
        Formularwerte& w = u.ansicht.werte;
        // With its hour, this time lies after midnight of the template's last day. A comparison of
        // full times would put the period outside the span, so only the days may count.
        w.Am = w.Bis = COleDateTime::Parse(std::string("31.12.2026") + uhrzeit);
        u.Tippen("815");
        EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
        EXPECT_EQ(u.ansicht.labelBis, "(31.12.2026)");

        w.Am = COleDateTime::Parse(std::string("14.05.2026") + uhrzeit);
        w.Bis = COleDateTime::Parse(std::string("16.05.2026") + uhrzeit);
        u.Tippen("815");
        EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
        // 14 and 15 May are Thursday and Friday, running days of the template, so the entry's text
        // stands alone.
        EXPECT_EQ(u.ansicht.statuszeile, eingelegt);
        EXPECT_EQ(u.ansicht.labelBis, "(16.05.2026)");
    }
}

TEST(ZugnummerPruefen, EveryKeystrokeLooksUpTheNumberTypedSoFar)
{
    Pruefumgebung u;
    u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage815()}));
    u.Zeitraum("11.05.2026", "11.05.2026");
    // Old label texts, so that the checks see them being cleared and not merely empty from the
    // start.
    u.ansicht.labelAm = u.ansicht.labelBis = "alt";
    // Both are beginnings of 815, and neither may find it: the number must match as a whole.
    for (const char* teil : {"8", "81"}) {
        u.Tippen(teil);
        EXPECT_EQ(u.ansicht.beschriftung, "Speichern") << teil;
        EXPECT_EQ(u.ansicht.labelAm, "") << teil;
        EXPECT_EQ(u.ansicht.labelBis, "") << teil;
        EXPECT_EQ(u.ansicht.werte.Von, "") << teil;
    }
    u.Tippen("815");
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
    EXPECT_EQ(u.ansicht.labelAm, "(01.01.2026)");
    EXPECT_EQ(u.ansicht.werte.Von, "Adorf");
}

TEST(BedarfszugAnkreuzen, WithoutTemplateThePeriodBecomesTheTimetableSpan)
{
    struct Fall {
        const char* name;
        const char* fahrplanende;
        const char* bis;
        const char* tage;
    };
    // Today is Friday 8 May 2026. With a timetable end in December the span runs from today to
    // that end and holds every weekday. With an end on 1 May, already past, the span shrinks to
    // today alone, and Friday is the only day ticked.
    const Fall faelle[] = {
        {"period ends 14 December", "14.12.2026", "14.12.2026", "MDMDFSS"},
        {"period end already past", "01.05.2026", "08.05.2026", "----F--"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Pruefumgebung u;
        u.ordner.umgebung.einstellungen.Fahrplanperiode = Tag(f.fahrplanende);
        Formularwerte& w = u.ansicht.werte;
        u.Zeitraum("10.05.2026", "10.05.2026");
        u.Tippen("4711");
        // Tippen may have rebuilt the list, so the count is taken here and only the click is
        // measured.
        const int aufbauten = u.ansicht.aufbauten;
        w.Bedarfszug = true;
        u.formular.BedarfszugGeklickt();

        // The span starts today, whatever period was chosen before.
        EXPECT_EQ(w.Am, Tag("08.05.2026"));
        EXPECT_EQ(w.Bis, Tag(f.bis));
        EXPECT_EQ(Verkehrstage(w), f.tage);
        EXPECT_TRUE(w.Bedarfszug);
        EXPECT_EQ(
            u.ansicht.statuszeile,
            "Bedarfszug noch nicht in Datenbank! Beim ersten Speichern wird Zug angelegt, bitte Datumsbereich für "
            "Fahrplanspanne einstellen! Erst beim zweiten Speichern wird Zug eingelegt, Datum für Einlegung "
            "einstellen!!");
        EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug anlegen");
        EXPECT_EQ(u.ansicht.aufbauten, aufbauten + 1);
    }
}

TEST(BedarfszugAnkreuzen, TheTwoSavesStoreTheTemplateAndThenInsertTheTrain)
{
    Pruefumgebung u;
    u.ordner.umgebung.einstellungen.Fahrplanperiode = Tag("14.12.2026");
    Formularwerte& w = u.ansicht.werte;
    u.Zeitraum("10.05.2026", "10.05.2026");
    u.Tippen("4711");
    w.Von = "Adorf";
    w.Nach = "Bedorf";
    // The box changes first and the handler follows, since the handler reads the new state from
    // the form.
    w.Bedarfszug = true;
    u.formular.BedarfszugGeklickt();

    // The first save writes the span as a template and no entry. It then brings back the period
    // from before the click, 10 May, and clears the box. That day lies inside the new template's
    // span, so the caption offers the insertion.
    u.formular.Speichern();
    const std::vector<Einlegung> vorlagen = datensaetze(u.ordner, "Bedarfszug.dat");
    ASSERT_EQ(vorlagen.size(), 1u);
    EXPECT_EQ(vorlagen[0].Zugnummer, "4711");
    EXPECT_EQ(vorlagen[0].Am, Tag("08.05.2026"));
    EXPECT_EQ(vorlagen[0].Bis, Tag("14.12.2026"));
    EXPECT_TRUE(datensaetze(u.ordner, "Tagesweiser.dat").empty());
    EXPECT_EQ(w.Am, Tag("10.05.2026"));
    EXPECT_EQ(w.Bis, Tag("10.05.2026"));
    EXPECT_FALSE(w.Bedarfszug);
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");

    // The second save, with the box now clear, writes the entry for 10 May only. The template
    // stays in its own file and is not written a second time.
    u.formular.Speichern();
    const std::vector<Einlegung> eintraege = datensaetze(u.ordner, "Tagesweiser.dat");
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].Zugnummer, "4711");
    EXPECT_EQ(eintraege[0].Am, Tag("10.05.2026"));
    EXPECT_EQ(eintraege[0].Bis, Tag("10.05.2026"));
    EXPECT_FALSE(eintraege[0].Bedarfszug);
    EXPECT_EQ(datensaetze(u.ordner, "Bedarfszug.dat").size(), 1u);
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");
}

TEST(BedarfszugAnkreuzen, NoCheckUnticksANewTrainSoTheFirstSaveStoresTheTemplate)
{
    Pruefumgebung u("15.12.2026 09:00");
    u.ordner.umgebung.einstellungen.Fahrplanperiode = Tag("11.12.2027");
    Formularwerte& w = u.ansicht.werte;
    u.Zeitraum("15.12.2026", "15.12.2026");
    u.Tippen("12345");
    w.Von = "Adorf";
    w.Nach = "Bedorf";
    w.Bedarfszug = true;
    u.formular.BedarfszugGeklickt();

    // Holds the form by reference, so each call sees the state left by the handler just before it.
    auto bleibtAngekreuzt = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_TRUE(w.Bedarfszug);
        EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug anlegen");
        EXPECT_EQ(u.ansicht.statuszeile, anlegenHinweis);
    };
    bleibtAngekreuzt("ticked");
    w.Bis = Tag("10.12.2027");
    u.formular.BisGeaendert();
    bleibtAngekreuzt("bis changed");
    // One digit less and then the full number again: two lookups that find nothing, and neither
    // may clear the box or the hint.
    u.Tippen("1234");
    u.Tippen("12345");
    bleibtAngekreuzt("train number typed");
    w.Am = Tag("16.12.2026");
    u.formular.AmGeaendert();
    bleibtAngekreuzt("am changed");
    // Enter in a field also runs the check, so it is covered like the edits before it.
    u.formular.Entertaste(Steuerelement::Bis);
    bleibtAngekreuzt("Enter in bis");
    // The instruction sounded once, not at every check.
    EXPECT_EQ(u.ansicht.warntoene, 1);

    u.formular.Speichern();
    const std::vector<Einlegung> vorlagen = datensaetze(u.ordner, "Bedarfszug.dat");
    ASSERT_EQ(vorlagen.size(), 1u);
    EXPECT_EQ(vorlagen[0].Zugnummer, "12345");
    // The template takes the span as edited after the click, from 16.12.2026 to 10.12.2027, and
    // not the one the click had proposed.
    EXPECT_EQ(vorlagen[0].Am, Tag("16.12.2026"));
    EXPECT_EQ(vorlagen[0].Bis, Tag("10.12.2027"));
    EXPECT_TRUE(datensaetze(u.ordner, "Tagesweiser.dat").empty());
    EXPECT_FALSE(w.Bedarfszug);
    // The kept period is back, and it lies before the template's span: the next save is a plain one.
    EXPECT_EQ(w.Am, Tag("15.12.2026"));
    EXPECT_EQ(u.ansicht.beschriftung, "Speichern");

    // Finding a template clears the box too.
    u.Zeitraum("17.12.2026", "18.12.2026");
    w.Bedarfszug = true;
    u.Tippen("12345");
    EXPECT_FALSE(w.Bedarfszug);
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
}

TEST(ZugnummerPruefen, AfterADeleteTheFormSaysWhatIsLeftForItsDays)
{
    Pruefumgebung u("15.12.2026 09:00");
    Einlegung zug = eintrag815();
    // Three records prepare two deletes: a plain train without a template, and train 815 with both
    // an entry and a template. The days 22 and 23 December lie inside all of them.
    zug.Zugnummer = "47001";
    zug.Am = Tag("25.11.2026");
    zug.Bis = Tag("12.06.2027");
    Einlegung vorlage = vorlage815();
    vorlage.Am = Tag("01.01.2026");
    vorlage.Bis = Tag("31.12.2027");
    Einlegung bedarfszug = eintrag815();
    bedarfszug.Am = Tag("20.12.2026");
    bedarfszug.Bis = Tag("24.12.2026");
    u.ordner.Schreiben("Tagesweiser.dat", datei({zug, bedarfszug}));
    u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage}));
    Formularwerte& w = u.ansicht.werte;

    u.Zeitraum("22.12.2026", "23.12.2026");
    u.Tippen("47001");
    EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
    u.formular.Loeschen();
    // Only the chosen days are taken out, so 47001 leaves one part before and one after them; with
    // the entry of 815 that makes three records.
    ASSERT_EQ(datensaetze(u.ordner, "Tagesweiser.dat").size(), 3u); // 47001 split around the two days
    EXPECT_EQ(u.ansicht.beschriftung, "Speichern");
    EXPECT_EQ(u.ansicht.labelAm, "");
    EXPECT_EQ(u.ansicht.labelBis, "");
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gelöscht.");
    // The number stays in the form and is looked up again after the delete. Neither part of 47001
    // covers the two days now, so the caption falls back to a plain save.
    EXPECT_EQ(w.Zugnummer, "47001");

    // The inserted on-demand train goes; its template is what is left.
    u.Tippen("815");
    EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
    u.formular.Loeschen();
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
    EXPECT_EQ(u.ansicht.labelAm, "(01.01.2026)");
    EXPECT_EQ(u.ansicht.labelBis, "(31.12.2027)");
    // The lookup after the delete finds the template but must not wipe the message about the
    // delete. 22 and 23 December are Tuesday and Wednesday, so the template has no warning to add.
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gelöscht.");
    EXPECT_EQ(datensaetze(u.ordner, "Bedarfszug.dat").size(), 1u);
}

TEST(ZugnummerPruefen, AfterASaveTheCaptionSaysWhatTheNextPressDoes)
{
    Pruefumgebung u;
    u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage815()}));
    u.Zeitraum("11.05.2026", "12.05.2026");
    u.Tippen("815");
    ASSERT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");

    // Inserted: the next press changes that entry.
    u.formular.Speichern();
    ASSERT_EQ(datensaetze(u.ordner, "Tagesweiser.dat").size(), 1u);
    // Saving looks the number up again, and this time the fresh entry is found before the
    // template. A caption left unchanged would announce a second insertion.
    EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
    EXPECT_EQ(u.ansicht.labelAm, "(11.05.2026)");
    EXPECT_EQ(u.ansicht.labelBis, "(12.05.2026)");
    EXPECT_EQ(u.ansicht.statuszeile, "Eintrag gespeichert.");

    // A refused save keeps what the form shows, and the caption still tells the truth.
    u.ansicht.werte.Bemerkungen = "geändert";
    // Without a direction the save is refused, as the train is not marked as Betra either.
    u.ansicht.werte.Von.clear();
    u.formular.Speichern();
    EXPECT_EQ(u.ansicht.statuszeile, "Aus Richtung Eintragen oder als Betra kennzeichnen");
    // The refusal must not load the stored entry again, or the user's edit would be lost.
    EXPECT_EQ(u.ansicht.werte.Bemerkungen, "geändert");
    EXPECT_EQ(u.ansicht.beschriftung, "Einlegung ändern");
}

TEST(BedarfszugAnkreuzen, WithATemplateOrClearedThePeriodStays)
{
    Pruefumgebung u;
    u.ordner.Schreiben("Bedarfszug.dat", datei({vorlage815()}));
    Formularwerte& w = u.ansicht.werte;
    u.Zeitraum("11.05.2026", "12.05.2026");
    u.Tippen("815");
    // The template covers the period, so ticking the box has no new template to prepare: the span
    // is not proposed and the period stays.
    w.Bedarfszug = true;
    u.formular.BedarfszugGeklickt();
    EXPECT_EQ(u.ansicht.beschriftung, "Bedarfszug einlegen");
    EXPECT_EQ(u.ansicht.statuszeile, "");
    EXPECT_EQ(w.Am, Tag("11.05.2026"));
    EXPECT_EQ(w.Bis, Tag("12.05.2026"));

    // Cleared after the box had set the timetable span of a new train: span and days stay, the hint goes.
    u.Tippen("4711");
    w.Bedarfszug = true;
    u.formular.BedarfszugGeklickt();
    // Copies taken after the first click, to show that the second click changes neither field.
    const COleDateTime am = w.Am;
    const COleDateTime bis = w.Bis;
    // Clearing the box turns the hint and the caption back but does not restore the period from
    // before the click.
    w.Bedarfszug = false;
    u.formular.BedarfszugGeklickt();
    EXPECT_EQ(u.ansicht.beschriftung, "Speichern");
    EXPECT_EQ(u.ansicht.statuszeile, "");
    EXPECT_EQ(w.Am, am);
    EXPECT_EQ(w.Bis, bis);
}

} // namespace
