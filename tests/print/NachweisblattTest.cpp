/*
 * Checks the printed sheet of recorded changes on two levels. The first three tests build an
 * extract with its events by hand, print it on a printer that records what it is given, and read
 * the texts back with their page, font and rectangle. They cover page breaks, the breaking of long
 * lines, and the two ways an event can read: as raw record lines when Nachweiszeilen is passed, or
 * field by field by default. The last test goes the whole way instead: it changes a database in a
 * test folder, lets the companion program write a PDF and searches the text taken out of it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Latin1.h"
#include "print/Druckaufzeichnung.h"
#include "print/Nachweisblatt.h"
#include "store/Begleitprogramm.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "support/PdfText.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

// The record lines alternate, starting with a removed one, and count up from 4700: with zeilen =
// 2, 4700 is removed and 4701 added. An even offset therefore prints with "- " and an odd one with
// "+ ", which the page checks below rely on.
Nachweiseintrag ereignis(std::uint64_t nr, int zeilen)
{
    Nachweiseintrag e;
    e.nr = nr;
    e.zeit = "15.12.2026 05:40:12";
    e.rechner = "STW-PC1";
    e.benutzer = "fdl";
    e.vorgang = L1("geändert");
    e.datei = "Tagesweiser.dat";
    for (int i = 0; i < zeilen; ++i)
        (i % 2 ? e.hinzugefuegt : e.entfernt).push_back(std::to_string(4700 + i) + "#01.12.2026#31.12.2026#");
    return e;
}

// Holds no events yet; each test puts in its own. The entry number 120 and the chain value go into
// the page heading and need not match the events' numbers.
Nachweisauszug auszug()
{
    Nachweisauszug a;
    a.stellwerk = "Adorf Af";
    a.von = COleDateTime::Parse("15.12.2026");
    a.bis = COleDateTime::Parse("17.12.2026");
    a.gedruckt = COleDateTime::Parse("17.12.2026 10:30:00");
    a.nr = 120;
    a.kette = Sha256::Von("kette");
    return a;
}

// The page a text of the recording stands on, or 0.
int seiteVon(const Druckaufzeichnung& f, const std::string& text)
{
    // Pages count from 1, so a missing text gives 0 and fails the comparison with a page instead
    // of dereferencing null.
    const Druckaufzeichnung::Eintrag* e = f.Text(text);
    return e ? e->seite : 0;
}

// Every page carries the heading; an event that fits a page is not split, a longer one goes on with its heading
// repeated, and no line runs below the bottom margin.
TEST(Nachweisblatt, HeadingOnEveryPageAndEventsBrokenSensibly)
{
    Nachweisauszug a = auszug();
    // The sizes pick the cases: 2 lines leave most of page 1 free, 72 fit a page but not the rest
    // of page 1, 160 need more than a page, and 0 leaves a heading alone.
    a.eintraege = {ereignis(7, 2), ereignis(8, 72), ereignis(9, 160), ereignis(10, 0)};
    // Event 10 has initials and no file: its heading puts the initials first with computer and
    // user in brackets behind them, and ends after the action.
    a.eintraege[3].vorgang = L1("Dienst übernommen");
    a.eintraege[3].datei.clear();
    a.eintraege[3].namenszeichen = L1("Mü");
    Testdrucker drucker;
    ASSERT_EQ(NachweisDrucken(drucker, a, Nachweiszeilen), Druckergebnis::gedruckt);
    const Druckaufzeichnung& f = drucker.flaeche;
    EXPECT_EQ(drucker.dokument, L1("Änderungsnachweis"));
    const int seiten = drucker.Seiten();
    ASSERT_GE(seiten, 4);
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        std::vector<std::string> texte;
        for (const auto* t : f.Texte(s))
            texte.push_back(t->text);
        // An assertion that stops the test, because the five heading texts are read by index next.
        ASSERT_GE(texte.size(), 5u);
        EXPECT_EQ(texte[0], L1("Änderungsnachweis Adorf Af"));
        EXPECT_EQ(texte[1], "Seite " + std::to_string(s) + " von " + std::to_string(seiten));
        EXPECT_EQ(texte[2], "Zeitraum: 15.12.2026 bis 17.12.2026");
        EXPECT_EQ(texte[3], L1("Gedruckt am 17.12.2026 10:30:00; Stand des Änderungsnachweises: Eintrag 120"));
        EXPECT_EQ(texte[4], "Kettenwert (SHA-256) von Eintrag 120: " + Sha256Hex(Sha256::Von("kette")));
        for (const auto* t : f.Texte(s))
            EXPECT_LE(t->rechteck.unten, 2970 - 120) << t->text;
    }
    const std::string kopf8 = L1("Eintrag 8   15.12.2026 05:40:12   STW-PC1/fdl   geändert   Tagesweiser.dat");
    ASSERT_TRUE(f.Text(kopf8));
    EXPECT_EQ(f.Text(kopf8)->schrift.gewicht, 700);
    ASSERT_TRUE(f.Text("- 4700#01.12.2026#31.12.2026#"));
    // Events 7, 8 and 9 all hold this line; page 1 is where event 7 has it.
    EXPECT_EQ(seiteVon(f, "- 4700#01.12.2026#31.12.2026#"), 1);
    // Event 8 does not fit below event 7: it begins on page 2 and ends there.
    EXPECT_EQ(f.Text(kopf8)->seite, 2);
    // 4771 is 4700 + 71, the last of event 8's 72 lines; 71 is odd, so it is an added one.
    EXPECT_EQ(seiteVon(f, "+ 4771#01.12.2026#31.12.2026#"), 2);
    // Event 9 is longer than a page: begun on page 3, it goes on with its heading again.
    EXPECT_EQ(seiteVon(f, L1("Eintrag 9   15.12.2026 05:40:12   STW-PC1/fdl   geändert   Tagesweiser.dat")), 3);
    EXPECT_EQ(seiteVon(f, "Eintrag 9 (Fortsetzung)"), 4);
    EXPECT_EQ(seiteVon(f, L1("Eintrag 10   15.12.2026 05:40:12   Mü (STW-PC1/fdl)   Dienst übernommen")), seiten);
}

// A line wider than the page is broken after a field, and its parts together give it whole.
TEST(Nachweisblatt, LongRecordLinesAreBrokenAtFields)
{
    Nachweisauszug a = auszug();
    Nachweiseintrag e = ereignis(7, 0);
    std::string lang = "4711";
    for (int i = 0; i < 26; ++i)
        lang += "#Feld" + std::to_string(i);
    e.hinzugefuegt = {lang};
    a.eintraege = {e};
    // A first faulty entry makes the sheet print the warning checked below, beside the events it
    // still lists.
    a.ersterFehler = 99;
    Testdrucker drucker;
    ASSERT_EQ(NachweisDrucken(drucker, a, Nachweiszeilen), Druckergebnis::gedruckt);
    std::string zusammen;
    int teile = 0;
    for (const auto* t : drucker.flaeche.Texte())
        if (t->text.find("Feld") != std::string::npos) {
            ++teile;
            // The parts are joined with nothing between them, so a "#" lost or doubled at a break
            // shows in the comparison with the whole line.
            zusammen += t->text;
            EXPECT_LE(drucker.flaeche.Textbreite(t->text, t->schrift), t->rechteck.rechts - t->rechteck.links);
            // The line ends in "Feld25" without a "#", so its last part is let off by being the
            // last text of the recording. This also requires that nothing, the warning included,
            // is printed after the events.
            EXPECT_TRUE(t->text.back() == '#' || t->text == drucker.flaeche.Texte().back()->text) << t->text;
        }
    EXPECT_GE(teile, 2);
    EXPECT_EQ(zusammen, "+ " + lang);
    EXPECT_TRUE(drucker.flaeche.Text(
        L1("Achtung: Änderungsnachweis ab Eintrag 99 verändert; was danach steht, ist nicht gedruckt.")));

    // A fresh printer, so that texts of the first print cannot satisfy the check for an extract
    // without events.
    a.eintraege.clear();
    Testdrucker leer;
    ASSERT_EQ(NachweisDrucken(leer, a), Druckergebnis::gedruckt);
    EXPECT_TRUE(leer.flaeche.Text(L1("Im Zeitraum keine Einträge.")));
}

// By default each event reads as its orders' changes field by field, in UTF-8 as a text kind of its own (ISO 8859-1
// has no "→"); the headings stay ISO 8859-1. A long text is broken between whole characters.
TEST(Nachweisblatt, ChangesReadFieldByFieldInUtf8)
{
    Einlegung alt = R("4711", "01.12.2026", "31.12.2026", L1("Umleitung über Gmünd"));
    alt.Abfahrt = "1205";
    Einlegung neu = alt;
    neu.Abfahrt = "1215";
    Nachweiseintrag e = ereignis(7, 0);
    e.entfernt = {EinlegungZeile(alt)};
    e.hinzugefuegt = {EinlegungZeile(neu)};
    // A remark without a blank wider than the page, of two-byte characters in UTF-8.
    Nachweiseintrag lang = ereignis(8, 0);
    std::string bemerkung;
    for (int i = 0; i < 200; ++i)
        bemerkung += L1("ü");
    // neu still has the departure 12:15, so event 8 changes two fields. Event 7 is not touched by
    // this, as its record line was already made as a string above.
    neu.Bemerkungen = bemerkung;
    lang.entfernt = {EinlegungZeile(alt)};
    lang.hinzugefuegt = {EinlegungZeile(neu)};
    Nachweisauszug a = auszug();
    a.eintraege = {e, lang};
    Testdrucker drucker;
    ASSERT_EQ(NachweisDrucken(drucker, a), Druckergebnis::gedruckt);
    const Druckaufzeichnung& f = drucker.flaeche;
    const auto* feld = f.Text("4711: Abfahrt: 12:05 → 12:15");
    ASSERT_TRUE(feld);
    EXPECT_TRUE(feld->utf8);
    EXPECT_EQ(feld->schrift.gewicht, 400);
    const auto* kopf = f.Text(L1("Eintrag 7   15.12.2026 05:40:12   STW-PC1/fdl   geändert   Tagesweiser.dat"));
    ASSERT_TRUE(kopf);
    EXPECT_FALSE(kopf->utf8);
    ASSERT_TRUE(f.Text(L1("Änderungsnachweis Adorf Af")));
    EXPECT_FALSE(f.Text(L1("Änderungsnachweis Adorf Af"))->utf8);
    // Event 8's remark, the last text: its parts begin on a character each and give it whole.
    const std::vector<const Druckaufzeichnung::Eintrag*> texte = f.Texte();
    // The search takes the first text of the remark; the loop below can then run to the end of the
    // recording, since the remark is the last thing printed.
    const auto anfang = std::find_if(texte.begin(), texte.end(), [](const Druckaufzeichnung::Eintrag* t) {
        return t->text.rfind("4711: Bemerkungen: ", 0) == 0;
    });
    ASSERT_NE(anfang, texte.end());
    std::string zusammen;
    for (auto it = anfang; it != texte.end(); ++it) {
        EXPECT_TRUE((*it)->utf8);
        // In UTF-8 a byte of the form 10xxxxxx continues a character. "ü" is C3 BC: a break inside
        // it would start a part with BC, and BC & C0 is 80.
        EXPECT_NE(static_cast<unsigned char>((*it)->text.front()) & 0xC0, 0x80) << (*it)->text;
        EXPECT_LE(drucker.flaeche.TextbreiteUtf8((*it)->text, (*it)->schrift),
                  (*it)->rechteck.rechts - (*it)->rechteck.links);
        zusammen += (*it)->text;
    }
    EXPECT_GE(texte.end() - anfang, 2);
    EXPECT_EQ(zusammen, "4711: Bemerkungen: Umleitung über Gmünd → " + Utf8AusLatin1(bemerkung));
}

// The companion prints the period of a real record into a PDF, which reads back with its text.
TEST(Nachweisblatt, CompanionWritesThePdf)
{
    TestOrdner t("15.12.2026 09:00");
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n");
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    t.Schreiben("Adorf AfTagesweiser.dat", Datei({R("4711", "01.12.2026", "31.12.2026", L1("Gmünd"))}));
    // Taking three days out of 01.12. to 31.12. leaves two periods, 01.12. to 14.12. and 18.12. to
    // 31.12. The first is looked for as an added record line further down.
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, R("4711", "15.12.2026", "17.12.2026", ""));
    // The second period is written twice, first with departure 12:05 and then with 12:15, so that
    // the last event has a changed time to show field by field.
    Einlegung frueher = R("4711", "18.12.2026", "31.12.2026", L1("Gmünd"));
    frueher.Abfahrt = "1205";
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, frueher);
    frueher.Abfahrt = "1215";
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, frueher);
    const std::filesystem::path pdf = t.Ordner() / "Nachweis.pdf";
    // --now fixes the clock: it gives the time of printing and, with no end of the period passed,
    // also its last day, 16.12.2026.
    const auto lauf = begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "--now", "16.12.2026 10:00",
                                                   "print-record", "--from", "15.12.2026", "--pdf", pdf.u8string()});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) missing or the PDF unreadable";
    for (const char* teil : {"Änderungsnachweis Adorf Af", "Seite 1 von 1", "Zeitraum: 15.12.2026 bis 16.12.2026",
                             "Gedruckt am 16.12.2026 10:00:00", "Eintrag 3", "gelöscht", "Tagesweiser.dat",
                             "4711: Tage 15.12.–17.12. herausgenommen", "Abfahrt: 12:05 → 12:15"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // Without --record-lines no raw line may appear. The next run asks for them and writes to the
    // same path, so the PDF has to be read anew after each run.
    EXPECT_EQ(text.find("- 4711#"), std::string::npos) << text;
    const auto zeilen = begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "--now", "16.12.2026 10:00",
                                                    "print-record", "--from", "15.12.2026", "--record-lines", "--pdf",
                                                    pdf.u8string()});
    EXPECT_EQ(zeilen.status, 0) << zeilen.fehler;
    const std::string mitZeilen = PdfText(pdf);
    for (const char* teil : {"- 4711#01.12.2026#31.12.2026#", "+ 4711#01.12.2026#14.12.2026#", "Gmünd"})
        EXPECT_NE(mitZeilen.find(teil), std::string::npos) << teil << "\n" << mitZeilen;
    // The changes were made on 15.12., the day the test folder was set to, so a period from 16.12.
    // holds none. That is still a success with a sheet of its own.
    const auto spaeter = begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "--now", "16.12.2026 10:00",
                                                      "print-record", "--from", "16.12.2026", "--pdf", pdf.u8string()});
    EXPECT_EQ(spaeter.status, 0) << spaeter.fehler;
    EXPECT_NE(PdfText(pdf).find("Im Zeitraum keine Einträge."), std::string::npos);

    // Missing options and a date that cannot be read both end with status 2, unlike the empty
    // period above.
    EXPECT_EQ(begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "print-record"}).status, 2);
    EXPECT_EQ(
        begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "print-record", "--from", "x", "--pdf", "a.pdf"})
            .status,
        2);
}

} // namespace
