#include <QApplication>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "qt/Hauptfenster.h"

namespace {

// While the print dialog is open: the states of the two check boxes then, and the dialog cancelled.
struct Dialogblick {
    bool gesehen = false;
    bool betren = true;
    bool verspaetungen = false;
};

void DialogAbbrechen(Dialogblick& blick, QCheckBox* betren, QCheckBox* verspaetungen)
{
    QTimer::singleShot(0, [&blick, betren, verspaetungen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        blick.gesehen = true;
        blick.betren = betren->isChecked();
        blick.verspaetungen = verspaetungen->isChecked();
        dialog->reject();
    });
}

TEST_F(Hauptfenster, DruckenOpensThePrintDialogAndPutsTheCheckBoxesBack)
{
    Oeffnen();
    // The start-up question about the second backup folder belongs to opening the window, not to printing.
    ordner.meldungen.nachrichten.clear();
    auto* betren = Element<QCheckBox>("1104");
    auto* verspaetungen = Element<QCheckBox>("1103");
    QTest::mouseClick(betren, Qt::LeftButton);
    ASSERT_TRUE(betren->isChecked());
    for (const char* knopf : {"1076", "1100"}) {
        Dialogblick blick;
        DialogAbbrechen(blick, betren, verspaetungen);
        Element<QPushButton>(knopf)->click();
        EXPECT_TRUE(blick.gesehen) << knopf;
        // On screen while the dialog is open: Betras one by one, late trains shown.
        EXPECT_FALSE(blick.betren) << knopf;
        EXPECT_TRUE(blick.verspaetungen) << knopf;
        EXPECT_TRUE(betren->isChecked()) << knopf;
        EXPECT_FALSE(verspaetungen->isChecked()) << knopf;
        EXPECT_TRUE(ordner.meldungen.nachrichten.empty()) << knopf;
    }
}

} // namespace
