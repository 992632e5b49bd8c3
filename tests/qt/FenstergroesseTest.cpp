/*
 * Checks on a shown window that it cannot be made narrower than 1000 and that a new application
 * font brings controls and column widths back into place. Resizing and font changes take effect
 * through events, hence the waiting comparisons.
 */
#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Fensteraufteilung.h"
#include "qt/Hauptfenster.h"

namespace {

TEST_F(Hauptfenster, SchmalerAlsTausendGehtNicht)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* liste = Element<QTableView>("1034");
    QWidget* flaeche = liste->parentWidget();

    fenster.resize(800, fenster.height());
    QTRY_COMPARE(fenster.width(), 1000);
    QTRY_COMPARE(flaeche->width(), 1000);
    EXPECT_EQ(liste->width(), 1000);
    EXPECT_EQ(liste->columnWidth(12), Spaltenbreite(12, 1000));
    // 35 at the design width of 1180 gives 35 * 1000 / 1180 = 29.66, cut to 29.
    EXPECT_EQ(liste->columnWidth(7), 29);
}

TEST_F(Hauptfenster, NeueSystemschriftOrdnetNeuAn)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* liste = Element<QTableView>("1034");
    auto* speichern = Element<QPushButton>("1021");
    const QRect vorher = speichern->geometry();
    // Moved by hand, as a control may end up after the fonts change under it.
    speichern->move(0, 0);
    liste->setColumnWidth(12, 17);

    const QFont alt = QApplication::font();
    QFont neu = alt;
    neu.setPointSize(alt.pointSize() + 2);
    QApplication::setFont(neu);
    // The notice of the new fonts comes through the event loop.
    QTRY_COMPARE(speichern->geometry(), vorher);
    EXPECT_EQ(liste->columnWidth(12), 400);
    // The application font is shared by the whole process, so later tests need the old one back.
    QApplication::setFont(alt);
}

} // namespace
