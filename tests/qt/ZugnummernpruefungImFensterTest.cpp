/*
 * Tests that the main window's form looks up the typed train number among the templates for trains
 * run on demand, and that the save button's caption, the date labels and the status line follow
 * the result. Both tests write a template file before opening the window, type a number and read
 * the widgets; the second also saves and checks the written entry and the new caption.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "qt/Hauptfenster.h"

namespace {

// The window's form runs the train-number check on every keystroke and the "Bedarfszug" box on its click.
TEST_F(Hauptfenster, TippenUndBedarfszugkaestchenFuehrenDieZugnummernpruefungAus)
{
    // Template 815 for 2026, Monday to Friday; the clock stands on Tuesday 15.12.2026.
    Konfiguration("");
    ordner.Schreiben("Bedorf BfBedarfszug.dat",
                     "815#01.01.2026#31.12.2026#10:15#10:20#Adorf#Bedorf######Montag#Dienstag#"
                     "Mittwoch#Donnerstag#Freitag##########\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    QLineEdit* zugnummer = Element<QLineEdit>("1000");
    QPushButton* speichern = Element<QPushButton>("1021");

    // "81" matches no template, so the caption stays neutral; the third digit completes 815 and
    // must switch it without leaving the field.
    QTest::keyClicks(zugnummer, QStringLiteral("81"));
    EXPECT_EQ(speichern->accessibleName(), QStringLiteral("Speichern"));
    QTest::keyClicks(zugnummer, QStringLiteral("5"));
    EXPECT_EQ(speichern->text(), QStringLiteral("Bedarf&szug einlegen")); // Alt+S, whatever the caption
    EXPECT_EQ(speichern->accessibleName(), QStringLiteral("Bedarfszug einlegen"));
    // The two labels show the template's validity in brackets, not the day of the list.
    EXPECT_EQ(Element<QLabel>("1047")->text(), QStringLiteral("(01.01.2026)"));
    EXPECT_EQ(Element<QLabel>("1048")->text(), QStringLiteral("(31.12.2026)"));
    EXPECT_EQ(Element<QComboBox>("1010")->currentText(), QStringLiteral("Adorf"));

    // 4711 has no template, so ticking the box offers to create one instead of inserting a train.
    zugnummer->clear();
    QTest::keyClicks(zugnummer, QStringLiteral("4711"));
    QTest::mouseClick(Element<QCheckBox>("1016"), Qt::LeftButton);
    EXPECT_EQ(speichern->accessibleName(), QStringLiteral("Bedarfszug anlegen"));
    EXPECT_TRUE(Element<QLabel>("1038")->text().startsWith(QStringLiteral("Bedarfszug noch nicht in Datenbank!")));
}

// After the train is inserted the caption says what the next press does: change that entry.
TEST_F(Hauptfenster, NachDemEinlegenSagtDieBeschriftungWasDerNaechsteKlickTut)
{
    Konfiguration("");
    ordner.Schreiben("Bedorf BfBedarfszug.dat",
                     "815#01.01.2026#31.12.2026#10:15#10:20#Adorf#Bedorf######Montag#Dienstag#"
                     "Mittwoch#Donnerstag#Freitag##########\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    QPushButton* speichern = Element<QPushButton>("1021");
    QTest::keyClicks(Element<QLineEdit>("1000"), QStringLiteral("815"));
    ASSERT_EQ(speichern->accessibleName(), QStringLiteral("Bedarfszug einlegen"));

    // The template covers the whole year, but the saved entry covers only the current day: both
    // dates in the row are 15.12.2026. The check compares the start of the file and leaves the
    // remaining fields open.
    speichern->click();
    EXPECT_EQ(Element<QLabel>("1038")->text(), QStringLiteral("Eintrag gespeichert."));
    EXPECT_TRUE(ordner.Lesen("Bedorf BfTagesweiser.dat").rfind("815#15.12.2026#15.12.2026#", 0) == 0);
    EXPECT_EQ(speichern->accessibleName(), QString::fromUtf8("Einlegung ändern"));
    // The label has changed from the template's first day, 01.01.2026, to that of the new entry,
    // so the form now stands on the entry.
    EXPECT_EQ(Element<QLabel>("1047")->text(), QStringLiteral("(15.12.2026)"));
}

} // namespace
