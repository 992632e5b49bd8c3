/*
 * Covers what DatenbankAktualisieren does to a register when the update goes through: cutting and
 * placing records, run marks, purging by age, the choice between order file and catalogue,
 * creating files and the written line form. Most tests are tables whose rows hold the register
 * before, the given record and the register expected afterwards. They write the file with Datei,
 * run the update in a fresh TestOrdner and read the result back through KurzZeilen. The last test
 * calls GleicherEintrag directly, the rule that decides which records an update may cut.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

// File names as they are without a Stellwerk; where a test sets one, it stands directly in front,
// as in "Eschenau Ef" + bedarfszuege.
const std::string einlegungen = "Tagesweiser.dat";
const std::string bedarfszuege = "Bedarfszug.dat";

// One update as a table row, shared by the next two tests: the records before, the given record,
// delete or save, and the lines expected afterwards in the order of the file.
struct Fall {
    const char* name;
    // In the first test an empty list means that no file is written at all, so that row also
    // covers creating the register.
    std::vector<Einlegung> vorher;
    Einlegung g;
    bool loeschen;
    // In the short form of Kurz, which leaves out the times. A row about Ankunft can therefore
    // only show its effect through which records were cut.
    std::vector<std::string> nachher;
};

// Today is 15.12.2026, so with the default retention of 34 days everything from 11.11.2026 on is kept.
TEST(DatenbankAktualisieren, PutsInCutsAndDropsRecordsOfTheSameEntry)
{
    // Not in date order on purpose: the remainders must pick their own days and keep the stored
    // sequence, without sorting.
    const std::string marken = "08.01.2027|02.01.2027|05.01.2027|09.01.2027|";
    // In the split, the old record 01. to 10. loses 04. to 06.: the first remainder ends the day
    // before the new start (03.), the second begins the day after the new end (07.). Of the marks
    // 08, 02, 05 and 09 the first gets 02, the second 08 and 09, while 05 goes with the days
    // replaced. The new record keeps its own mark 05 but loses 01, which lies outside its period.
    // Thus no day of an entry ends up in two records.
    const Fall faelle[] = {
        {"empty file", {}, R("4711", "04.01.2027", "06.01.2027", "neu"), false, {"4711 04.01.2027-06.01.2027 neu []"}},
        {"split around the new period, run marks follow their days",
         {R("4711", "01.01.2027", "10.01.2027", "alt", marken)},
         R("4711", "04.01.2027", "06.01.2027", "neu", "05.01.2027|01.01.2027|"),
         false,
         {"4711 01.01.2027-03.01.2027 alt [02.01.2027|]", "4711 04.01.2027-06.01.2027 neu [05.01.2027|]",
          "4711 07.01.2027-10.01.2027 alt [08.01.2027|09.01.2027|]"}},
        {"delete cuts the days out",
         {R("4711", "01.01.2027", "10.01.2027", "alt", marken)},
         R("4711", "04.01.2027", "06.01.2027", ""),
         true,
         {"4711 01.01.2027-03.01.2027 alt [02.01.2027|]", "4711 07.01.2027-10.01.2027 alt [08.01.2027|09.01.2027|]"}},
        {"same period replaces whatever the rest was",
         {R("4711", "04.01.2027", "06.01.2027", "alt", "", "0815")},
         R("4711", "04.01.2027", "06.01.2027", "neu", "", "0900"),
         false,
         {"4711 04.01.2027-06.01.2027 neu []"}},
        {"a time of day in the given period counts as the whole day",
         {R("4711", "04.01.2027", "10.01.2027", "alt")},
         R("4711", "04.01.2027 09:00", "10.01.2027", "neu", "10.01.2027|"),
         false,
         {"4711 04.01.2027-10.01.2027 neu [10.01.2027|]"}},
        {"a start later in the day still cuts the record ending that day",
         {R("4711", "01.01.2027", "04.01.2027", "alt")},
         R("4711", "04.01.2027 09:00", "05.01.2027 09:00", "neu"),
         false,
         {"4711 01.01.2027-03.01.2027 alt []", "4711 04.01.2027-05.01.2027 neu []"}},
        {"old record begins before and ends within",
         {R("4711", "01.01.2027", "05.01.2027", "alt", "05.01.2027|01.01.2027|")},
         R("4711", "04.01.2027", "08.01.2027", "neu"),
         false,
         {"4711 01.01.2027-03.01.2027 alt [01.01.2027|]", "4711 04.01.2027-08.01.2027 neu []"}},
        {"old record begins within and ends after",
         {R("4711", "05.01.2027", "10.01.2027", "alt", "07.01.2027|06.01.2027|")},
         R("4711", "01.01.2027", "06.01.2027", "neu"),
         false,
         {"4711 01.01.2027-06.01.2027 neu []", "4711 07.01.2027-10.01.2027 alt [07.01.2027|]"}},
        {"new record ends before the old one begins; untouched records keep their marks as they are",
         {R("4711", "10.01.2027", "12.01.2027", "alt", "12.01.2027|10.01.2027|")},
         R("4711", "01.01.2027", "03.01.2027", "neu"),
         false,
         {"4711 01.01.2027-03.01.2027 neu []", "4711 10.01.2027-12.01.2027 alt [12.01.2027|10.01.2027|]"}},
        {"placed before the first later-starting record",
         {R("100", "01.01.2027", "31.01.2027", "a"), R("200", "05.01.2027", "31.01.2027", "b")},
         R("300", "03.01.2027", "04.01.2027", "neu"),
         false,
         {"100 01.01.2027-31.01.2027 a []", "300 03.01.2027-04.01.2027 neu []", "200 05.01.2027-31.01.2027 b []"}},
        {"appended after records that end before it",
         {R("100", "01.01.2027", "02.01.2027", "a")},
         R("300", "05.01.2027", "06.01.2027", "neu"),
         false,
         {"100 01.01.2027-02.01.2027 a []", "300 05.01.2027-06.01.2027 neu []"}},
        {"an Ankunft in brackets is another entry",
         {R("4711", "01.01.2027", "10.01.2027", "alt", "", "(1200")},
         R("4711", "04.01.2027", "06.01.2027", "neu", "", "1200"),
         false,
         {"4711 01.01.2027-10.01.2027 alt []", "4711 04.01.2027-06.01.2027 neu []"}},
        {"the train number is compared exactly",
         {R("ICE 1", "01.01.2027", "10.01.2027", "alt")},
         R("ice 1", "01.01.2027", "10.01.2027", "neu"),
         false,
         {"ICE 1 01.01.2027-10.01.2027 alt []", "ice 1 01.01.2027-10.01.2027 neu []"}},
        {"delete of a whole year takes every record of the entry",
         {R("4711", "01.01.2027", "05.01.2027", "a"), R("815", "01.01.2027", "31.12.2027", "d"),
          R("4711", "10.03.2027", "12.03.2027", "b"), R("4711", "01.06.2027", "30.06.2027", "c", "", "(0800")},
         R("4711", "01.01.2027", "31.12.2027", ""),
         true,
         {"815 01.01.2027-31.12.2027 d []", "4711 01.06.2027-30.06.2027 c []"}},
        {"expired records go in every mode",
         {R("1", "01.11.2026", "10.11.2026", "weg"), R("2", "01.11.2026", "11.11.2026", "bleibt")},
         R("999", "01.01.2027", "01.01.2027", ""),
         true,
         {"2 01.11.2026-11.11.2026 bleibt []"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TestOrdner t;
        // The file is left out for an empty list rather than written empty, so the update meets a
        // folder without a register.
        if (!f.vorher.empty())
            t.Schreiben(einlegungen, Datei(f.vorher));
        // The result is the same for a delete that matches nothing: in the last row train 999 does
        // not occur, yet the register is rewritten because of the purge.
        EXPECT_EQ(
            DatenbankAktualisieren(t.umgebung, f.loeschen ? Aktualisierung::Loeschen : Aktualisierung::Schreiben, f.g),
            DatenbankErgebnis::EinlegungenGeschrieben);
        // KurzZeilen also reports lines without CR LF, so this comparison covers the line ends as
        // well.
        EXPECT_EQ(KurzZeilen(t.Lesen(einlegungen)), f.nachher);
        EXPECT_TRUE(t.meldungen.nachrichten.empty());
        // The temporary copy has to be gone once it has become the register.
        EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));
    }
}

// With Gefahrenquelle::Register the marks in the given record are ignored and those stored for the
// same entry are used, as far as they fall within the new period. Marks set in the register after
// the caller read its copy are thus not lost.
TEST(DatenbankAktualisieren, FromTheRegisterTheRecordGetsTheMarksItsEntryHoldsForItsDays)
{
    // In the second row the new record 02. to 07. takes 03 from a and 06 from b, while 01 and 09
    // stay with the remainders. It is written before train 815, and b only comes after that, so
    // b's marks must be known before writing starts. In the third row the given mark 05 lies
    // inside the period and is dropped all the same, because the register has no 4711.
    const Fall faelle[] = {
        {"the given marks give way to those of the record replaced",
         {R("4711", "01.01.2027", "10.01.2027", "alt", "05.01.2027|02.01.2027|")},
         R("4711", "05.01.2027", "05.01.2027", "neu", "04.01.2027|"),
         false,
         {"4711 01.01.2027-04.01.2027 alt [02.01.2027|]", "4711 05.01.2027-05.01.2027 neu [05.01.2027|]",
          "4711 06.01.2027-10.01.2027 alt []"}},
        {"a wider period gathers the marks of every record of the entry it covers, read before any is written",
         {R("4711", "01.01.2027", "03.01.2027", "a", "01.01.2027|03.01.2027|"),
          R("815", "04.01.2027", "31.01.2027", "x", "04.01.2027|"),
          R("4711", "06.01.2027", "10.01.2027", "b", "06.01.2027|09.01.2027|")},
         R("4711", "02.01.2027", "07.01.2027", "neu"),
         false,
         {"4711 01.01.2027-01.01.2027 a [01.01.2027|]", "4711 02.01.2027-07.01.2027 neu [03.01.2027|06.01.2027|]",
          "815 04.01.2027-31.01.2027 x [04.01.2027|]", "4711 08.01.2027-10.01.2027 b [09.01.2027|]"}},
        {"a new order has none",
         {R("815", "01.01.2027", "10.01.2027", "x", "05.01.2027|")},
         R("4711", "05.01.2027", "05.01.2027", "neu", "05.01.2027|"),
         false,
         {"815 01.01.2027-10.01.2027 x [05.01.2027|]", "4711 05.01.2027-05.01.2027 neu []"}},
        {"another entry of the number lends none",
         {R("4711", "01.01.2027", "10.01.2027", "alt", "05.01.2027|", "(1200")},
         R("4711", "05.01.2027", "05.01.2027", "neu", "", "1200"),
         false,
         {"4711 01.01.2027-10.01.2027 alt [05.01.2027|]", "4711 05.01.2027-05.01.2027 neu []"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TestOrdner t;
        t.Schreiben(einlegungen, Datei(f.vorher));
        // The fourth argument is the difference to the test above; without it the marks of the
        // given record count.
        EXPECT_EQ(DatenbankAktualisieren(t.umgebung, f.loeschen ? Aktualisierung::Loeschen : Aktualisierung::Schreiben,
                                         f.g, Gefahrenquelle::Register),
                  DatenbankErgebnis::EinlegungenGeschrieben);
        EXPECT_EQ(KurzZeilen(t.Lesen(einlegungen)), f.nachher);
    }
}

// The limit is today minus the retention in whole days, and a record ending on that very day still
// stays. The time of day must play no part.
TEST(DatenbankAktualisieren, KeepsRecordsEndingOnOrAfterTheRetentionLimit)
{
    // One row: the clock, the retention in days, the last day of the old record and whether it
    // survives.
    struct Grenze {
        const char* jetzt;
        int aufbewahrung;
        const char* bis;
        bool bleibt;
    };
    // 34 days back from 10.03.2021: 10 days lead to 28.02., another 24 to 04.02. With 33 days the
    // limit is 05.02., so a record ending on 04.02. is purged.
    const Grenze faelle[] = {
        {"10.03.2021 00:00", 34, "04.02.2021", true},
        {"10.03.2021 23:59", 34, "04.02.2021", true},
        {"10.03.2021 23:59", 34, "03.02.2021", false},
        {"10.03.2021 08:00", 33, "05.02.2021", true},
        {"10.03.2021 08:00", 33, "04.02.2021", false},
        // a retention reaching before the first representable day keeps everything
        {"10.03.2021 08:00", 2000000000, "01.01.0100", true},
    };
    for (const Grenze& f : faelle) {
        SCOPED_TRACE(std::string(f.jetzt) + " " + f.bis);
        TestOrdner t(f.jetzt);
        t.umgebung.einstellungen.Aufbewahrung = f.aufbewahrung;
        // The old record starts on 01.01.0100, so its period is valid for every end day in the
        // table, even for the one ending on that same day.
        t.Schreiben(einlegungen, Datei({R("1", "01.01.0100", f.bis, "alt")}));
        // Another train and a day after every clock in the table: the new order neither cuts the
        // old one nor expires itself.
        EXPECT_EQ(
            DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("2", "01.04.2021", "01.04.2021", "neu")),
            DatenbankErgebnis::EinlegungenGeschrieben);
        // Two lines mean that the old record was kept beside the new one, one line that it was
        // purged.
        EXPECT_EQ(KurzZeilen(t.Lesen(einlegungen)).size(), f.bleibt ? 2u : 1u);
    }
}

// Bedarfszug alone sends a record to the catalogue as a template. With Gefunden set as well it is
// an order for certain days and goes to the order file.
TEST(DatenbankAktualisieren, OnDemandTrainGoesToTheCatalogueUnlessFoundThere)
{
    TestOrdner t;
    t.umgebung.einstellungen.Stellwerk = "Eschenau Ef";
    Einlegung vorlage = R("815", "01.01.2027", "31.03.2027", "neu", "05.01.2027|");
    vorlage.Bedarfszug = true;

    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, vorlage),
              DatenbankErgebnis::BedarfszuegeGeschrieben);
    EXPECT_EQ(KurzZeilen(t.Lesen("Eschenau Ef" + bedarfszuege)),
              std::vector<std::string>{"815 01.01.2027-31.03.2027 neu []"}); // no run marks in the catalogue
    // The file holds a single line, so its whole content can be read as one; the line end comes
    // after the flag fields and does not touch them.
    EXPECT_TRUE(EinlegungAusZeile(t.Lesen("Eschenau Ef" + bedarfszuege)).Bedarfszug);
    // Saving a template must not even create the order file.
    EXPECT_FALSE(t.Existiert("Eschenau Ef" + einlegungen));

    // The same train as the template, but two days only and with a run mark, which the order file
    // keeps.
    Einlegung einlegung = R("815", "04.01.2027", "05.01.2027", "eingelegt", "05.01.2027|");
    einlegung.Bedarfszug = true;
    einlegung.Gefunden = true;
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, einlegung),
              DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(KurzZeilen(t.Lesen("Eschenau Ef" + einlegungen)),
              std::vector<std::string>{"815 04.01.2027-05.01.2027 eingelegt [05.01.2027|]"});
    // The order must not cut its template: the catalogue still has its one record.
    EXPECT_EQ(KurzZeilen(t.Lesen("Eschenau Ef" + bedarfszuege)).size(), 1u);
    for (const char* temp : {"Bedarfszug.tmp", "Tagesweiser.tmp", "Eschenau EfBedarfszug.tmp"})
        EXPECT_FALSE(t.Existiert(temp)) << temp;
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

// In the order file "(1200" and "1200" would be two entries side by side. The catalogue looks at
// the train number alone, so here the new template cuts the old one.
TEST(DatenbankAktualisieren, InTheCatalogueTheTrainNumberAloneMakesTheSameEntry)
{
    TestOrdner t;
    Einlegung alt = R("815", "01.01.2027", "31.03.2027", "alt", "05.01.2027|", "(1200");
    alt.Bedarfszug = true;
    t.Schreiben(bedarfszuege, Datei({alt}));
    Einlegung neu = R("815", "01.01.2027", "31.01.2027", "neu", "", "1200");
    neu.Bedarfszug = true;
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, neu),
              DatenbankErgebnis::BedarfszuegeGeschrieben);
    // The overlapped template hands its marks to the new record; the rest keeps only marks of its own days.
    EXPECT_EQ(
        KurzZeilen(t.Lesen(bedarfszuege)),
        (std::vector<std::string>{"815 01.01.2027-31.01.2027 neu [05.01.2027|]", "815 01.02.2027-31.03.2027 alt []"}));

    // Removes January only. The remainder starting on 01.02. lies outside the given period and
    // stays as it is.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, neu),
              DatenbankErgebnis::BedarfszuegeGeschrieben);
    EXPECT_EQ(KurzZeilen(t.Lesen(bedarfszuege)), std::vector<std::string>{"815 01.02.2027-31.03.2027 alt []"});
}

// A register that does not exist is no error: the update creates it, notes that in the log and
// carries on. The clock is set by the test so that the time stamp can be checked too.
TEST(DatenbankAktualisieren, MissingDataFileIsCreatedAndLogged)
{
    TestOrdner t("05.03.2021 14:07");
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("1", "05.03.2021", "05.03.2021", "")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    // Appending an empty name gives the path its closing separator, in the form of the platform,
    // so file names can be added as plain text.
    const std::string ordner = PfadText(t.Ordner() / "");
    EXPECT_EQ(LogTexte(t, "Adorf Af.log"),
              (std::vector<std::string>{"Logfile angelegt", ordner + "Adorf AfTagesweiser.dat angelegt"}));

    Einlegung b = R("2", "05.03.2021", "05.03.2021", "");
    b.Bedarfszug = true;
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, b),
              DatenbankErgebnis::BedarfszuegeGeschrieben);
    // The log grows across the updates. Creating the catalogue adds two equal lines, creating the
    // order file one, and the list fixes both.
    EXPECT_EQ(LogTexte(t, "Adorf Af.log"),
              (std::vector<std::string>{"Logfile angelegt", ordner + "Adorf AfTagesweiser.dat angelegt",
                                        ordner + "Adorf AfBedarfszug.dat angelegt",
                                        ordner + "Adorf AfBedarfszug.dat angelegt"}));
    // LogTexte cuts off the first 17 characters, "dd.mm.yyyy hh:mm " with its final space, so the
    // stamp is checked here on the raw file.
    EXPECT_EQ(t.Lesen("Adorf Af.log").substr(0, 17), "05.03.2021 14:07 ");

    // An existing file is no event.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("3", "05.03.2021", "05.03.2021", "")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(LogTexte(t, "Adorf Af.log").size(), 4u);
}

// Records the update does not change are written as the record writer writes them, whatever form their line had;
// a line cut short (fewer than 27 fields) stays as it stands.
TEST(DatenbankAktualisieren, UntouchedRecordsAreWrittenInTheWritersForm)
{
    // 23 separators; with the two in front and the "#" added behind, a line has 26 and therefore
    // the 27 fields of a whole line.
    const std::string rest = std::string(23, '#');
    // The dates of 105 to 108 spoil the start day only: a word, nothing, a five-digit year and day
    // 0. Such a record is still rewritten; it takes an unreadable end day for the line to be left
    // alone.
    const std::vector<std::string> zeilen = {
        EinlegungZeile(R("100", "01.01.2027", "31.01.2027", "kanonisch", "01.01.2027|")),
        "101#4.1.2027#31.01.2027" + rest + "#", // one-digit day and month
        "102#04.01.2027 13:45#31.01.2027" + rest + "#",
        "103#04.01.2027#31.01.2027######x###Montag###X#######x#auSend####m", // odd flag words
        "104#04.01.2027#31.01.2027#######Auslegung#Bedarfszug#Betra#Montag#Dienstag#Mittwoch#Donnerstag#Freitag#"
        "Samstag#Sonntag####Richtungswechsel#auSend###01.01.2027|#x#y", // every flag, 30 fields
        "105#Invalid DateTime#31.01.2027" + rest + "#",
        "106##31.01.2027" + rest + "#",
        "107#01.01.10000#31.01.2027" + rest + "#",
        "108#00.01.2027#31.01.2027" + rest + "#",
    };
    std::string datei, erwartet;
    for (const std::string& z : zeilen) {
        datei += z + "\n";
        // The expected line comes from the same reader and writer the update relies on. The test
        // therefore fixes that untouched records pass through both, not what the form looks like.
        // The input ends in a bare LF, the output in CR LF.
        erwartet += EinlegungZeile(EinlegungAusZeile(z)) + "\r\n";
    }
    TestOrdner t;
    t.Schreiben(einlegungen, datei);
    // Train 999 occurs nowhere and every end day lies in 2027, so nothing is cut or purged and the
    // sequence stays the same.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, R("999", "01.01.2027", "31.12.2027", "")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(t.Lesen(einlegungen), erwartet);

    // The same on random lines built from pieces of both forms.
    std::mt19937 zufall(815);
    // Start days: four that can be read, two of them with an unusual form or a time, and two that
    // cannot.
    const std::vector<std::string> daten = {"01.01.2027",       "1.1.2027",         "31.12.2027",
                                            "31.12.2027 23:59", "Invalid DateTime", ""};
    // Flag words that belong to some field, a foreign "x", and "AuSend", which differs from
    // "auSend" only in its capital.
    const std::vector<std::string> flags = {"", "Montag", "x", "Betra", "Auslegung", "auSend", "AuSend"};
    auto wahl = [&](const std::vector<std::string>& v) { return v[zufall() % v.size()]; };
    datei.clear();
    erwartet.clear();
    // The loop number becomes the train number, 0 to 499, so no two lines belong to the same
    // entry.
    for (int i = 0; i < 500; ++i) {
        std::string z =
            std::to_string(i) + "#" + wahl(daten) + "#" + wahl({"31.12.2027", "31.12.27", "31.12.2027 0:00"});
        // Most lines whole (27 fields, or more that end up in the run marks), the others cut short.
        const int felder = static_cast<int>(zufall() % 4 ? 27 + zufall() % 3 : 2 + zufall() % 25);
        // Starts at 3 because number, start and end are already there; a drawn count of 2 thus
        // still gives three fields, which is short as well. Counted from 0, fields 9 to 18 are
        // Auslegung, Bedarfszug, Betra and the weekdays, 22 is Richtungswechsel and 23 auSend, as
        // in record 104 above. The others get "t" or stay empty.
        for (int f = 3; f < felder; ++f)
            z += "#" + ((f >= 9 && f <= 18) || f == 22 || f == 23 ? wahl(flags) : std::string(zufall() % 2 ? "t" : ""));
        datei += z + "\r\n";
        // a line cut short or whose end date cannot be read is kept as it stands
        const bool unveraendert = felder < 27 || !EinlegungAusZeile(z).Bis.IstGueltig();
        // Only the text of a line is kept as it stands; its line end is CR LF in either case.
        erwartet += (unveraendert ? z : EinlegungZeile(EinlegungAusZeile(z))) + "\r\n";
    }
    t.Schreiben(einlegungen, datei);
    // "ohne" cannot equal any of the numeric trains, so this delete changes no record and only
    // rewrites the file.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, R("ohne", "01.01.2027", "31.12.2027", "")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    // Compared line by line, with the CR still part of each line. ASSERT stops at the first
    // difference, which would otherwise repeat for hundreds of lines.
    std::istringstream ist(t.Lesen(einlegungen)), soll(erwartet);
    std::string a, b;
    while (std::getline(soll, b)) {
        ASSERT_TRUE(std::getline(ist, a)) << b;
        ASSERT_EQ(a, b);
    }
    // After the last expected line the file must be at its end; a surplus line would be printed
    // here.
    EXPECT_FALSE(std::getline(ist, a)) << a;
}

// The third argument chooses the rule: false for the order file, where number and opening brackets
// of both times must agree, true for the catalogue, where the number is enough.
TEST(DatenbankAktualisieren, SameEntryComparesTrainNumberAndBracketsOfTheTimes)
{
    // Two records reduced to the fields that count, and the expected answer for each register. The
    // two flags hide the file names of the same spelling only inside the struct.
    struct Paar {
        const char* zugA;
        const char* ankunftA;
        const char* abfahrtA;
        const char* zugB;
        const char* ankunftB;
        const char* abfahrtB;
        bool einlegungen;
        bool bedarfszuege;
    };
    // Different times, or none, do not separate entries: 1200 and 0800 match, "(1200" and "(0800"
    // too. A bracket in front on one side only does, for Ankunft as for Abfahrt, while a closing
    // one after the time does not. The number is taken literally, so "4711 " with its blank is
    // another train in both registers.
    const Paar faelle[] = {
        {"4711", "1200", "1210", "4711", "0800", "", true, true},
        {"4711", "(1200", "1210", "4711", "(0800", "0900", true, true},
        {"4711", "(1200", "1210", "4711", "1200", "1210", false, true},
        {"4711", "1200", "(1210", "4711", "1200", "1210", false, true},
        {"4711", "", "", "4711 ", "", "", false, false},
        {"4711", "1200)", "", "4711", "1200", "", true, true},
    };
    for (const Paar& f : faelle) {
        // The remaining fields keep their defaults in both records and so cannot cause a
        // difference.
        Einlegung a, b;
        a.Zugnummer = f.zugA;
        a.Ankunft = f.ankunftA;
        a.Abfahrt = f.abfahrtA;
        b.Zugnummer = f.zugB;
        b.Ankunft = f.ankunftB;
        b.Abfahrt = f.abfahrtB;
        EXPECT_EQ(GleicherEintrag(a, b, false), f.einlegungen) << f.ankunftA << " " << f.abfahrtA;
        EXPECT_EQ(GleicherEintrag(a, b, true), f.bedarfszuege) << f.ankunftA << " " << f.abfahrtA;
    }
}

} // namespace
