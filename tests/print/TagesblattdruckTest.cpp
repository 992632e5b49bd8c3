/*
 * Prints the day sheet through Tagesblattdruck with a test printer choice and checks the result,
 * the messages and the list left behind. The fixture writes an entries file with two Betren and
 * two trains for 15.12.2026. Where a test cares about the two check boxes it calls Kaestchen()
 * first, then Drucken(), which sets up a new Tagesblattdruck over the shared environment, list and
 * printer choice. The printed text is read back from the test printer, the messages from the test
 * environment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/Latin1.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "daylist/TageslistenHilfen.h"
#include "print/Druckaufzeichnung.h"
#include "print/Tagesblattdruck.h"
#include "support/TestUmgebung.h"

using namespace tageslisten;

namespace {

// Counts the rebuilds of the day list: every one runs the backup check first.
class ZaehlSicherung : public Sicherungspruefung {
public:
    bool SicherungenPruefen() override
    {
        // Looks at no files, so a rebuild in these tests does not depend on any backup on disk.
        ++aufbauten;
        return true;
    }
    int aufbauten = 0;
};

class Druckablauf : public ::testing::Test {
protected:
    Druckablauf()
    {
        t.umgebung.einstellungen.Stellwerk = "Adorf Af";
        // Later than the printed day, 15.12.2026.
        t.umgebung.einstellungen.Fahrplanperiode = Datum("01.12.2027");
        Einlegung b1 = Zug("B 1", "15.12.2026"), b2 = Zug("B 2", "15.12.2026");
        // Two Betren are needed: with a single one, a summary and separate rows could not be told
        // apart on the sheet.
        b1.Betra = b2.Betra = true;
        Einlegung a = Zug("4711", "15.12.2026", "", "", "08:00"), b = Zug("4712", "15.12.2026", "", "", "09:00");
        // Both trains carry the mark, so the one notice expected below shows that it comes once
        // per print and not once per row.
        a.AuSend = b.AuSend = true;
        // The file's name is the signal-box name set above with "Tagesweiser.dat" joined on
        // without a space; another Stellwerk needs another file name here.
        t.Schreiben("Adorf AfTagesweiser.dat", Datei({b1, b2, a, b}));
        auswahl.zustand.gewaehlterTag = Datum("15.12.2026");
    }

    // Sets the two check boxes as the window shows them and builds the list with them.
    void Kaestchen(bool betren, bool verspaetungen)
    {
        auswahl.zustand.betrenZusammenfassen = betren;
        auswahl.zustand.verspaetungenAnzeigen = verspaetungen;
        auswahl.TageslisteAufbauen();
        // Set to 0 after the build just made, so that a test counts just the rebuilds the print
        // causes.
        sicherung.aufbauten = 0;
    }

    Druckergebnis Drucken(bool leer = false)
    {
        Tagesblattdruck druck(t.umgebung, auswahl, wahl);
        // The print hands its events to this callback, which has to run them itself; it counts
        // each one and drops the bool it returns.
        return druck.Drucken(leer ? Blatt::Leer : Blatt::Tagesblatt, [this](const std::function<bool()>& ereignis) {
            ++ereignisse;
            ereignis();
        });
    }

    TestOrdner t{"15.12.2026 09:00"};
    ZaehlSicherung sicherung;
    FakeFahrplanperiode fahrplanperiode;
    // Takes the three members above as arguments, so it has to stay declared after them: members
    // are built in this order.
    Tagesauswahl auswahl{t.umgebung, sicherung, fahrplanperiode};
    Testdruckerwahl wahl;
    int ereignisse = 0;
};

TEST_F(Druckablauf, CheckBoxesAreForcedForThePrintAndPutBack)
{
    struct Fall {
        bool betren;
        bool verspaetungen;
        bool abbrechen;
    };
    // The four settings of the boxes are printed. Cancelling is tried with one setting that the
    // print has to change (true, false) and with the one it needs anyway (false, true), which
    // costs no rebuild.
    const Fall faelle[] = {{false, false, false}, {true, false, false}, {true, true, false},
                           {false, true, false},  {true, false, true},  {false, true, true}};
    for (const Fall& f : faelle) {
        const std::string name =
            std::to_string(f.betren) + std::to_string(f.verspaetungen) + std::to_string(f.abbrechen);
        Kaestchen(f.betren, f.verspaetungen);
        // A copy, because the print may rebuild the rows before they are compared.
        const std::vector<Listenzeile> vorher = auswahl.Zeilen();
        wahl = Testdruckerwahl();
        wahl.abbrechen = f.abbrechen;
        ereignisse = 0;

        EXPECT_EQ(Drucken(), f.abbrechen ? Druckergebnis::abgebrochen : Druckergebnis::gedruckt) << name;
        EXPECT_EQ(wahl.gefragt, 1) << name;
        EXPECT_EQ(auswahl.zustand.betrenZusammenfassen, f.betren) << name;
        EXPECT_EQ(auswahl.zustand.verspaetungenAnzeigen, f.verspaetungen) << name;
        EXPECT_EQ(Kurz(auswahl.Zeilen()), Kurz(vorher)) << name;
        // One rebuild to print and one to put the boxes back, only when a box had to change.
        EXPECT_EQ(sicherung.aufbauten, f.betren || !f.verspaetungen ? 2 : 0) << name;
        // The count is the same for a cancelled print and for one without a rebuild.
        EXPECT_EQ(ereignisse, 2) << name;
        if (!f.abbrechen) {
            // Each Betra on a row of its own.
            EXPECT_TRUE(wahl.drucker.flaeche.Text("Betra: B 1 in Kraft")) << name;
            EXPECT_TRUE(wahl.drucker.flaeche.Text("Betra: B 2 in Kraft")) << name;
            EXPECT_TRUE(wahl.drucker.flaeche.Text("4712")) << name;
        }
        EXPECT_TRUE(t.meldungen.nachrichten.empty()) << name;
    }
}

TEST_F(Druckablauf, AuSendPrintedInBlackIsReportedOnceAfterThePrint)
{
    struct Fall {
        const char* name;
        bool farbig;
        bool leer;
        bool abbrechen;
        size_t warnungen;
    };
    const Fall faelle[] = {
        {"printer without colour", false, false, false, 1},
        {"colour printer", true, false, false, 0},
        {"empty sheet", false, true, false, 0},
        {"cancelled", false, false, true, 0},
    };
    for (const Fall& f : faelle) {
        wahl = Testdruckerwahl();
        // Has to follow the assignment above, which would put the printer's format back to its
        // default.
        wahl.drucker.format.farbig = f.farbig;
        wahl.abbrechen = f.abbrechen;
        // The messages gather in the environment across the rounds, so each round starts with
        // none.
        t.meldungen.nachrichten.clear();
        Drucken(f.leer);
        // Stops the test on a wrong count, because the first message is read next.
        ASSERT_EQ(t.meldungen.nachrichten.size(), f.warnungen) << f.name;
        if (f.warnungen) {
            EXPECT_EQ(t.meldungen.nachrichten[0].text,
                      "Es wurde der Eintrag \"auSend\" in schwarz gedruckt, bitte rot markieren!");
            EXPECT_EQ(t.meldungen.nachrichten[0].titel, "Tagesweiser");
        }
    }
}

TEST_F(Druckablauf, PrinterThatRefusesTheDocumentIsToldAndTheBoxesGoBack)
{
    // Both boxes differ from what the print needs, so both must be put back although nothing was
    // printed.
    Kaestchen(true, false);
    wahl.drucker.nimmtAn = false;
    EXPECT_EQ(Drucken(), Druckergebnis::nichtBegonnen);
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(t.meldungen.nachrichten[0].text, "Der Druck konnte nicht begonnen werden; es wurde nichts gedruckt.");
    EXPECT_TRUE(auswahl.zustand.betrenZusammenfassen);
    EXPECT_FALSE(auswahl.zustand.verspaetungenAnzeigen);
}

TEST_F(Druckablauf, WithoutAPrinterTheSheetIsOfferedAsPdf)
{
    wahl.druckerVorhanden = false;
    // "Nein": nothing is printed and no file dialog opens.
    t.meldungen.antworten = {false};
    EXPECT_EQ(Drucken(), Druckergebnis::abgebrochen);
    ASSERT_EQ(t.meldungen.fragen.size(), 1u);
    EXPECT_EQ(t.meldungen.fragen[0].text, L1("Es ist kein Drucker eingerichtet.\nSoll das Tagesblatt als PDF-Datei "
                                             "gespeichert werden?"));
    // The printer choice is not even asked when there is no printer.
    EXPECT_EQ(wahl.gefragt, 0);

    // "Ja": the sheet goes to the file chosen, suggested by the day.
    EXPECT_EQ(Drucken(), Druckergebnis::gedruckt);
    EXPECT_EQ(wahl.pdfVorschlag, "Tagesblatt 15.12.2026.pdf");
    EXPECT_TRUE(wahl.drucker.beendet);
}

} // namespace
