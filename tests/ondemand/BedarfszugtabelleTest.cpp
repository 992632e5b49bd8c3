/*
 * Checks the table of template trains, from the file through the edited cells and back to the
 * file. Laden turns each line into a row of text cells sorted by train number, ZelleUebernehmen
 * applies the rule of the cell's column to an input, and Speichern turns the rows into lines
 * again. Row numbers passed to ZelleUebernehmen and Loeschen mean the sorted table, not the file.
 * Speichern also compares the file with the state the table last knew and asks before it
 * overwrites a foreign change.
 */
#include <optional>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "ondemand/Bedarfszugtabelle.h"
#include "support/TestUmgebung.h"

namespace {

// The first part is the Stellwerk that the fixture sets to "Adorf"; with another setting the table
// would look for another file.
const char* const datei = "AdorfBedarfszug.dat";

// A template line with the given train number and remark.
std::string vorlage(const std::string& zugnummer, const std::string& bemerkung = "")
{
    // Only Monday is set, and fields not named here keep their defaults, so tests can expect the
    // other weekday cells to be empty.
    Einlegung e;
    e.Zugnummer = zugnummer;
    e.Am = COleDateTime::Datum(2026, 12, 14);
    e.Bis = COleDateTime::Datum(2027, 12, 11);
    e.Ankunft = "10:03";
    e.Abfahrt = "10:20";
    e.Von = "Adorf";
    e.Nach = "Jesendorf";
    e.Montag = true;
    e.Bemerkungen = bemerkung;
    e.Firma = "Firma";
    e.Fahrzeug = "DGS";
    return EinlegungZeile(e) + "\r\n";
}

class Bedarfszugtabelle_ : public ::testing::Test {
protected:
    Bedarfszugtabelle_() { ordner.umgebung.einstellungen.Stellwerk = "Adorf"; }

    // Gives each row as its number, followed by "/" and the remark from column 10 if there is one,
    // so that rows with equal numbers can be told apart.
    std::vector<std::string> zugnummern(const Bedarfszugtabelle& t) const
    {
        std::vector<std::string> z;
        for (const Bedarfszugzeile& zeile : t.Zeilen())
            z.push_back(zeile[0] + (zeile[10].empty() ? "" : "/" + zeile[10]));
        return z;
    }

    TestOrdner ordner;
};

TEST_F(Bedarfszugtabelle_, LoadsInNumberOrderEqualNumbersInFileOrder)
{
    // The leading digits count as a number: "12a" is 12 and comes before 20, and 100 comes last,
    // where sorting as text would put it before 20. Train 1 stands behind the empty line and is
    // not loaded.
    ordner.Schreiben(datei, vorlage("20", "a") + vorlage("100") + vorlage("3") + vorlage("20", "b") + vorlage("RE7") +
                                vorlage("12a") + "\r\n" + vorlage("1"));
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    // A number that does not begin with a digit counts 0; an empty line ends the data.
    EXPECT_EQ(zugnummern(t), (std::vector<std::string>{"RE7", "3", "12a", "20/a", "20/b", "100"}));

    // Row 1 is train 3, because "RE7" counts 0 and takes row 0.
    const Bedarfszugzeile& z = t.Zeilen()[1];
    EXPECT_EQ(z[2], "14.12.2026");
    EXPECT_EQ(z[4], "10:03");
    EXPECT_EQ(z[6], "Adorf");
    EXPECT_EQ(z[11], "x"); // Mo
    EXPECT_EQ(z[12], "");  // Di
    EXPECT_EQ(z[21], "Firma");
    EXPECT_EQ(z[20], "DGS");
}

TEST_F(Bedarfszugtabelle_, MissingFileGivesEmptyTableAndSavingCreatesIt)
{
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    EXPECT_TRUE(t.Zeilen().empty());
    EXPECT_TRUE(t.Speichern());
    EXPECT_TRUE(ordner.Existiert(datei));
    EXPECT_EQ(ordner.Lesen(datei), "");
}

TEST_F(Bedarfszugtabelle_, CellRulesByColumn)
{
    struct Fall {
        std::size_t spalte;
        std::string alt;
        std::optional<std::string> eingabe; // UTF-8; nothing: cancelled
        std::string erwartet;               // ISO 8859-1
    };
    // An impossible date keeps the old cell. Times are read from their digits: "934" gives "9:34"
    // without a leading zero, while "12", "2561" and "ab1" clear the cell and "123456" leaves it
    // alone. In mark columns such as 1, 11 and 22 an input with more than blanks becomes "x", and
    // blanks alone clear the mark. An empty input clears a cell, but a cancelled one changes
    // nothing.
    const Fall faelle[] = {
        {0, "4711", std::string("RE 7"), "RE 7"},
        {0, "4711", std::string(""), ""},
        {0, "4711", std::nullopt, "4711"},
        {2, "14.12.2026", std::string("5.5.2018"), "05.05.2018"},
        {3, "11.12.2027", std::string("31.2.2027"), "11.12.2027"},
        {3, "11.12.2027", std::string("morgen"), "11.12.2027"},
        {4, "10:03", std::string("1234"), "12:34"},
        {4, "10:03", std::string("934"), "9:34"},
        {5, "10:20", std::string("12.34"), "12:34"},
        {5, "10:20", std::string("12:34"), "12:34"},
        {4, "10:03", std::string("12"), ""},
        {4, "10:03", std::string(""), ""},
        {4, "10:03", std::string("123456"), "10:03"},
        {4, "10:03", std::string("2561"), ""},
        {4, "10:03", std::string("ab1"), ""},
        {6, "Adorf", std::string("Bödorf"), L1("Bödorf")},
        {10, "", std::string(" nur Mo "), " nur Mo "},
        {21, "Firma", std::string(""), ""},
        {11, "x", std::string("x"), "x"},
        {12, "", std::string("ja"), "x"},
        {17, "", std::string("1"), "x"},
        {1, "", std::string(" a"), "x"},
        {11, "x", std::string("   "), ""},
        {22, "x", std::string(""), ""},
        {23, "", std::nullopt, ""},
        // Characters the file cannot hold are refused; the cell stays.
        {6, "Adorf", std::string("A#dorf"), "Adorf"},
        {10, "alt", std::string("zwei\nZeilen"), "alt"},
        {10, "alt", std::string("5 \xe2\x82\xac"), "alt"},
    };
    for (const Fall& f : faelle) {
        ordner.Schreiben(datei, vorlage("1"));
        Bedarfszugtabelle t(ordner.umgebung);
        t.Laden();
        // The starting value goes in by the same way as an input, so it must itself be one the
        // column accepts. The ASSERT stops the test if it did not arrive, since the real input
        // would then start from a wrong cell.
        t.ZelleUebernehmen(0, f.spalte, f.alt);
        ASSERT_EQ(t.Zeilen()[0][f.spalte], L1(f.alt.c_str())) << f.spalte;
        t.ZelleUebernehmen(0, f.spalte, f.eingabe);
        EXPECT_EQ(t.Zeilen()[0][f.spalte], f.erwartet) << f.spalte << " " << f.eingabe.value_or("(abgebrochen)");
    }
}

TEST_F(Bedarfszugtabelle_, RefusalSaysWhy)
{
    ordner.Schreiben(datei, vorlage("1"));
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    // The returned Zeichenbefund holds the reason as well, and that reason names the refused
    // character.
    const Zeichenbefund befund = t.ZelleUebernehmen(0, 6, std::string("A#"));
    EXPECT_FALSE(befund.speicherbar);
    EXPECT_EQ(befund.grund, "Zeichen \"#\" kann nicht gespeichert werden.");
}

TEST_F(Bedarfszugtabelle_, SaveWritesTheTableDropsRowsWithoutNumberAndDeletedRows)
{
    // A template with run marks and Betra set: the editor writes neither.
    Einlegung markiert = EinlegungAusZeile(vorlage("7", "markiert"));
    markiert.Betra = true;
    markiert.Bedarfszug = true;
    markiert.Gefahren = "15.12.2026|";
    ordner.Schreiben(datei, EinlegungZeile(markiert) + "\r\n" + vorlage("5") + vorlage("9"));
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    // The rows are now 5, 7 and 9, although the file has 7 first.
    ASSERT_EQ(t.Zeilen().size(), 3u);
    // The row stays in the table without its number and is left out only when saving. That is why
    // 7 is still row 1 further down.
    t.ZelleUebernehmen(0, 0, std::string(""));   // 5 loses its number
    t.Loeschen(2);                               // 9
    t.Loeschen(7);                               // beyond the table: nothing
    t.ZelleUebernehmen(1, 12, std::string("x")); // 7 on Dienstag as well
    EXPECT_TRUE(t.Speichern());

    // Everything else in the line must come through loading and saving unchanged, so the expected
    // entry is the original with just these fields altered.
    Einlegung erwartet = markiert;
    erwartet.Betra = false;
    erwartet.Bedarfszug = false;
    erwartet.Gefahren.clear();
    erwartet.Dienstag = true;
    EXPECT_EQ(ordner.Lesen(datei), EinlegungZeile(erwartet) + "\r\n");
}

TEST_F(Bedarfszugtabelle_, InvalidDateCellIsWrittenAsTheWriterWritesIt)
{
    // "kein Datum" cannot be read as a date, yet the line is loaded and not skipped.
    ordner.Schreiben(datei, "7#kein Datum#31.01.2027########################\r\n");
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    EXPECT_EQ(t.Zeilen()[0][2], "Invalid DateTime");
    EXPECT_TRUE(t.Speichern());
    // The first 30 characters cover the number, both dates and the "#" after each of them.
    EXPECT_EQ(ordner.Lesen(datei).substr(0, 30), "7#Invalid DateTime#31.01.2027#");
}

TEST_F(Bedarfszugtabelle_, FileChangedByAnotherProgramIsOnlyOverwrittenWhenTheUserSaysSo)
{
    ordner.Schreiben(datei, vorlage("1"));
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    t.Loeschen(0);
    // The file changes after Laden, so it no longer matches what the table has read.
    ordner.Schreiben(datei, vorlage("1") + vorlage("2"));

    // The answer is laid ready before the call. With a no, Speichern returns false and the other
    // program's lines stay.
    ordner.meldungen.antworten = {false};
    EXPECT_FALSE(t.Speichern());
    EXPECT_EQ(ordner.Lesen(datei), vorlage("1") + vorlage("2"));
    ASSERT_EQ(ordner.meldungen.fragen.size(), 1u);
    EXPECT_NE(ordner.meldungen.fragen[0].text.find("Trotzdem speichern?"), std::string::npos);

    // The refused save did not undo the deletion. The table is still empty, so a yes now writes an
    // empty file and the added train 2 is lost as well.
    ordner.meldungen.antworten = {true};
    EXPECT_TRUE(t.Speichern());
    EXPECT_EQ(ordner.Lesen(datei), "");
    // What it wrote is now what it knows: a second save asks nothing.
    EXPECT_TRUE(t.Speichern());
    // One question came from the refused save and one from the accepted save.
    EXPECT_EQ(ordner.meldungen.fragen.size(), 2u);
}

TEST_F(Bedarfszugtabelle_, FileThatCannotBeWrittenIsToldAndLeftAlone)
{
    // A folder in the file's place: it cannot be read, and nothing can be renamed over it.
    std::filesystem::create_directories(ordner.umgebung.Pfad(datei) / "inhalt");
    Bedarfszugtabelle t(ordner.umgebung);
    t.Laden();
    EXPECT_FALSE(t.Speichern());
    // Loading and saving together leave one message, and its text is about the save.
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(ordner.meldungen.nachrichten[0].titel, "Fehler");
    EXPECT_NE(ordner.meldungen.nachrichten[0].text.find("konnte nicht gespeichert werden!"), std::string::npos);
    // The inner folder is still there, so the failed save did not clear the place for its own
    // file.
    EXPECT_TRUE(std::filesystem::is_directory(ordner.umgebung.Pfad(datei) / "inhalt"));
}

} // namespace
