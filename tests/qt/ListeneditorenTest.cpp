/*
 * Drives the list editors with real mouse and key events and compares the files they leave behind.
 * One fixture opens the on-demand trains dialog directly on a folder with two templates; the tests
 * at the end open the editors through the main window's commands. An edit goes from the box over a
 * cell through the column's check into the list, and reaches the file only when the dialog is
 * saved. Much of the checking concerns which widget gets Enter and Escape, since the same keys
 * also close the dialog. Buttons, lists and commands are found by their numeric object names.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "masterlists/CZugmeldestellen.h"
#include "ondemand/Bedarfszuegeanzeigen.h"
#include "qt/Hauptfenster.h"
#include "store/Einlegung.h"
#include "support/TestUmgebung.h"
#include "widgets/CEditableListCtrl.h"
#include "widgets/CInPlaceEdit.h"

namespace {

// The name starts with the Stellwerk setting, so each test using this file must set that to
// "Bedorf Bf".
const char* const datei = "Bedorf BfBedarfszug.dat";

// Uses the store's own line writer, so a saved file can be compared with the expected text byte
// for byte, line ends included.
std::string vorlage(const std::string& zugnummer, const std::string& ankunft)
{
    Einlegung e;
    e.Zugnummer = zugnummer;
    e.Am = COleDateTime::Datum(2026, 12, 14);
    e.Bis = COleDateTime::Datum(2027, 12, 11);
    e.Ankunft = ankunft;
    e.Von = "Adorf";
    return EinlegungZeile(e) + "\r\n";
}

// The on-demand trains editor, shown and active, on a folder with the templates 100 and 20.
class Bedarfszugeditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setting and the file must be in place before the dialog is constructed, because the
        // constructor already fills the list.
        ordner.umgebung.einstellungen.Stellwerk = "Bedorf Bf";
        ordner.Schreiben(datei, inhalt);
        dialog = std::make_unique<Bedarfszuegeanzeigen>(ordner.umgebung);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        liste = dialog->findChild<CEditableListCtrl*>(QStringLiteral("1059"));
        ASSERT_NE(liste, nullptr);
    }

    QString zelle(int zeile, int spalte) const { return liste->model()->index(zeile, spalte).data().toString(); }

    // Clicks a cell and returns the editor that opened over it.
    CInPlaceEdit* klicken(int zeile, int spalte)
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // list widget. The result is null when the click opened no editor.
        const QRect rechteck = liste->visualRect(liste->model()->index(zeile, spalte));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rechteck.center());
        return liste->Bearbeitung();
    }

    // Declared before the dialog and so destroyed after it: the dialog works on this folder's
    // environment.
    TestOrdner ordner;
    // The file has 100 before 20, but the list shows them sorted: row 0 is train 20 with 08:15,
    // row 1 is train 100 with 10:00. The row numbers in the tests rely on this.
    const std::string inhalt = vorlage("100", "10:00") + vorlage("20", "08:15");
    std::unique_ptr<Bedarfszuegeanzeigen> dialog;
    CEditableListCtrl* liste = nullptr;
};

TEST_F(Bedarfszugeditor, ClickOpensTheEditorOverExactlyThatCellWithItsTextSelected)
{
    EXPECT_EQ(zelle(0, 0), QStringLiteral("20"));
    CInPlaceEdit* box = klicken(1, 4);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), liste->visualRect(liste->model()->index(1, 4)));
    EXPECT_EQ(box->selectedText(), QStringLiteral("10:00"));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(liste->Auswahl(), 1);
    EXPECT_FALSE(box->accessibleName().isEmpty());
}

TEST_F(Bedarfszugeditor, EscapeKeepsTheCellEnterStoresItAfterTheColumnsCheck)
{
    CInPlaceEdit* box = klicken(0, 4);
    ASSERT_NE(box, nullptr);
    // The old text is selected when the box opens, so typing replaces it instead of adding to it.
    QTest::keyClicks(box, QStringLiteral("1234"));
    QTest::keyClick(box, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(zelle(0, 4), QStringLiteral("08:15"));
    EXPECT_TRUE(dialog->isVisible()); // Escape went to the box, not to the dialog
    EXPECT_EQ(liste->Bearbeitung(), nullptr);

    // Four digits that form a time get a colon; "12" is too short and "2561" would be 25:61, so
    // both leave the cell empty.
    const std::pair<const char*, const char*> faelle[] = {{"1234", "12:34"}, {"12", ""}, {"2561", ""}};
    for (const auto& [eingabe, ergebnis] : faelle) {
        box = klicken(0, 4);
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, QString::fromLatin1(eingabe));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(zelle(0, 4), QString::fromLatin1(ergebnis)) << eingabe;
        EXPECT_TRUE(dialog->isVisible()); // Enter did not press "Speichern"
    }
    // A text of six characters or more is refused: the cell keeps its text.
    box = klicken(0, 4);
    QTest::keyClicks(box, QStringLiteral("123456"));
    QTest::keyClick(box, Qt::Key_Enter);
    // The last case above left the cell empty, so the text it keeps is the empty one.
    EXPECT_EQ(zelle(0, 4), QString());
    // The stored edits exist only in the dialog's list; without a save the file is untouched.
    EXPECT_EQ(ordner.Lesen(datei), inhalt);
}

// By keyboard: a cell reached with the arrow keys, F2, typing, Enter. Enter held down repeats itself after the edit
// ended, now at the list: the repeats must not press "Speichern" either.
TEST_F(Bedarfszugeditor, EnterThatEndsAnEditByKeyboardNeverPressesSpeichern)
{
    // Return is on the main block and Enter on the number pad; they are different key codes, and
    // the second also carries the keypad modifier.
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(taste);
        liste->setFocus(Qt::TabFocusReason);
        liste->setCurrentIndex(liste->model()->index(0, 0));
        // Down and Right lead from row 0, column 0 to row 1, column 1, where F2 opens the box
        // without any mouse.
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Right);
        QTest::keyClick(liste, Qt::Key_F2);
        CInPlaceEdit* box = liste->Bearbeitung();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Zeile(), 1);
        QTest::keyClicks(box, QStringLiteral("Umleitung"));
        const Qt::KeyboardModifiers ziffernblock = taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Pressed but not released: the key counts as held until the release further down, which
        // goes to the list.
        QTest::keyPress(box, taste, ziffernblock);
        for (int wiederholung = 0; wiederholung < 3; ++wiederholung) {
            // The last argument marks the event as an automatic repeat, which sets it apart from a
            // new press.
            QKeyEvent nochmal(QEvent::KeyPress, taste, ziffernblock, QStringLiteral("\r"), true);
            QApplication::sendEvent(liste, &nochmal); // the list has the focus back
        }
        QTest::keyRelease(liste, taste, ziffernblock);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(ordner.Lesen(datei), inhalt);
        EXPECT_EQ(liste->Bearbeitung(), nullptr);
    }
    // A press of its own still presses the dialog's default button, as in every dialog.
    QTest::keyClick(liste, Qt::Key_Return);
    // The key was released in the loop, so this press is a new one and closes the dialog through
    // its default button.
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Bedarfszugeditor, ClickingAnotherRowStoresTheEditAndRefusedCharactersNeverReachTheCell)
{
    CInPlaceEdit* box = klicken(0, 11);
    ASSERT_NE(box, nullptr);
    // The box refuses "#" while typing, which leaves "ja"; the column's check then turns that into
    // "x" when the edit is stored.
    QTest::keyClicks(box, QStringLiteral("ja#"));
    EXPECT_EQ(box->text(), QStringLiteral("ja"));
    // One click does two things: it ends the edit in row 0, storing it, and opens a new box in row
    // 1.
    CInPlaceEdit* zweite = klicken(1, 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(zelle(0, 11), QStringLiteral("x"));
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->Zeile(), 1);
    EXPECT_EQ(liste->Auswahl(), 1);
}

TEST_F(Bedarfszugeditor, TypingWidensTheEditorUpToTheListsRightEdge)
{
    CInPlaceEdit* box = klicken(0, 8);
    ASSERT_NE(box, nullptr);
    const int anfang = box->width();
    QTest::keyClicks(box, QStringLiteral("Umleitung"));
    EXPECT_GT(box->width(), anfang);
    // 300 wide letters need far more room than the list has, so the box must stop growing within
    // ten pixels of the viewport's right edge.
    QTest::keyClicks(box, QString(300, QLatin1Char('w')));
    EXPECT_LE(box->geometry().right(), liste->viewport()->width());
    EXPECT_GT(box->geometry().right(), liste->viewport()->width() - 10);
}

TEST_F(Bedarfszugeditor, DeleteAndCancelLeavesTheFileDeleteAndSaveRemovesTheTemplate)
{
    // The click selects row 0 but also opens a box; Escape closes it, so that Delete then removes
    // the row and does not edit text.
    klicken(0, 0);
    QTest::keyClick(liste->Bearbeitung(), Qt::Key_Escape);
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_EQ(liste->model()->rowCount(), 1);
    // Button "2" cancels and button "1" saves, in each dialog of these tests.
    dialog->findChild<QPushButton*>(QStringLiteral("2"))->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(ordner.Lesen(datei), inhalt);

    // A new dialog reads the file again and so has both templates. It is never shown; the action
    // and the button are triggered directly.
    Bedarfszuegeanzeigen neu(ordner.umgebung);
    auto* l = neu.findChild<CEditableListCtrl*>(QStringLiteral("1059"));
    // Row 1 is train 100, so only the template of train 20 remains after saving.
    l->setCurrentIndex(l->model()->index(1, 0));
    neu.findChild<QAction*>(QStringLiteral("32794"))->trigger();
    neu.findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_EQ(neu.result(), QDialog::Accepted);
    EXPECT_EQ(ordner.Lesen(datei), vorlage("20", "08:15"));
}

TEST_F(Bedarfszugeditor, SaveTakesTheOpenEdit)
{
    CInPlaceEdit* box = klicken(1, 0);
    ASSERT_NE(box, nullptr);
    // Empties the number of train 100 while the box stays open. Saving must first take over this
    // edit; the template without a number is then left out of the file.
    QTest::keyClick(box, Qt::Key_Delete);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ordner.Lesen(datei), vorlage("20", "08:15"));
}

// Runs `schritt` on the modal dialog the next command opens.
template <class Dialog> void ImDialog(std::function<void(Dialog&)> schritt)
{
    // Must be called before the command is triggered: the command returns only after its dialog
    // closes, so the step has to run from the timer inside the dialog's own event loop.
    QTimer::singleShot(0, [schritt] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        schritt(*dialog);
        // A step that leaves its dialog open would keep the triggering command from ever
        // returning.
        if (dialog->isVisible())
            dialog->reject();
    });
}

QStringList eintraege(QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i)
        texte << box->itemText(i);
    return texte;
}

TEST_F(Hauptfenster, ListEditorRenamesSavesAndTheFormsBoxesFollow)
{
    // Written unsorted; the editor lists Bedorf in row 0 and Cedorf in row 1. Renaming Cedorf to
    // Aachen moves it to row 0, and the file is saved in that order.
    ordner.Schreiben("Zugmeldestellen.dat", "Cedorf\r\nBedorf\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    ImDialog<CZugmeldestellen>([](CZugmeldestellen& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zugmeldestellen bearbeiten"));
        CEditableListCtrl* l = d.Liste();
        const QRect zeile = l->visualRect(l->model()->index(1, 0));
        // The item is selected, then double-clicked.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, zeile.center());
        // Unlike in the on-demand trains editor, a single click only selects here.
        EXPECT_EQ(l->Bearbeitung(), nullptr);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, zeile.center());
        ASSERT_NE(l->Bearbeitung(), nullptr);
        QTest::keyClicks(l->Bearbeitung(), QStringLiteral("Aachen"));
        QTest::keyClick(l->Bearbeitung(), Qt::Key_Return);
        EXPECT_EQ(l->model()->index(0, 0).data().toString(), QStringLiteral("Aachen"));
        d.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    Befehl(32791)->trigger();
    EXPECT_EQ(ordner.Lesen("Zugmeldestellen.dat"), "Aachen\r\nBedorf\r\n");
    for (const char* id : {"1010", "1011"})
        EXPECT_EQ(eintraege(Element<QComboBox>(id)), (QStringList{QStringLiteral("Aachen"), QStringLiteral("Bedorf")}));

    // Deleting and cancelling leaves the file; the boxes are read from it again.
    ordner.Schreiben("Firma.dat", "Nord\r\nWest\r\n");
    // The same dialog class edits the companies; the title tells which list was opened.
    ImDialog<CZugmeldestellen>([](CZugmeldestellen& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Firmen bearbeiten"));
        d.Liste()->setCurrentIndex(d.Liste()->model()->index(0, 0));
        QTest::keyClick(d.Liste(), Qt::Key_Delete);
        EXPECT_EQ(d.Liste()->model()->rowCount(), 1);
        // No edit is open, so Escape goes to the dialog and cancels it.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    Befehl(32792)->trigger();
    EXPECT_EQ(ordner.Lesen("Firma.dat"), "Nord\r\nWest\r\n");
    // Firma.dat was written after the window opened, so these entries show that the box is
    // refilled even after a cancel.
    EXPECT_EQ(eintraege(Element<QComboBox>("1017")), (QStringList{QStringLiteral("Nord"), QStringLiteral("West")}));
}

TEST_F(Hauptfenster, OnDemandTrainsCommandOpensTheEditor)
{
    // Supplies the Stellwerk setting from which the window derives the name of the templates file.
    Konfiguration("");
    ordner.Schreiben(datei, vorlage("7", ""));
    CTagesweiserDlg& fenster = Oeffnen();
    // Shows that the step really ran. Capturing it by reference works because the command returns
    // only after the dialog is closed, while the variable still exists.
    bool geoeffnet = false;
    ImDialog<Bedarfszuegeanzeigen>([&geoeffnet](Bedarfszuegeanzeigen& d) {
        geoeffnet = true;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Bedarfszüge"));
        EXPECT_EQ(d.Liste()->model()->rowCount(), 1);
    });
    Befehl(32793)->trigger();
    EXPECT_TRUE(geoeffnet);
    (void)fenster;
}

} // namespace
