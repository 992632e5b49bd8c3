#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/Hauptfenster.h"

namespace {

// Pictures of the whole window on the sample folder, for comparing the looks pixel by pixel before and after a
// change of the window's code (scripts/fensterbilder.sh). Without TW_FENSTERBILDER the pictures are only taken; with
// it they are saved there as PNG files.
class Fensterbild : public Hauptfenster {
protected:
    // The sample with the font size set to `prozent`; `gekuerzt` adds a line cut short, which the warning line names.
    CTagesweiserDlg& BeispielOeffnen(int prozent, bool gekuerzt)
    {
        BeispielKopieren(prozent);
        if (gekuerzt)
            std::ofstream(ordner.Ordner() / "Adorf AfTagesweiser.dat", std::ios::binary | std::ios::app)
                << "4711#15.12.2026#15.12.2026\r\n";
        return Zeigen(Oeffnen());
    }

    void VorschauAufnehmen(int prozent);

    void Aufnehmen(CTagesweiserDlg& fenster, const std::string& name)
    {
        QApplication::processEvents();
        const QImage bild = fenster.grab().toImage();
        ASSERT_FALSE(bild.isNull());
        if (const char* ziel = std::getenv("TW_FENSTERBILDER")) {
            ASSERT_TRUE(bild.save(QString::fromStdString((std::filesystem::path(ziel) / (name + ".png")).string())));
        }
    }
};

// The sample as it opens, then with "Vorschau =" on: the following days with their day headings and the Betras.
void Fensterbild::VorschauAufnehmen(int prozent)
{
    CTagesweiserDlg& fenster = BeispielOeffnen(prozent, false);
    const std::string name = "beispiel_" + std::to_string(prozent);
    Aufnehmen(fenster, name);
    QTest::mouseClick(Element<QCheckBox>("1041"), Qt::LeftButton);
    Aufnehmen(fenster, name + "_vorschau");
}

TEST_F(Fensterbild, Beispiel100)
{
    VorschauAufnehmen(100);
}

TEST_F(Fensterbild, Beispiel200)
{
    VorschauAufnehmen(200);
}

TEST_F(Fensterbild, Warnzeile100)
{
    Aufnehmen(BeispielOeffnen(100, true), "warnzeile_100");
}

TEST_F(Fensterbild, Warnzeile200)
{
    Aufnehmen(BeispielOeffnen(200, true), "warnzeile_200");
}

} // namespace
