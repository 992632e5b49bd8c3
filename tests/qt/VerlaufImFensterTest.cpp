/*
 * Tests the windows for an order's history, the shift handover and the changes since the shift
 * began, and the day list's marks, against a change record in a test folder. The fixture's
 * constructor creates the events through store functions and moves the clock between them, so
 * authors, times and order are known in advance. Each test opens windows or builds the list from
 * that folder, operates them by key, mouse or setter and compares the shown texts with those
 * events. Because the expectations hang on that sequence, a step added or moved in the constructor
 * changes counts and row indexes in several tests.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "common/Rechnerangaben.h"
#include "daylist/Listenzeichnung.h"
#include "daylist/Tagesauswahl.h"
#include "daylist/TageslisteModel.h"
#include "daylist/Sicherungspruefung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Dienstaenderungen.h"
#include "store/Dienstuebergabe.h"
#include "support/PdfText.h"
#include "support/TestUmgebung.h"
#include "verlauf/DienstDialog.h"
#include "verlauf/DienstaenderungenDialog.h"
#include "verlauf/VerlaufDialog.h"
#include "widgets/DatumsfeldView.h"

using namespace datenbanktest;

namespace {

// Yields UTF-8, so window texts compare directly with the literals here; texts with umlauts from
// the store or the message boxes are compared with L1(...) instead.
std::string text(const QString& t)
{
    return t.toStdString();
}

// Equal arguments must give equal rows, because the constructor searches the file for a row by its
// text. The departure goes in without a colon: "1205" appears in the windows as 12:05.
Einlegung zug4711(const std::string& am, const std::string& bis, const std::string& abfahrt)
{
    Einlegung e = R("4711", am, bis, "");
    e.Abfahrt = abfahrt;
    return e;
}

// Fills the place of the backup check that Tagesauswahl takes and answers true without looking at
// any file.
class KeineSicherung : public Sicherungspruefung {
public:
    bool SicherungenPruefen() override { return true; }
};

// Order 4711 changed three times under two handovers, then edited outside the program; 4712 entered last.
class VerlaufImFenster : public ::testing::Test {
protected:
    // The checks in here are EXPECT, because a failed ASSERT returns from the function, which a
    // constructor does not permit.
    VerlaufImFenster() : t("15.12.2026 06:00")
    {
        Umgebung& u = t.umgebung;
        u.einstellungen.Fahrplanperiode = COleDateTime::Parse("01.01.2100");
        EXPECT_TRUE(DienstUebernehmen(u, "Erika Muster", "EM"));
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, zug4711("01.12.2026", "31.12.2026", "1205"));
        // Vorstellen counts in days: 0.01 day is 864 seconds, so the second write is dated
        // 06:14:24. The quarter day added afterwards brings the clock to 12:14:24, the time of all
        // later events.
        t.uhr.Vorstellen(0.01);
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, zug4711("01.12.2026", "31.12.2026", "1215"));
        t.uhr.Vorstellen(0.25);
        EXPECT_TRUE(DienstUebernehmen(u, "Max Mustermann", "MM"));
        // Taking two days out of the middle cuts the row of 01.12. to 31.12. apart; the rear
        // piece, 19.12. to 31.12., is the one edited below. The order is found although the
        // departure passed here is empty.
        DatenbankAktualisieren(u, Aktualisierung::Loeschen, zug4711("17.12.2026", "18.12.2026", ""));
        DatenbankAktualisieren(u, Aktualisierung::Schreiben, R("4712", "15.12.2026", "15.12.2026", "Umleitung"));
        std::string datei = t.Lesen("Tagesweiser.dat");
        // This must match the stored row character for character. If it were not in the file, find
        // would give npos and replace would throw std::out_of_range, so a changed row format stops
        // the set-up here instead of surfacing later as a missing event.
        const std::string alt = EinlegungZeile(zug4711("19.12.2026", "31.12.2026", "1215"));
        Einlegung mitGleis = zug4711("19.12.2026", "31.12.2026", "1215");
        mitGleis.Gleis = "3";
        datei.replace(datei.find(alt), alt.size(), EinlegungZeile(mitGleis));
        t.Schreiben("Tagesweiser.dat", datei);
        // The edit above bypassed the store, so the record does not know of it until this
        // comparison adds it as the fourth event of 4711. It has to follow the writing of the
        // file.
        Nachweisschreiber(u).Abgleichen();
    }

    // Column order: time, initials, action, details.
    static std::vector<std::string> Spalten(const QTreeWidgetItem& z)
    {
        std::vector<std::string> s;
        for (int i = 0; i < 4; ++i)
            s.push_back(text(z.text(i)));
        return s;
    }

    // Looks a child up by type and object name. An ASSERT cannot leave a function that returns a
    // value, so a missing child is reported with its name and the null pointer still goes back to
    // the caller.
    template <class T> static T* Element(QWidget& fenster, const char* name)
    {
        T* w = fenster.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Lives longer than the windows, which are locals of the test bodies and work on t.umgebung.
    TestOrdner t;
};

} // namespace

TEST_F(VerlaufImFenster, HistoryShowsEveryEventNewestFirstFieldByFieldAndClosesWithEscape)
{
    VerlaufDialog d(nullptr, t.umgebung, "4711", *VerlaufLesen(t.umgebung, "4711"));
    d.show();
    QTreeWidget* baum = Element<QTreeWidget>(d, "Ereignisse");
    // Four, because the two handovers and the entry of 4712 stand in the same record but do not
    // belong to this order.
    ASSERT_EQ(baum->topLevelItemCount(), 4);
    // An edit from outside the program carries no initials, so its row names computer and user
    // instead.
    const std::string rechner = Rechnername() + " / " + Benutzername();
    EXPECT_EQ(Spalten(*baum->topLevelItem(0)),
              (std::vector<std::string>{"15.12.2026 12:14:24", rechner, "außerhalb des Tagesweisers geändert",
                                        "Gleis: (leer) → 3"}));
    EXPECT_EQ(Spalten(*baum->topLevelItem(1))[1], "MM");
    EXPECT_EQ(Spalten(*baum->topLevelItem(1))[3], "Tage 17.12.–18.12. herausgenommen");
    // Written before the second handover, hence still under EM, while the removal one row above
    // belongs to MM.
    EXPECT_EQ(Spalten(*baum->topLevelItem(2)),
              (std::vector<std::string>{"15.12.2026 06:14:24", "EM", "geändert", "Abfahrt: 12:05 → 12:15"}));
    EXPECT_EQ(Spalten(*baum->topLevelItem(3))[2], "gespeichert");
    // The accessible text of the first column carries the whole row, so a screen reader gets all
    // four columns from one cell.
    EXPECT_EQ(text(baum->topLevelItem(2)->data(0, Qt::AccessibleTextRole).toString()),
              "15.12.2026 06:14:24, EM, geändert: Abfahrt: 12:05 → 12:15");
    EXPECT_EQ(text(d.windowTitle()), "Verlauf von Zug 4711");
    EXPECT_EQ(text(Element<QLabel>(d, "Kopf")->text()), "Zug 4711: 4 Ereignisse, das neueste zuerst.");
    for (const char* knopf : {"Drucken", "AlsPdf", "Schliessen"})
        EXPECT_FALSE(Element<QPushButton>(d, knopf)->text().isEmpty()) << knopf;
    EXPECT_EQ(text(baum->accessibleName()), "Ereignisse");

    // Saved as PDF, read back with its text.
    const std::filesystem::path pdf = t.Ordner() / "verlauf.pdf";
    ASSERT_TRUE(d.AlsPdf(QString::fromStdString(pdf.string())));
    const std::string gelesen = PdfText(pdf);
    // The last piece spans three columns: it is found only if time, initials and action come out
    // of the PDF on one line and in this order.
    for (const char* teil : {"Verlauf von Zug 4711", "Abfahrt: 12:05 → 12:15", "Tage 17.12.–18.12. herausgenommen",
                             "15.12.2026 06:14:24 EM geändert"})
        EXPECT_NE(gelesen.find(teil), std::string::npos) << teil << "\n" << gelesen;

    // The key goes to the tree, not to the dialog, so this also requires the tree to pass Escape
    // on.
    QTest::keyClick(baum, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(VerlaufImFenster, AnOrderWithoutEventsAndAnUnreadableRecordAreTold)
{
    VerlaufDialog leer(nullptr, t.umgebung, "9999", *VerlaufLesen(t.umgebung, "9999"));
    EXPECT_EQ(text(Element<QLabel>(leer, "Kopf")->text()),
              "Der Änderungsnachweis verzeichnet für Zug 9999 keine Änderung.");
    // A directory under the file's name exists but cannot be read as a file, whatever rights the
    // test runs with. Zeigen must then report and return without opening its window, as nobody
    // here would close it.
    std::filesystem::remove(t.Ordner() / "Aenderungsnachweis.dat");
    std::filesystem::create_directory(t.Ordner() / "Aenderungsnachweis.dat");
    VerlaufDialog::Zeigen(nullptr, t.umgebung, "4711");
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(Enthaelt(t.meldungen.nachrichten[0].text, L1("kann nicht gelesen werden")));
}

TEST_F(VerlaufImFenster, HandoverRefusesWrongInputInTheWindowAndRecordsTheRight)
{
    DienstDialog d(nullptr, t.umgebung);
    d.show();
    QLineEdit* name = Element<QLineEdit>(d, "Name");
    QLineEdit* zeichen = Element<QLineEdit>(d, "Namenszeichen");
    QLabel* ablehnung = Element<QLabel>(d, "Ablehnung");
    EXPECT_EQ(text(Element<QLabel>(d, "ImDienst")->text()), "Im Dienst bisher: MM");
    EXPECT_EQ(zeichen->maxLength(), 6);
    const std::string vorher = t.Lesen("Aenderungsnachweis.dat");
    // Each pair breaks one rule: no initials, a digit in the initials, no name, and an arrow in
    // the name, a character Latin-1 does not have. The same name with "JÖ" is accepted further
    // down, so the refusals come from the single wrong part.
    for (const auto& [n, z] : std::vector<std::pair<const char*, const char*>>{
             {"Jörg Österle", ""}, {"Jörg Österle", "J1"}, {"", "JÖ"}, {"Jörg → Österle", "JÖ"}}) {
        name->setText(QString::fromUtf8(n));
        zeichen->setText(QString::fromUtf8(z));
        QTest::mouseClick(Element<QPushButton>(d, "Uebernehmen"), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << n << "/" << z;
        EXPECT_FALSE(ablehnung->isHidden()) << n << "/" << z;
        EXPECT_FALSE(ablehnung->text().isEmpty());
    }
    // Comparing the whole file shows that none of the four refusals left an entry, not even a
    // partial one.
    EXPECT_EQ(t.Lesen("Aenderungsnachweis.dat"), vorher);
    EXPECT_EQ(t.umgebung.namenszeichen, "MM");

    // The surrounding blanks must be gone from the recorded name, which the last line of this test
    // compares in full.
    name->setText(QStringLiteral("  Jörg Österle "));
    zeichen->setText(QStringLiteral("JÖ"));
    // Return in the initials field has to work like a click on the button.
    QTest::keyClick(zeichen, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.umgebung.namenszeichen, L1("JÖ"));
    const auto n = NachweisLesen(t.umgebung);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->eintraege.back().vorgang, L1("Dienst übernommen (Jörg Österle)"));
}

TEST_F(VerlaufImFenster, AfterTheHandoverTheChangesSinceTheShiftBeganAreOfferedOnce)
{
    // The question after the handover is answered with no, so the test need not operate a further
    // window.
    t.meldungen.antworten = {false};
    // Zeigen blocks until its dialog closes. The timer is therefore set beforehand and fires
    // inside the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Erika Muster"));
        d->findChild<QLineEdit*>(QStringLiteral("Namenszeichen"))->setText(QStringLiteral("EM"));
        d->findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
    });
    EXPECT_TRUE(DienstDialog::Zeigen(nullptr, t.umgebung));
    ASSERT_EQ(t.meldungen.fragen.size(), 1u);
    EXPECT_TRUE(Enthaelt(t.meldungen.fragen[0].text, L1("Änderungen seit Dienstbeginn")));
    EXPECT_EQ(t.umgebung.namenszeichen, "EM");

    // Cancelled: nothing recorded, nothing offered.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(DienstDialog::Zeigen(nullptr, t.umgebung));
    EXPECT_EQ(t.meldungen.fragen.size(), 1u);
}

TEST_F(VerlaufImFenster, ChangesSinceTheShiftBeganAreGroupedByOrderAndAPeriodCanBeChosen)
{
    // Without a chosen period the window starts at the first handover, at 06:00:00, although a
    // second one followed at 12:14:24. That is why all four events of 4711 appear, including the
    // two written under EM.
    DienstaenderungenDialog d(nullptr, t.umgebung);
    ASSERT_TRUE(d.Anzeigen());
    d.show();
    QTreeWidget* baum = Element<QTreeWidget>(d, "Ereignisse");
    ASSERT_EQ(baum->topLevelItemCount(), 2);
    EXPECT_EQ(text(baum->topLevelItem(0)->text(0)), "Zug 4711");
    EXPECT_EQ(baum->topLevelItem(0)->childCount(), 4);
    // Within an order the newest event also comes first, so the change of 06:14:24 is third.
    EXPECT_EQ(Spalten(*baum->topLevelItem(0)->child(2))[3], "Abfahrt: 12:05 → 12:15");
    EXPECT_EQ(text(baum->topLevelItem(1)->text(0)), "Zug 4712");
    EXPECT_EQ(text(Element<QLabel>(d, "Kopf")->text()),
              "Seit der Dienstübernahme durch Erika Muster (EM) am 15.12.2026 06:00:00: 2 Aufträge geändert.");

    // A period of a day without changes, then the day of them.
    t.uhr.Vorstellen(2.0);
    // The clock now stands on 17.12. while the order runs on 20.12.; the period below goes by the
    // day of the change, not by the day the train runs.
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("4713", "20.12.2026", "20.12.2026", ""));
    DatumsfeldView* von = Element<DatumsfeldView>(d, "von");
    DatumsfeldView* bis = Element<DatumsfeldView>(d, "bis");
    // Setting a date must select the period option by itself, but the list is only expected to
    // follow after the click on the button.
    von->setDate(QDate(2026, 12, 16));
    bis->setDate(QDate(2026, 12, 16));
    EXPECT_TRUE(Element<QRadioButton>(d, "Zeitraum")->isChecked());
    QTest::mouseClick(Element<QPushButton>(d, "Anzeigen"), Qt::LeftButton);
    EXPECT_EQ(baum->topLevelItemCount(), 0);
    EXPECT_EQ(text(Element<QLabel>(d, "Kopf")->text()), "Vom 16.12.2026 bis 16.12.2026: keine Änderungen.");
    // The end day counts in full: the change made at 12:14:24 on 17.12. falls within 16.12. to
    // 17.12.
    bis->setDate(QDate(2026, 12, 17));
    QTest::mouseClick(Element<QPushButton>(d, "Anzeigen"), Qt::LeftButton);
    ASSERT_EQ(baum->topLevelItemCount(), 1);
    EXPECT_EQ(text(baum->topLevelItem(0)->text(0)), "Zug 4713");

    const std::filesystem::path pdf = t.Ordner() / "aenderungen.pdf";
    ASSERT_TRUE(d.AlsPdf(QString::fromStdString(pdf.string())));
    const std::string gelesen = PdfText(pdf);
    for (const char* teil : {"Änderungen seit Dienstbeginn", "Vom 16.12.2026 bis 17.12.2026", "Zug 4713"})
        EXPECT_NE(gelesen.find(teil), std::string::npos) << teil << "\n" << gelesen;
    QTest::keyClick(baum, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(VerlaufImFenster, DayListMarksTheOrdersChangedSinceTheShiftBeganForEyeAndScreenReader)
{
    KeineSicherung sicherung;
    FakeFahrplanperiode periode;
    Tagesauswahl auswahl(t.umgebung, sicherung, periode);
    auswahl.Starten();
    TageslisteModel model(auswahl.Zeilen());
    // Collects what a screen reader would be told for the marked rows. The text begins with the
    // train number, so the result also shows which orders are marked and in which sequence.
    auto markiert = [&] {
        std::vector<std::string> zuege;
        for (int r = 0; r < model.rowCount(); ++r) {
            const std::string gesagt = text(model.index(r, SpalteVerkehrt).data(Qt::AccessibleTextRole).toString());
            if (Enthaelt(gesagt, "geändert seit Dienstbeginn"))
                zuege.push_back(gesagt);
        }
        return zuege;
    };
    // The model was built on the rows of auswahl, so each rebuild runs inside Aendern, which lets
    // the model follow the exchange of its rows.
    model.Aendern([&] { auswahl.TageslisteAufbauen(); });
    ASSERT_GE(model.rowCount(), 3);
    EXPECT_TRUE(markiert().empty()); // no marks handed in: none shown

    Dienstmarken marken;
    // Handed over once by pointer and used again by the later rebuilds, so marken has to stay
    // alive as long as lists are built.
    auswahl.DienstmarkenSetzen(&marken);
    model.Aendern([&] { auswahl.TageslisteAufbauen(); });
    // 4711 twice: yesterday's open train and today's.
    EXPECT_EQ(markiert(), (std::vector<std::string>{"4711, geändert seit Dienstbeginn", "4711, geändert seit Dienstbeginn",
                                                    "4712, geändert seit Dienstbeginn"}));
    // A new handover clears them; a change after it marks its order.
    ASSERT_TRUE(DienstUebernehmen(t.umgebung, "Erika Muster", "EM"));
    model.Aendern([&] { auswahl.TageslisteAufbauen(); });
    EXPECT_TRUE(markiert().empty());
    // The clock has not moved since the constructor: the earlier changes, the new handover and
    // this change all bear 12:14:24. Times alone could not separate them, so the marks have to
    // respect the order of the entries.
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("4712", "15.12.2026", "15.12.2026", "Umleitung 2"));
    model.Aendern([&] { auswahl.TageslisteAufbauen(); });
    EXPECT_EQ(markiert(), std::vector<std::string>{"4712, geändert seit Dienstbeginn"});
    // The eye's mark obeys the same rule as the spoken text: train rows of 4712 get it in
    // SpalteVerkehrt, and every other row yields -1.
    for (const Listenzeile& z : auswahl.Zeilen())
        EXPECT_EQ(Markenspalte(z), z.zugnummer == "4712" && z.art == Zeilenart::Zug ? SpalteVerkehrt : -1);
}

// Pictures of the new windows at 100 %, 200 % and 300 % for looking at; runs only when TW_BILDSCHIRMFOTOS names the
// folder for the PNGs. At every size the texts of the first event fit their column's height.
TEST_F(VerlaufImFenster, Bildschirmfotos)
{
    const char* ziel = std::getenv("TW_BILDSCHIRMFOTOS");
    if (ziel == nullptr || *ziel == '\0')
        GTEST_SKIP() << "TW_BILDSCHIRMFOTOS names no folder";
    std::filesystem::create_directories(ziel);
    // The events are processed before the grab so that layout and painting are done. Closing the
    // window afterwards keeps it from lying over the next one.
    auto aufnehmen = [&](QWidget& w, const std::string& name) {
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromStdString((std::filesystem::path(ziel) / (name + ".png")).string())));
        w.close();
    };
    for (int prozent : {100, 200, 300}) {
        // Set before the windows are built, so that each is laid out at this size; at 200 the
        // first picture is named verlauf_200.png.
        t.umgebung.einstellungen.Schriftgroesse = prozent;
        const std::string p = "_" + std::to_string(prozent);
        VerlaufDialog v(nullptr, t.umgebung, "4711", *VerlaufLesen(t.umgebung, "4711"));
        aufnehmen(v, "verlauf" + p);
        DienstDialog d(nullptr, t.umgebung);
        aufnehmen(d, "dienst" + p);
        DienstaenderungenDialog a(nullptr, t.umgebung);
        ASSERT_TRUE(a.Anzeigen());
        aufnehmen(a, "aenderungen" + p);
    }
}
