#include <filesystem>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/Bildschirmfotos.h"

namespace {

// Pictures of the window on the sample folder at a set clock:
//   TW_BILDSCHIRMFOTOS=/tmp/fotos build-test/tests/tw_qt_tests --gtest_filter='Bildschirmfoto*'
// Each font size gives "<prozent>_leer.png" (the window as it starts) and "<prozent>_gefuellt.png" (an order loaded
// from the list into the form).
class Bildschirmfoto : public Bildschirmfotos {};

TEST_P(Bildschirmfoto, LeerUndGefuellt)
{
    const int prozent = GetParam();
    BeispielKopieren(prozent);
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    Aufnehmen(fenster, std::to_string(prozent) + "_leer");

    // A double click on the row of train 3797 loads its order into the form.
    auto* liste = Element<QTableView>("1034");
    const QModelIndex index = liste->model()->index(Zeile("3797"), 1);
    liste->setCurrentIndex(index);
    emit liste->doubleClicked(index);
    Aufnehmen(fenster, std::to_string(prozent) + "_gefuellt");
}

INSTANTIATE_TEST_SUITE_P(Schriftgroessen, Bildschirmfoto, ::testing::Values(100, 200));

} // namespace
