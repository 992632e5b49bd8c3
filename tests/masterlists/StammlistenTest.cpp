/*
 * Checks the master lists: which file belongs to which list, how a file is read, and how
 * Auswahllisten keeps the entries for the selection boxes. Entries reach a box through Laden from
 * a file, through Setzen as a whole or through Hinzufuegen one at a time, and come back sorted
 * from Eintraege. Anzeigetext then completes a typed text from those entries.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "masterlists/Stammlisten.h"
#include "support/TestUmgebung.h"

namespace {

TEST(Stammlisten, FilesAndTheirBoxes)
{
    // The names come back as C strings, so the characters are compared and not the pointers.
    EXPECT_STREQ(StammlistenDatei(Stammliste::Firma), "Firma.dat");
    EXPECT_STREQ(StammlistenDatei(Stammliste::Fahrzeuge), "Fahrzeuge.dat");
    EXPECT_STREQ(StammlistenDatei(Stammliste::Zugmeldestellen), "Zugmeldestellen.dat");
    EXPECT_STREQ(StammlistenDatei(Stammliste::Via), "VIA.dat");
    // One file serves two boxes, so a change to the Zugmeldestellen concerns both Von and Nach.
    EXPECT_EQ(AuswahlfelderDerListe(Stammliste::Zugmeldestellen),
              (std::vector<Auswahlfeld>{Auswahlfeld::Von, Auswahlfeld::Nach}));
    EXPECT_EQ(AuswahlfelderDerListe(Stammliste::Fahrzeuge), std::vector<Auswahlfeld>{Auswahlfeld::Fahrzeug});
}

TEST(Stammlisten, ReadingSkipsEmptyLinesAndSorts)
{
    TestOrdner ordner;
    // Both kinds of line end are mixed here. Blanks around a name are kept, which puts "  Bedorf "
    // first, and a name that is in the file twice stays twice.
    ordner.Schreiben("Zugmeldestellen.dat", "Cedorf\r\n\r\n  Bedorf \r\nAdorf\nadorf\r\n\r\nAdorf\r\n");
    EXPECT_EQ(StammlisteLesen(ordner.umgebung, Stammliste::Zugmeldestellen),
              (std::vector<std::string>{"  Bedorf ", "Adorf", "Adorf", "adorf", "Cedorf"}));
    // Missing, or not a file: an empty list and no message.
    EXPECT_TRUE(StammlisteLesen(ordner.umgebung, Stammliste::Firma).empty());
    // A folder with the file's name exists but cannot be read as a file.
    std::filesystem::create_directory(ordner.umgebung.Pfad("VIA.dat"));
    EXPECT_TRUE(StammlisteLesen(ordner.umgebung, Stammliste::Via).empty());
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
}

TEST(Stammlisten, OrderIgnoresCaseAndPutsUmlautsBesideTheirLetter)
{
    Auswahllisten listen;
    // By byte value, Ä and Ö would come after Z. Here Ö counts as O, so "Österreich" stands
    // between "Oberhausen" and "Otzenhausen", and "Straße" comes before "Straubing" because ß
    // sorts like s. The empty entry is dropped: ten go in, nine come out.
    listen.Setzen(Auswahlfeld::Von, {L1("Zeitz"), L1("Österreich"), "Oberhausen", "ahlen", L1("Ärzen"), "Aachen",
                                     "Straubing", L1("Straße"), "", "Otzenhausen"});
    EXPECT_EQ(listen.Eintraege(Auswahlfeld::Von),
              (std::vector<std::string>{"Aachen", "ahlen", L1("Ärzen"), "Oberhausen", L1("Österreich"), "Otzenhausen",
                                        L1("Straße"), "Straubing", L1("Zeitz")}));
}

TEST(Stammlisten, AddingKeepsTheOrderAndAddsNothingTwiceOrEmpty)
{
    Auswahllisten listen;
    listen.Setzen(Auswahlfeld::Firma, {"Rail Ost", "DB Cargo"});
    // The result is the place, counted from 0, where the entry now stands: "Hafenbahn" goes
    // between "DB Cargo" and "Rail Ost", so 1. An entry that was not added gives nullopt.
    EXPECT_EQ(listen.Hinzufuegen(Auswahlfeld::Firma, "Hafenbahn"), std::optional<std::size_t>(1));
    EXPECT_EQ(listen.Hinzufuegen(Auswahlfeld::Firma, "Zug AG"), std::optional<std::size_t>(3));
    EXPECT_EQ(listen.Hinzufuegen(Auswahlfeld::Firma, "Hafenbahn"), std::nullopt);
    EXPECT_EQ(listen.Hinzufuegen(Auswahlfeld::Firma, ""), std::nullopt);
    // Another case makes another entry, and it stands directly behind the capitalised one, so 2.
    EXPECT_EQ(listen.Hinzufuegen(Auswahlfeld::Firma, "hafenbahn"), std::optional<std::size_t>(2));
    EXPECT_EQ(listen.Eintraege(Auswahlfeld::Firma),
              (std::vector<std::string>{"DB Cargo", "Hafenbahn", "hafenbahn", "Rail Ost", "Zug AG"}));
    EXPECT_TRUE(listen.Eintraege(Auswahlfeld::Via).empty());
}

TEST(Stammlisten, ShownTextIsTheFirstItemBeginningWithTheFieldText)
{
    Auswahllisten listen;
    const std::vector<std::string> eintraege = {"DB Cargo", "Dbx Logistik", L1("Ölhafen Nord"), "Rail Ost"};
    // All five boxes get the same entries, so differing results below come from the box alone.
    for (const Auswahlfeld feld :
         {Auswahlfeld::Firma, Auswahlfeld::Via, Auswahlfeld::Fahrzeug, Auswahlfeld::Von, Auswahlfeld::Nach})
        listen.Setzen(feld, eintraege);
    struct Fall {
        Auswahlfeld feld;
        std::string text;
        std::string angezeigt;
    };
    // Firma, Via and Fahrzeug complete the text, while Von and Nach give it back as typed. "db"
    // takes the first match in list order, and "DBX" passes over "DB Cargo". A text from the
    // middle of an entry, one longer than the entry and an empty one stay as they are.
    const Fall faelle[] = {
        {Auswahlfeld::Firma, "db", "DB Cargo"},
        {Auswahlfeld::Firma, "DBX", "Dbx Logistik"},
        {Auswahlfeld::Via, L1("öl"), L1("Ölhafen Nord")},
        {Auswahlfeld::Fahrzeug, "Rail Ost", "Rail Ost"},
        {Auswahlfeld::Fahrzeug, "Rail Ost Express", "Rail Ost Express"},
        {Auswahlfeld::Firma, "Cargo", "Cargo"},
        {Auswahlfeld::Firma, "", ""},
        {Auswahlfeld::Von, "db", "db"},
        {Auswahlfeld::Nach, "rail", "rail"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(listen.Anzeigetext(f.feld, f.text), f.angezeigt) << f.text;
}

TEST(Stammlisten, LoadingFillsBothRouteBoxes)
{
    TestOrdner ordner;
    ordner.Schreiben("Zugmeldestellen.dat", "Bedorf\r\nAdorf\r\n");
    Auswahllisten listen;
    // The old entry must be gone after loading, which replaces the box's content and does not add
    // to it.
    listen.Setzen(Auswahlfeld::Von, {"alt"});
    listen.Laden(ordner.umgebung, Stammliste::Zugmeldestellen);
    EXPECT_EQ(listen.Eintraege(Auswahlfeld::Von), (std::vector<std::string>{"Adorf", "Bedorf"}));
    EXPECT_EQ(listen.Eintraege(Auswahlfeld::Nach), (std::vector<std::string>{"Adorf", "Bedorf"}));
}

} // namespace
