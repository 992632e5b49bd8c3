#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Editordatei.h"
#include "store/NachweisHilfen.h"
#include "store/Nachweispruefung.h"
#include "store/Rueckgaengig.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

class Rueckgaengigmachen : public ::testing::Test {
protected:
    Rueckgaengigmachen()
    {
        t.Schreiben("Tagesweiser.dat",
                    Datei({R("100", "01.12.2026", "31.12.2026", "a"), R("4711", "01.12.2026", "31.12.2026", "b"),
                           R("200", "10.12.2026", "20.12.2026", "c")}));
        Nachweisschreiber(t.umgebung).Abgleichen(); // "Beginn"
    }

    // Runs the update and gives the number of its event.
    std::uint64_t Aendern(bool loeschen, const Einlegung& e, std::optional<Vorgang> vorgang = std::nullopt)
    {
        std::uint64_t nr = 0;
        EXPECT_NE(DatenbankAktualisieren(t.umgebung, loeschen ? Aktualisierung::Loeschen : Aktualisierung::Schreiben, e,
                                         Gefahrenquelle::Satz, vorgang, &nr),
                  DatenbankErgebnis::NichtsGeaendert);
        EXPECT_EQ(nr, NachweisstandLesen(t.umgebung).nr);
        return nr;
    }

    Nachweiseintrag Eintrag(std::uint64_t nr) const
    {
        const std::optional<Nachweisinhalt> inhalt = NachweisLesen(t.umgebung);
        for (const Nachweiseintrag& e : inhalt->eintraege)
            if (e.nr == nr)
                return e;
        ADD_FAILURE() << "no event " << nr;
        return {};
    }

    TestOrdner t;
};

// The command, its kind and the register after each undo: the register's bytes are back as before the change, the
// undo is one event with the inverse lines, and the chain and the replay hold.
TEST_F(Rueckgaengigmachen, TakesBackDeleteMarkAndChangeByteForByte)
{
    struct Fall {
        const char* name;
        bool loeschen;
        Einlegung satz;
        std::optional<Vorgang> vorgang;
        const char* befehl; // UTF-8
    };
    const Fall faelle[] = {
        {"delete of days", true, R("4711", "15.12.2026", "17.12.2026", ""), std::nullopt,
         "Rückgängig: Löschen von 4711 (15.12.–17.12.)"},
        {"delete of the whole order", true, R("200", "01.12.2026", "31.12.2026", ""), std::nullopt,
         "Rückgängig: Löschen von 200 (10.12.–20.12.)"},
        {"mark", false, R("4711", "01.12.2026", "31.12.2026", "b", "16.12.2026|"), Vorgang::Gefahren,
         "Rückgängig: Markierung „gefahren“ von 4711 (16.12.)"},
        {"save that changed the order", false, R("4711", "15.12.2026", "17.12.2026", "neu"), std::nullopt,
         "Rückgängig: Ändern von 4711 (15.12.–17.12.)"},
        {"new order", false, R("300", "16.12.2026", "16.12.2026", "d"), std::nullopt,
         "Rückgängig: Speichern von 300 (16.12.)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher = t.Lesen("Tagesweiser.dat");
        const std::uint64_t nr = Aendern(f.loeschen, f.satz, f.vorgang);
        ASSERT_NE(t.Lesen("Tagesweiser.dat"), vorher);
        const Nachweiseintrag geaendert = Eintrag(nr);
        EXPECT_EQ(RueckgaengigTextUtf8(geaendert), f.befehl);
        EXPECT_EQ(RueckgaengigTextUtf8(t.umgebung, nr), f.befehl);

        const Rueckgaengigergebnis r = Rueckgaengig(t.umgebung, nr);
        ASSERT_TRUE(r) << r.grund;
        EXPECT_EQ(r.eintrag, nr + 1);
        EXPECT_EQ(t.Lesen("Tagesweiser.dat"), vorher);
        const Nachweiseintrag undo = Eintrag(r.eintrag);
        EXPECT_EQ(undo.vorgang, L1("rückgängig gemacht (Eintrag ") + std::to_string(nr) + ")");
        EXPECT_EQ(undo.datei, "Tagesweiser.dat");
        EXPECT_EQ(undo.entfernt, geaendert.hinzugefuegt);
        EXPECT_EQ(undo.hinzugefuegt, geaendert.entfernt);
        EXPECT_EQ(NachweisLesen(t.umgebung)->eintraege.size(), static_cast<size_t>(r.eintrag));
        NachweisStimmt(t.umgebung, f.name);
        const Nachweispruefung p = NachweisPruefen(t.umgebung, Pruefart::Pruefen);
        EXPECT_TRUE(p.befunde.empty()) << p.befunde.front().text;
    }
}

// Another writer changed the lines since: the undo is refused with the reason naming that change, and nothing is
// written. A change of other lines does not stand in the way.
TEST_F(Rueckgaengigmachen, RefusedWhenTheLinesChangedSince)
{
    const std::uint64_t loeschung = Aendern(true, R("4711", "15.12.2026", "17.12.2026", ""));
    Aendern(false, R("200", "12.12.2026", "12.12.2026", "anderer Zug"));
    const std::uint64_t aenderung = Aendern(false, R("4711", "20.12.2026", "22.12.2026", "danach"));
    const std::string register_ = t.Lesen("Tagesweiser.dat");
    const std::string nachweis = t.Lesen("Aenderungsnachweis.dat");

    Rueckgaengigergebnis r = Rueckgaengig(t.umgebung, loeschung);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.grund, L1("Eintrag ") + std::to_string(loeschung) +
                           L1(" kann nicht rückgängig gemacht werden: Eintrag ") + std::to_string(aenderung) +
                           L1(" (geändert, 15.12.2026 09:00:00, ") + Eintrag(aenderung).rechner + "/" +
                           Eintrag(aenderung).benutzer + L1(") hat dieselben Eintragungen seitdem geändert."));
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), register_);
    EXPECT_EQ(t.Lesen("Aenderungsnachweis.dat"), nachweis);

    // The later change taken back first, then the delete: each in its turn.
    ASSERT_TRUE(Rueckgaengig(t.umgebung, aenderung));
    ASSERT_TRUE(Rueckgaengig(t.umgebung, loeschung));
    // Taken back once only: the undo itself changed those lines.
    r = Rueckgaengig(t.umgebung, loeschung);
    EXPECT_NE(r.grund.find(L1("rückgängig gemacht (Eintrag ") + std::to_string(loeschung) + ")"), std::string::npos)
        << r.grund;
    NachweisStimmt(t.umgebung, "after");
}

// An edit outside the program is recorded first and then stands in the way like any other change.
TEST_F(Rueckgaengigmachen, OutsideEditIsRecordedAndRefusesTheUndo)
{
    const std::uint64_t nr =
        Aendern(false, R("4711", "01.12.2026", "31.12.2026", "b", "16.12.2026|"), Vorgang::Gefahren);
    t.Schreiben("Tagesweiser.dat", Datei({R("100", "01.12.2026", "31.12.2026", "a"),
                                          R("4711", "01.12.2026", "31.12.2026", "b", "16.12.2026|17.12.2026|"),
                                          R("200", "10.12.2026", "20.12.2026", "c")}));
    const Rueckgaengigergebnis r = Rueckgaengig(t.umgebung, nr);
    EXPECT_FALSE(r);
    EXPECT_NE(r.grund.find(L1("(außerhalb geändert, ")), std::string::npos) << r.grund;
    EXPECT_EQ(Eintrag(nr + 1).vorgang, L1("außerhalb geändert"));
    NachweisStimmt(t.umgebung, "outside");
}

// What is no command's change, or no change at all, is not taken back; an undo of an undo brings the change back.
TEST_F(Rueckgaengigmachen, KindsThatCannotBeTakenBack)
{
    EXPECT_EQ(Rueckgaengig(t.umgebung, 1).grund,
              L1("Eintrag 1 (Beginn) ist keine Änderung eines Befehls und kann nicht rückgängig gemacht werden."));
    EXPECT_EQ(Rueckgaengig(t.umgebung, 99).grund, L1("Eintrag 99 gibt es im Änderungsnachweis nicht."));

    const std::string vorher = t.Lesen("Tagesweiser.dat");
    const std::uint64_t nr = Aendern(true, R("100", "05.12.2026", "05.12.2026", ""));
    const std::string geloescht = t.Lesen("Tagesweiser.dat");
    const Rueckgaengigergebnis undo = Rueckgaengig(t.umgebung, nr);
    ASSERT_TRUE(undo);
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), vorher);
    EXPECT_EQ(RueckgaengigTextUtf8(Eintrag(undo.eintrag)),
              "Rückgängig: Rückgängigmachen von Eintrag " + std::to_string(nr));
    ASSERT_TRUE(Rueckgaengig(t.umgebung, undo.eintrag));
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), geloescht);
    NachweisStimmt(t.umgebung, "redo");
}

// The on-demand trains file: the editor's change is taken back in that file.
TEST_F(Rueckgaengigmachen, OnDemandEditorsChange)
{
    const Editordatei d = EditordateiLesen(t.Ordner() / "Bedarfszug.dat");
    ASSERT_TRUE(EditordateiSchreiben(t.umgebung, d, Datei({R("69311", "14.12.2026", "11.12.2027", "Vorlage")}),
                                     NachweisdateiBedarfszuege));
    const std::uint64_t nr = NachweisstandLesen(t.umgebung).nr;
    EXPECT_EQ(RueckgaengigTextUtf8(Eintrag(nr)), "Rückgängig: Bearbeiten der Bedarfszüge");
    ASSERT_TRUE(Rueckgaengig(t.umgebung, nr));
    EXPECT_EQ(t.Lesen("Bedarfszug.dat"), "");
    NachweisStimmt(t.umgebung, "on-demand");
}

// The message box holds ISO 8859-1: the dash and the quotes of the command's text become plain signs.
TEST(RueckgaengigFrage, AsksWithTheCommandsTextInPlainSigns)
{
    EXPECT_EQ(RueckgaengigFrage("R\xC3\xBC"
                                "ckg\xC3\xA4ngig: L\xC3\xB6schen von 4711 (15.12.\xE2\x80\x93"
                                "17.12.) \xE2\x80\x9E"
                                "a\xE2\x80\x9C"),
              L1("Rückgängig: Löschen von 4711 (15.12.-17.12.) \"a\"\n\nSoll diese Änderung zurückgenommen werden?"));
}

} // namespace
