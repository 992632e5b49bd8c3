#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/CTagesweiserDlg.h"
#include "platform/Warnton.h"
#include "qt/Testdienste.h"
#include "support/TestUmgebung.h"

// Counts the warning sounds instead of playing them.
class ZaehlWarnton : public Warnton {
public:
    void Abspielen() override { ++gespielt; }
    int gespielt = 0;
};

// A main window on a temporary program folder with a set clock (Tuesday 15.12.2026 09:00) and fake dialogs.
class Hauptfenster : public ::testing::Test {
protected:
    // The window opens in the folder as it is now; tests put files there first.
    CTagesweiserDlg& Oeffnen()
    {
        m_fenster = std::make_unique<CTagesweiserDlg>(ordner.Ordner(), dienste.Dienste());
        return *m_fenster;
    }

    // The same with the warning sounds counted in `warnton`.
    CTagesweiserDlg& OeffnenMitWarnton()
    {
        dienste.warnton = &warnton;
        return Oeffnen();
    }

    template <class T> T* Element(const char* id) const
    {
        T* w = m_fenster->findChild<T*>(QString::fromLatin1(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }

    QAction* Befehl(int id) const
    {
        QAction* a = m_fenster->findChild<QAction*>(QString::number(id));
        EXPECT_NE(a, nullptr) << id;
        return a;
    }

    // The index of the list row of a train (column 1), or of the first day heading for the empty number.
    int Zeile(const std::string& nummer) const
    {
        const auto& zeilen = m_fenster->Zeilen();
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i][SpalteVerkehrt] == nummer || (nummer.empty() && zeilen[i][SpalteDatum].empty()))
                return static_cast<int>(i);
        ADD_FAILURE() << "keine Zeile " << nummer;
        return 0;
    }

    void BeispielKopieren() const
    {
        for (const auto& datei : std::filesystem::directory_iterator(TW_BEISPIEL))
            if (datei.path().extension() != ".md")
                std::filesystem::copy_file(datei.path(), ordner.Ordner() / datei.path().filename());
    }

    // The sample folder with the settings' font size set to `prozent`.
    void BeispielKopieren(int prozent) const
    {
        BeispielKopieren();
        const std::filesystem::path datei = ordner.Ordner() / "Tagesweiser.cfg";
        std::stringstream inhalt;
        inhalt << std::ifstream(datei, std::ios::binary).rdbuf();
        std::string text = inhalt.str();
        const std::string alt = "Schriftgroesse=100";
        text.replace(text.find(alt), alt.size(), "Schriftgroesse=" + std::to_string(prozent));
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << text;
    }

    // The window shown and laid out: changed texts are fitted when the client area lays out its labels.
    CTagesweiserDlg& Zeigen(CTagesweiserDlg& fenster)
    {
        fenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        QApplication::processEvents();
        return fenster;
    }

    // A short configuration in the key=value form with the given lines.
    void Konfiguration(const std::string& zeilen) const
    {
        ordner.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Bedorf Bf\r\n" + zeilen);
    }

    TestOrdner ordner{"15.12.2026 09:00"}; // a Tuesday
    FakeFahrplanperiode fahrplanperiode;
    ZaehlWarnton warnton;
    Testdienste dienste{ordner, fahrplanperiode};
    std::unique_ptr<CTagesweiserDlg> m_fenster;
};
