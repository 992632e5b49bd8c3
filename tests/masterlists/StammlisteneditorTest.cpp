/*
 * Checks the editor for one master list, from loading through changing to saving. Laden reads the
 * file into a sorted list, Umbenennen and Loeschen change that list in memory, and the file stays
 * as it was until Speichern writes it. The tests compare both sides, the entries in the editor and
 * the bytes in the file.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "masterlists/Stammlisteneditor.h"
#include "support/TestUmgebung.h"

namespace {

using Liste = std::vector<std::string>;

TEST(Stammlisteneditor, TitlesOfTheFourLists)
{
    EXPECT_EQ(StammlistenTitel(Stammliste::Zugmeldestellen), "Zugmeldestellen bearbeiten");
    EXPECT_EQ(StammlistenTitel(Stammliste::Via), "Via-Stationen bearbeiten");
    EXPECT_EQ(StammlistenTitel(Stammliste::Fahrzeuge), "Fahrzeuge bearbeiten");
    EXPECT_EQ(StammlistenTitel(Stammliste::Firma), "Firmen bearbeiten");
}

TEST(Stammlisteneditor, RenamedItemIsSavedAtItsSortedPlace)
{
    TestOrdner ordner;
    ordner.Schreiben("Zugmeldestellen.dat", "Cedorf\r\n\r\nBedorf\r\nAdorf\r\n\r\n");
    Stammlisteneditor editor(ordner.umgebung, Stammliste::Zugmeldestellen);
    editor.Laden();
    ASSERT_EQ(editor.Eintraege(), (Liste{"Adorf", "Bedorf", "Cedorf"}));

    // Umbenennen takes the place by reference and sets it to where the item went. "Adorf" at 0
    // becomes "Östringen", which sorts behind "Cedorf", so the caller can keep the item selected
    // at 2.
    std::size_t stelle = 0;
    EXPECT_TRUE(editor.Umbenennen(stelle, "Östringen").speicherbar);
    EXPECT_EQ(stelle, 2u);
    EXPECT_EQ(editor.Eintraege(), (Liste{"Bedorf", "Cedorf", L1("Östringen")}));
    EXPECT_TRUE(editor.Speichern());
    // The blank lines are gone with the save.
    EXPECT_EQ(ordner.Lesen("Zugmeldestellen.dat"), L1("Bedorf\r\nCedorf\r\nÖstringen\r\n"));
    EXPECT_EQ(StammlisteLesen(ordner.umgebung, Stammliste::Zugmeldestellen), editor.Eintraege());
}

TEST(Stammlisteneditor, EmptiedItemIsAnEmptyLineThatTheNextReadingSkips)
{
    TestOrdner ordner;
    ordner.Schreiben("Firma.dat", "B\r\nA\r\n");
    Stammlisteneditor editor(ordner.umgebung, Stammliste::Firma);
    editor.Laden();
    // Place 1 is "B", as the list is sorted after loading. The empty text sorts before "A", so the
    // item moves to 0 and the file begins with an empty line.
    std::size_t stelle = 1;
    editor.Umbenennen(stelle, "");
    EXPECT_EQ(stelle, 0u);
    EXPECT_TRUE(editor.Speichern());
    EXPECT_EQ(ordner.Lesen("Firma.dat"), "\r\nA\r\n");
    editor.Laden();
    EXPECT_EQ(editor.Eintraege(), Liste{"A"});
}

TEST(Stammlisteneditor, DeleteAndRefusedCharacters)
{
    TestOrdner ordner;
    ordner.Schreiben("VIA.dat", "X\r\nY\r\nZ\r\n");
    Stammlisteneditor editor(ordner.umgebung, Stammliste::Via);
    editor.Laden();
    editor.Loeschen(1);
    editor.Loeschen(5); // beyond the list: nothing
    EXPECT_EQ(editor.Eintraege(), (Liste{"X", "Z"}));

    // A "#", a line break and the euro sign, which ISO 8859-1 does not have, are each refused. A
    // refusal leaves both the list and the place unchanged.
    for (const char* text : {"X#1", "X\r\n1", "5 \xe2\x82\xac"}) {
        std::size_t stelle = 0;
        EXPECT_FALSE(editor.Umbenennen(stelle, text).speicherbar) << text;
        EXPECT_EQ(stelle, 0u);
        EXPECT_EQ(editor.Eintraege(), (Liste{"X", "Z"}));
    }
    // Nothing is written before "Speichern".
    EXPECT_EQ(ordner.Lesen("VIA.dat"), "X\r\nY\r\nZ\r\n");
    EXPECT_TRUE(editor.Speichern());
    EXPECT_EQ(ordner.Lesen("VIA.dat"), "X\r\nZ\r\n");
}

TEST(Stammlisteneditor, MissingFileIsAnEmptyListAndSavingCreatesIt)
{
    TestOrdner ordner;
    Stammlisteneditor editor(ordner.umgebung, Stammliste::Fahrzeuge);
    editor.Laden();
    // A missing file is a normal start, so neither loading nor saving brings a message or a
    // question.
    EXPECT_TRUE(editor.Eintraege().empty());
    EXPECT_TRUE(editor.Speichern());
    EXPECT_TRUE(ordner.Existiert("Fahrzeuge.dat"));
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
    EXPECT_TRUE(ordner.meldungen.fragen.empty());
}

} // namespace
