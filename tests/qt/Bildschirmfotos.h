#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "qt/Hauptfenster.h"

// Pictures of the test window, to look at or to compare the looks before and after a change pixel by pixel
// (`compare -metric AE`). Such a test runs only when TW_BILDSCHIRMFOTOS names the folder for the PNGs; its parameter
// is the font size in percent.
class Bildschirmfotos : public Hauptfenster, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        const char* ziel = std::getenv("TW_BILDSCHIRMFOTOS");
        if (ziel == nullptr || *ziel == '\0')
            GTEST_SKIP() << "TW_BILDSCHIRMFOTOS names no folder";
        m_ziel = ziel;
        std::filesystem::create_directories(m_ziel);
    }

    // The picture as "<name>.png" in the folder.
    void Speichern(const QPixmap& bild, const std::string& name) const
    {
        EXPECT_TRUE(bild.save(QString::fromStdString((m_ziel / (name + ".png")).string()), "PNG")) << name;
    }

    // The widget as it is drawn once the events waiting are handled.
    void Aufnehmen(QWidget& fenster, const std::string& name) const
    {
        QApplication::processEvents();
        Speichern(fenster.grab(), name);
    }

private:
    std::filesystem::path m_ziel;
};
