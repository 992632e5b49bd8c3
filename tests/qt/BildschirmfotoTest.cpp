#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/Hauptfenster.h"

namespace {

// Pictures of the window on the sample folder at a set clock, for comparing the looks before and after a change
// pixel by pixel (`compare -metric AE`). Runs only when TW_BILDSCHIRMFOTOS names the folder for the PNGs:
//   TW_BILDSCHIRMFOTOS=/tmp/fotos build-test/tests/tw_qt_tests --gtest_filter='Bildschirmfoto*'
// Each font size gives "<prozent>_leer.png" (the window as it starts) and "<prozent>_gefuellt.png" (an order loaded
// from the list into the form).
class Bildschirmfoto : public Hauptfenster, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        const char* ziel = std::getenv("TW_BILDSCHIRMFOTOS");
        if (ziel == nullptr || *ziel == '\0')
            GTEST_SKIP() << "TW_BILDSCHIRMFOTOS names no folder";
        m_ziel = ziel;
        std::filesystem::create_directories(m_ziel);
    }

    void Aufnehmen(QWidget& fenster, const std::string& name) const
    {
        QApplication::processEvents();
        const QString pfad = QString::fromStdString((m_ziel / (name + ".png")).string());
        EXPECT_TRUE(fenster.grab().save(pfad, "PNG")) << name;
    }

    std::filesystem::path m_ziel;
};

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
