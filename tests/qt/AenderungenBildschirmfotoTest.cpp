#include <filesystem>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "qt/Bildschirmfotos.h"

namespace {

// Pictures of the window with the menu "Änderungen" open, after a handover (who is on duty beside the signal-box
// name) and a row marked run since, which carries the mark of a change in this shift. Runs only when
// TW_BILDSCHIRMFOTOS names the folder for the PNGs ("hauptfenster_aenderungen_<prozent>.png"):
//   TW_BILDSCHIRMFOTOS=/tmp/fotos build-test/tests/tw_qt_tests --gtest_filter='Aenderungsbild*'
class Aenderungsbild : public Bildschirmfotos {
protected:
    void DienstUebernehmen()
    {
        QTimer::singleShot(0, [] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            d->findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Anna Berg"));
            d->findChild<QLineEdit*>(QStringLiteral("Namenszeichen"))->setText(QStringLiteral("AB"));
            d->findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
        });
        ordner.meldungen.antworten = {false};
        Befehl(32834)->trigger();
    }

};

TEST_P(Aenderungsbild, MenueUndMarkierteZeile)
{
    const int prozent = GetParam();
    BeispielKopieren(prozent);
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    DienstUebernehmen();

    // Train 3797 marked run today from the row's menu: changed in this shift.
    auto* liste = Element<QTableView>("1034");
    const QModelIndex index = liste->model()->index(Zeile("3797"), 1);
    liste->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fenster.findChild<QMenu*>(QStringLiteral("131"))->findChild<QAction*>(QStringLiteral("32781"))->trigger();
    EXPECT_TRUE(fenster.Zeilen()[static_cast<std::size_t>(Zeile("3797"))].geaendert);

    // Without the menu: who is on duty beside the signal-box name.
    Aufnehmen(fenster, "hauptfenster_dienst_" + std::to_string(prozent));

    // The menu is a window of its own: its picture goes onto the window's where it stands.
    QMenu* menue = qobject_cast<QMenu*>(Befehl(32834)->associatedObjects().constFirst());
    ASSERT_NE(menue, nullptr);
    fenster.menuBar()->setActiveAction(menue->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }));
    QApplication::processEvents();
    QPixmap bild = fenster.grab();
    QPainter maler(&bild);
    maler.drawPixmap(menue->mapToGlobal(QPoint(0, 0)) - fenster.mapToGlobal(QPoint(0, 0)), menue->grab());
    maler.end();
    Speichern(bild, "hauptfenster_aenderungen_" + std::to_string(prozent));
    menue->hide();
}

INSTANTIATE_TEST_SUITE_P(Schriftgroessen, Aenderungsbild, ::testing::Values(100, 200));

} // namespace
