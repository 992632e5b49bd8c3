/*
 * Drives DatenbankAktualisieren into cases where an update must be refused, or must leave damaged
 * data alone: files that cannot be created or read, a full disk, fields the line format cannot
 * hold, broken periods and damaged lines. A test sets up its own program folder through
 * TestOrdner, runs the update there and compares the result code, the bytes of the data file, the
 * collected messages and often the log. New content goes to a .tmp copy first, so a failure there
 * must leave the register as it was. Expected texts are Latin-1, through L1 or as direct bytes,
 * because they are compared byte for byte.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Nachweispruefung.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

// Tail shared by the messages about files that cannot be created or saved. It ends just before the
// support contact, which the tests append from the settings of their own environment.
const std::string hinweis = L1("\nStellen sie sicher, dass das Programm auf einem beschreibbaren Medium ausgeführt "
                               "wird,\nund auf diesem ausreichend Speicherplatz frei ist.\nSollte das Problem weiter "
                               "bestehen wenden Sie sich an ");

// Takes the order by value, so the caller's record keeps its flag. With Bedarfszug set and
// Gefunden left alone, the update goes to the catalogue (Bedarfszug.dat) instead of the order
// file.
Einlegung bedarfszug(Einlegung e)
{
    // Marks the copy only; the loops below pass either this or the plain record and so run one
    // case against both registers.
    e.Bedarfszug = true;
    return e;
}

// A register that does not exist yet is normally created by the update. Here its name is taken by
// a link that leads nowhere, so reading and creating both fail, and the user must get exactly one
// message.
TEST(DatenbankFehler, DataFileThatCannotBeCreated)
{
    TW_NUR_UNTER_LINUX("the name that cannot be created is a dangling symbolic link; Windows makes those for "
                       "administrators only");
    // Both registers are tried, each in a folder of its own, so that messages and log start empty
    // in every round.
    for (const bool bedarf : {false, true}) {
        TestOrdner t;
        t.umgebung.einstellungen.Stellwerk = "Adorf";
        t.umgebung.einstellungen.Supportkontakt = "hilfe@example.org";
        const std::string name = bedarf ? "AdorfBedarfszug.dat" : "AdorfTagesweiser.dat";
        // A link into a missing folder: the file cannot be read and nothing can be created under its name.
        std::filesystem::create_symlink(t.Ordner() / "fehlt" / "x.dat", t.Ordner() / name);
        // The order itself is valid: one day, a train number, no separator in a field. Only the
        // file can be the reason for the refusal.
        Einlegung g = R("1", "01.01.2027", "01.01.2027", "");
        EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, bedarf ? bedarfszug(g) : g),
                  DatenbankErgebnis::NichtsGeaendert);

        // ASSERT, not EXPECT: the next line takes element 0, which would not exist if no message
        // came.
        ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
        const auto& m = t.meldungen.nachrichten[0];
        EXPECT_EQ(m.text, L1(bedarf ? "Die Datenbank für Bedarfszüge konnte nicht angelegt werden!"
                                    : "Die Datenbank für Einlegungen konnte nicht angelegt werden!") +
                              hinweis + "hilfe@example.org");
        EXPECT_EQ(m.titel, "Fehler");
        EXPECT_TRUE(m.ohneBesitzer);

        // The expected log depends on the register: the order file leaves one line after "Logfile
        // angelegt", the catalogue leaves three, the last with an error code. The log takes the
        // Stellwerk as its name, hence "Adorf.log".
        const std::string pfad = PfadText(t.Ordner() / name);
        const std::vector<std::string> log =
            bedarf ? std::vector<std::string>{"Logfile angelegt", pfad + " angelegt",
                                              pfad + " konnte nicht angelegt werden", pfad + " Fehlercode: 0"}
                   : std::vector<std::string>{"Logfile angelegt", pfad + " angelegt"};
        EXPECT_EQ(LogTexte(t, "Adorf.log"), log);
        EXPECT_FALSE(t.Existiert("Tagesweiser.tmp") || t.Existiert("Bedarfszug.tmp"));
    }
}

// The new content is written under the .tmp name, so blocking that name stops the save before the
// register is replaced. The old file must then still be there unchanged.
TEST(DatenbankFehler, TemporaryFileThatCannotBeCreatedLeavesTheDataFile)
{
    for (const bool bedarf : {false, true}) {
        TestOrdner t;
        const std::string daten = bedarf ? "Bedarfszug.dat" : "Tagesweiser.dat";
        const std::string temp = bedarf ? "Bedarfszug.tmp" : "Tagesweiser.tmp";
        // The old record covers 01.01. to 31.01. and the new one 05.01. to 06.01. of the same
        // train. A save that went through would split the old record, so any write to the register
        // would show in the comparison.
        const std::string vorher = Datei({R("1", "01.01.2027", "31.01.2027", "alt")});
        t.Schreiben(daten, vorher);
        std::filesystem::create_directory(t.Ordner() / temp); // no file can be opened under that name
        Einlegung g = R("1", "05.01.2027", "06.01.2027", "neu");
        EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, bedarf ? bedarfszug(g) : g),
                  DatenbankErgebnis::NichtsGeaendert);

        // Compared as bytes and not in short form, so that even a mere rewriting of the same
        // records would be noticed.
        EXPECT_EQ(t.Lesen(daten), vorher);
        ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
        EXPECT_EQ(t.meldungen.nachrichten[0].text,
                  L1(bedarf ? "Die Datenbank für Bedarfszüge konnte nicht gespeichert werden!"
                            : "Die Datenbank für Einlegungen konnte nicht gespeichert werden!") +
                      hinweis + t.umgebung.einstellungen.Supportkontakt);
        EXPECT_EQ(t.meldungen.nachrichten[0].titel, "Fehler");
        EXPECT_TRUE(t.meldungen.nachrichten[0].ohneBesitzer);
        // No Stellwerk is set here, so the log's name is just ".log". A .tmp file that cannot be
        // opened is logged with code 0; the full disk test below expects the system's own code
        // instead.
        EXPECT_EQ(LogTexte(t, ".log"),
                  (std::vector<std::string>{"Logfile angelegt", PfadText(t.Ordner() / temp) + " Fehlercode: 0"}));
    }
}

// A register that is not there may be created, but one that exists and cannot be read must not be
// taken for an empty one, or the save would replace all orders with the single new one.
TEST(DatenbankFehler, AnExistingDataFileThatCannotBeReadIsNeverEmptied)
{
    TestOrdner t;
    // A folder under the register's name exists but cannot be read as a file. The file put inside
    // shows whether the folder was removed or replaced.
    std::filesystem::create_directory(t.Ordner() / "Tagesweiser.dat");
    t.Schreiben("Tagesweiser.dat/inhalt", "bleibt");
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("1", "01.01.2027", "01.01.2027", "")),
              DatenbankErgebnis::NichtsGeaendert);
    EXPECT_EQ(t.Lesen("Tagesweiser.dat/inhalt"), "bleibt");
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    // The message speaks of saving, not of creating, which tells this case from the one with the
    // dangling link.
    EXPECT_TRUE(BeginntMit(t.meldungen.nachrichten[0].text,
                           L1("Die Datenbank für Einlegungen konnte nicht gespeichert werden!")));
    EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));
}

// A "#" separates the fields of a line and a line break ends the record. Either one inside a field
// would shift the fields behind it or cut the record in two when it is read back, so the update
// has to refuse it.
TEST(DatenbankFehler, RecordsTheLineFormatCannotHoldAreRefusedAndNothingIsWritten)
{
    // One row: a captureless lambda, held as a plain function pointer, that spoils a single field,
    // and the beginning of the message that must name this field.
    struct Fall {
        void (*setzen)(Einlegung&);
        const char* meldung;
    };
    // The message beginnings are Latin-1 bytes and do not pass through L1. A hex escape takes in
    // every hex digit that follows it: in "L\xe4nge" the n ends it, but a letter from a to f there
    // would need the literal split. Gefahren is spoilt with a line break only, since a "#" is
    // accepted in it.
    const Fall faelle[] = {
        {[](Einlegung& e) { e.Bemerkungen = "Gleis 3 # gesperrt"; }, "Das Feld Bemerkungen"},
        {[](Einlegung& e) { e.Zugnummer = "47#11"; }, "Das Feld Zugnummer"},
        {[](Einlegung& e) { e.Laenge = "300#"; }, "Das Feld L\xe4nge"},
        {[](Einlegung& e) { e.Fahrzeug = "#"; }, "Das Feld Fz/Zuggattung"},
        {[](Einlegung& e) { e.Von = "Adorf\r\nBedorf"; }, "Das Feld von"},
        {[](Einlegung& e) { e.Via = "Ost\nkurve"; }, "Das Feld Via"},
        {[](Einlegung& e) { e.Gefahren = "01.01.2027|\n"; }, "Das Feld Gefahren"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        TestOrdner t;
        const std::string vorher = Datei({R("1", "01.01.2027", "31.01.2027", "alt")});
        t.Schreiben("Tagesweiser.dat", vorher);
        Einlegung g = R("2", "01.01.2027", "02.01.2027", "neu");
        // Apart from the spoilt field the record could be written, so the refusal can only come
        // from that field.
        f.setzen(g);
        EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, g), DatenbankErgebnis::NichtsGeaendert);
        EXPECT_EQ(t.Lesen("Tagesweiser.dat"), vorher);
        EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));
        ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
        const std::string& text = t.meldungen.nachrichten[0].text;
        EXPECT_TRUE(BeginntMit(text, f.meldung)) << text;
        EXPECT_TRUE(Enthaelt(text, L1("enthält ein Zeichen, das nicht gespeichert werden kann"))) << text;
        // Refused input carries the program name as its title, while failures of the file system
        // carry "Fehler".
        EXPECT_EQ(t.meldungen.nachrichten[0].titel, Programmname);
        // The refusal comes before any file work that logs something, so not even the log is
        // created.
        EXPECT_FALSE(t.Existiert(".log"));
    }
}

// The counterpart of the test before: a separator character is no ground for refusal where the
// field's text never reaches the file.
TEST(DatenbankFehler, OnlyWhatIsWrittenIsChecked)
{
    TestOrdner t;
    // A "#" in the run marks is the last field's own: the marks are rebuilt before writing anyway.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben,
                                     R("1", "01.01.2027", "02.01.2027", "", "01.01.2027|#")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    // Of "01.01.2027|#" only the day inside the period comes back; the piece after the bar is no
    // date and is dropped.
    EXPECT_EQ(KurzZeilen(t.Lesen("Tagesweiser.dat")),
              std::vector<std::string>{"1 01.01.2027-02.01.2027  [01.01.2027|]"});
    // Delete never writes the given record, so its other fields do not matter.
    Einlegung weg = R("1", "01.01.2027", "02.01.2027", "mit # Zeichen");
    // A delete finds its records by entry and period, so the "#" in the remark is neither written
    // nor compared.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, weg),
              DatenbankErgebnis::EinlegungenGeschrieben);
    // The only record is covered completely by the deleted period, so no remainder is left and the
    // register ends up empty.
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), "");
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

// An update needs a train number and a period whose two days can be read and do not run backwards.
// Without them it could neither find the entry nor cut its days, so it stops with a message.
TEST(DatenbankFehler, EmptyTrainNumbersAndBrokenPeriodsAreRefused)
{
    // One row: the given record, whether to delete or to save, and how the message must begin.
    struct Fall {
        Einlegung g;
        bool loeschen;
        const char* meldung;
    };
    // 31.02.2027 is no calendar day, so it counts as unreadable just like "kein Datum". The
    // reversed period stands here for both modes, because deleting with it must be refused too.
    const Fall faelle[] = {
        {R("", "01.01.2027", "02.01.2027", ""), false, "Zugnummer/Betra eingeben"},
        {R("1", "kein Datum", "02.01.2027", ""), false, "Der Zeitraum der Eintragung ist ung\xfcltig"},
        {R("1", "01.01.2027", "31.02.2027", ""), true, "Der Zeitraum der Eintragung ist ung\xfcltig"},
        {R("1", "03.01.2027", "02.01.2027", ""), false, "Der Zeitraum der Eintragung ist ung\xfcltig"},
        {R("1", "03.01.2027", "02.01.2027", ""), true, "Der Zeitraum der Eintragung ist ung\xfcltig"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Kurz(f.g));
        TestOrdner t;
        const std::string vorher = Datei({R("1", "01.01.2027", "31.01.2027", "alt")});
        t.Schreiben("Tagesweiser.dat", vorher);
        EXPECT_EQ(
            DatenbankAktualisieren(t.umgebung, f.loeschen ? Aktualisierung::Loeschen : Aktualisierung::Schreiben, f.g),
            DatenbankErgebnis::NichtsGeaendert);
        // The stored order of train 1 overlaps the days around the given ones, so an update that
        // went ahead in spite of the bad period could show up here.
        EXPECT_EQ(t.Lesen("Tagesweiser.dat"), vorher);
        ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
        EXPECT_TRUE(BeginntMit(t.meldungen.nachrichten[0].text, f.meldung)) << t.meldungen.nachrichten[0].text;
        EXPECT_EQ(t.meldungen.nachrichten[0].titel, Programmname);
    }

    // A start later on the same day as the end is one day, not a reversed period.
    TestOrdner t;
    EXPECT_EQ(
        DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("1", "02.01.2027 14:00", "02.01.2027", "")),
        DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(KurzZeilen(t.Lesen("Tagesweiser.dat")), std::vector<std::string>{"1 02.01.2027-02.01.2027  []"});
}

// Lines the reader cannot make full sense of must survive an update, since they may still be
// someone's order. Only blank lines and whole lines without a train number go, the latter with a
// trace in the log.
TEST(DatenbankFehler, DamagedLinesDoNotMakeOrdersVanish)
{
    TestOrdner t;
    t.umgebung.einstellungen.Stellwerk = "Adorf";
    const std::string a = EinlegungZeile(R("100", "01.01.2027", "31.01.2027", "a"));
    const std::string b = EinlegungZeile(R("200", "01.01.2027", "31.01.2027", "b"));
    // 4 separators, 22 more and the run marks at the end make 27 fields, a whole line. Only its
    // end day, 31 February, cannot be read.
    const std::string falschesEnde = "4711#01.01.2027#31.02.2027#1200#" + std::string(22, '#') + "01.01.2027|";
    // Also 27 fields (3 + 23 separators), but with an empty end day.
    const std::string leeresEnde = "4711#10.01.2027##" + std::string(23, '#');
    const std::string c = EinlegungZeile(R("300", "20.01.2027", "31.01.2027", "c"));
    // 2 + 24 separators again make 27 fields, so this is a whole line whose train number is empty.
    // It is the one line the update may drop.
    const std::string ohneNummer = "#01.01.2027#02.01.2027" + std::string(24, '#');
    // Line ends are mixed on purpose: CR LF, bare LF, blank lines, and none after the last record.
    // The update must read all of them and write CR LF throughout.
    t.Schreiben("AdorfTagesweiser.dat", a + "\r\n\r\n" + "Kaputt ohne Trenner\r\n" + ohneNummer + "\n" + b + "\n\n" +
                                            falschesEnde + "\r\n" + leeresEnde + "\r\n" + c);

    // Deleting the whole year of 4711 leaves its damaged lines as they stand. A whole line without a train number is
    // no order and goes to the log; a line cut short stays.
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, R("4711", "01.01.2027", "31.12.2027", "")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(t.Lesen("AdorfTagesweiser.dat"), a + "\r\nKaputt ohne Trenner\r\n" + b + "\r\n" + falschesEnde + "\r\n" +
                                                   leeresEnde + "\r\n" + c + "\r\n");
    const std::string pfad = PfadText(t.Ordner() / "AdorfTagesweiser.dat");
    // The log holds the full text of the removed line, so it can be restored by hand.
    EXPECT_EQ(LogTexte(t, "Adorf.log"),
              (std::vector<std::string>{"Logfile angelegt", pfad + " Zeile ohne Zugnummer entfernt: " + ohneNummer}));

    // A new record is placed before a damaged line that starts later, as before any other.
    EXPECT_EQ(
        DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("400", "05.01.2027", "06.01.2027", "neu")),
        DatenbankErgebnis::EinlegungenGeschrieben);
    // The new order starts on 05.01. and passes the lines starting on 01.01. as well as the one
    // without a readable start; the first later start is the damaged 4711 line of 10.01., so it
    // goes in front of that. In the short form, text without separators appears as run marks.
    EXPECT_EQ(KurzZeilen(t.Lesen("AdorfTagesweiser.dat")),
              (std::vector<std::string>{
                  "100 01.01.2027-31.01.2027 a []", " Invalid DateTime-Invalid DateTime  [Kaputt ohne Trenner]",
                  "200 01.01.2027-31.01.2027 b []", "4711 01.01.2027-Invalid DateTime  [01.01.2027|]",
                  "400 05.01.2027-06.01.2027 neu []", "4711 10.01.2027-Invalid DateTime  []",
                  "300 20.01.2027-31.01.2027 c []"}));
    // The short form shows only some fields, so the damaged line is looked up once more in its
    // full text.
    EXPECT_TRUE(Enthaelt(t.Lesen("AdorfTagesweiser.dat"), falschesEnde + "\r\n"));
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

// A line with fewer than 27 fields is never interpreted: it is not matched by its train number,
// not purged by age and not brought into the writer's form.
TEST(DatenbankFehler, LineCutShortStaysByteForByteAtItsPlace)
{
    TestOrdner t("15.12.2026 09:00");
    t.umgebung.einstellungen.Stellwerk = "Adorf";
    // Cut within the departure, as an editor leaves it; the reader would take "08:1" for run marks. The first one
    // ended long before the retention limit.
    const std::string altKurz = "815#01.01.2020#02.01.2020#", kurz = "4711#10.12.2026#20.12.2026#1203#08:1";
    // Whole records around the short lines: two that are current and one that ended on 31.01.2026,
    // which the first update must purge. That shows the purge works while the older short line
    // stays.
    const std::string a = EinlegungZeile(R("100", "01.12.2026", "31.12.2026", "a"));
    const std::string abgelaufen = EinlegungZeile(R("200", "01.01.2026", "31.01.2026", "alt"));
    const std::string c = EinlegungZeile(R("300", "12.12.2026", "31.12.2026", "c"));
    t.Schreiben("AdorfTagesweiser.dat",
                altKurz + "\r\n" + a + "\r\n" + kurz + "\r\n" + abgelaufen + "\r\n" + c + "\r\n");

    // The steps share one file: each starts from what the step before left behind, so danach is
    // only right in this order.
    struct Schritt {
        const char* name;
        bool loeschen;
        Einlegung g;
        std::string danach;
    };
    const std::string neu = EinlegungZeile(R("4711", "10.12.2026", "20.12.2026", "neu"));
    const std::string markiert = EinlegungZeile(R("100", "01.12.2026", "31.12.2026", "a", "15.12.2026|"));
    const Schritt schritte[] = {
        {"save of the same train, and the purge", false, R("4711", "10.12.2026", "20.12.2026", "neu"),
         altKurz + "\r\n" + a + "\r\n" + kurz + "\r\n" + neu + "\r\n" + c + "\r\n"},
        {"delete of the same train", true, R("4711", "01.12.2026", "31.12.2026", ""),
         altKurz + "\r\n" + a + "\r\n" + kurz + "\r\n" + c + "\r\n"},
        {"run mark of the record before it", false, R("100", "01.12.2026", "31.12.2026", "a", "15.12.2026|"),
         altKurz + "\r\n" + markiert + "\r\n" + kurz + "\r\n" + c + "\r\n"},
    };
    // First the new order goes in behind the short line of the same day and before the one
    // starting on 12.12. The delete then takes it out again without the short line, though both
    // carry 4711. Last, the marked record 100 returns to its place.
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(
            DatenbankAktualisieren(t.umgebung, s.loeschen ? Aktualisierung::Loeschen : Aktualisierung::Schreiben, s.g),
            DatenbankErgebnis::EinlegungenGeschrieben);
        EXPECT_EQ(t.Lesen("AdorfTagesweiser.dat"), s.danach);
    }

    // The on-demand trains file the same.
    const std::string vorlage = EinlegungZeile(R("61420", "01.01.2026", "31.12.2026", "Vorlage"));
    t.Schreiben("AdorfBedarfszug.dat", vorlage + "\r\n" + kurz + "\r\n");
    Einlegung bedarf = R("61420", "01.01.2026", "31.12.2026", "neu");
    bedarf.Bedarfszug = true;
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, bedarf),
              DatenbankErgebnis::BedarfszuegeGeschrieben);
    EXPECT_EQ(t.Lesen("AdorfBedarfszug.dat"), EinlegungZeile(bedarf) + "\r\n" + kurz + "\r\n");
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

// Three register sizes lead to three outcomes: the change record cannot be written, only the new
// register copy cannot be written, or everything fits. In the first two the register must keep its
// bytes.
TEST(DatenbankFehler, FullDiskLeavesTheDataFileAsItWas)
{
    TestOrdner t;
    TW_NUR_UNTER_LINUX("a full disk is a small tmpfs mounted as root");
    // Declared after t, so it is destroyed first and unmounted before the folder object goes.
    // Files have to be written after this line, since the mount hides what was in the folder
    // before.
    KleinesDateisystem platte(t.Ordner());
    if (!platte.Eingehaengt())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";

    // About 40 KB of orders: the new copy does not fit beside the old one.
    std::vector<Einlegung> alle;
    // The numbers 1000 to 1399 all have four digits, so the lines are equally long and a part of
    // the list takes a proportional part of the space.
    for (int i = 0; i < 400; ++i)
        alle.push_back(R(std::to_string(1000 + i), "01.01.2027", "31.01.2027", "Bemerkung"));
    const std::string vorher = Datei(alle);
    // Keeps the premise true: two copies of more than 36000 bytes need over 72000, while the file
    // system has 65536. If the line format became shorter, the test would stop here instead of
    // passing for nothing.
    ASSERT_GT(vorher.size(), 36000u);
    t.Schreiben("Tagesweiser.dat", vorher);
    // Makes sure the register itself went onto the small file system complete; a cut copy would
    // make the later comparisons worthless.
    ASSERT_EQ(t.Lesen("Tagesweiser.dat"), vorher);

    // The change record's beginning does not fit: the change is refused before the register is touched.
    EXPECT_EQ(
        DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("999", "05.01.2027", "06.01.2027", "neu")),
        DatenbankErgebnis::NichtsGeaendert);
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), vorher);
    EXPECT_EQ(t.Lesen("Aenderungsnachweis.dat"), "");
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(t.meldungen.nachrichten[0].text, NachweisSchreibfehlerText(t.umgebung, ENOSPC));

    // The record fits, the new copy of the register does not: the register stays, the record says so at once.
    std::vector<Einlegung> mittel(alle.begin(), alle.begin() + 200);
    // 200 of the 400 orders, so exactly half the bytes.
    const std::string mittelInhalt = Datei(mittel);
    t.Schreiben("Tagesweiser.dat", mittelInhalt);
    // The message of the first attempt is still in the list and would spoil the count below.
    t.meldungen.nachrichten.clear();
    EXPECT_EQ(
        DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("999", "05.01.2027", "06.01.2027", "neu")),
        DatenbankErgebnis::NichtsGeaendert);
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), mittelInhalt);
    EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(t.meldungen.nachrichten[0].text, L1("Die Datenbank für Einlegungen konnte nicht gespeichert werden!") +
                                                   hinweis + t.umgebung.einstellungen.Supportkontakt);
    EXPECT_EQ(t.meldungen.nachrichten[0].titel, "Fehler");
    EXPECT_TRUE(t.meldungen.nachrichten[0].ohneBesitzer);
    const std::vector<std::string> log = LogTexte(t, ".log");
    // Also keeps the index size - 2 from wrapping around when the log is too short.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], PfadText(t.Ordner() / "Tagesweiser.tmp") + " Fehlercode: 28"); // ENOSPC
    const Nachweisinhalt n = NachweisZerlegen(t.Lesen("Aenderungsnachweis.dat"));
    ASSERT_EQ(n.eintraege.size(), 4u); // Beginn twice, the save, its taking back
    // The text counts entries from 1, the vector from 0: "Eintrag 3" is eintraege[2]. Taking it
    // back means that the lines it added are listed as removed.
    EXPECT_EQ(n.eintraege[3].vorgang, L1("nicht ausgeführt (Eintrag 3)"));
    EXPECT_EQ(n.eintraege[3].entfernt, n.eintraege[2].hinzugefuegt);

    // Once there is room again the same update goes through.
    std::vector<Einlegung> weniger(alle.begin(), alle.begin() + 30);
    t.Schreiben("Tagesweiser.dat", Datei(weniger));
    EXPECT_EQ(
        DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("999", "05.01.2027", "06.01.2027", "neu")),
        DatenbankErgebnis::EinlegungenGeschrieben);
    // 30 orders and the new one; train 999 is not among them, so nothing is replaced.
    EXPECT_EQ(KurzZeilen(t.Lesen("Tagesweiser.dat")).size(), 31u);
    // The change record must still check out with the failed save and its taking back among its
    // entries.
    EXPECT_TRUE(NachweisPruefen(t.umgebung, Pruefart::Pruefen).InOrdnung());
}

} // namespace
