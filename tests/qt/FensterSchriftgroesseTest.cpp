#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Fensteraufteilung.h"
#include "backup/Warnzeile.h"
#include "daylist/Listenzeile.h"
#include "qt/Hauptfenster.h"

namespace {

// The window at every font size the settings dialog allows: each text shows whole.
class Schriftgroessen : public Hauptfenster {
protected:
    // The sample folder with the font size set to `prozent`.
    CTagesweiserDlg& BeispielOeffnen(int prozent)
    {
        BeispielKopieren(prozent);
        return Zeigen(Oeffnen());
    }

    QWidget* Flaeche() const { return Element<QWidget>("1034")->parentWidget(); }

    // Where the label paints its text, in the client area.
    QRect Textrechteck(const QLabel* label) const
    {
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // boundingRect lays the text out from contentsRect but does not clip it, so a text too
        // large gives a rectangle reaching beyond the label; this is what TextPasst detects.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        return text.translated(label->pos());
    }

    // The label's whole text lies inside it.
    void TextPasst(const char* id, const std::string& fall) const
    {
        const QLabel* label = Element<QLabel>(id);
        const QRect innen = label->contentsRect().translated(label->pos());
        EXPECT_TRUE(innen.contains(Textrechteck(label)))
            << id << " " << fall << ": " << label->text().toStdString() << " braucht " << Textrechteck(label).width()
            << "x" << Textrechteck(label).height() << ", hat " << innen.width() << "x" << innen.height();
    }

    // The label's text touches no other visible control of the client area (`ausser` excepted).
    void TextFrei(const char* id, const std::vector<QString>& ausser, const std::string& fall) const
    {
        const QRect text = Textrechteck(Element<QLabel>(id));
        // Only direct children, because geometry() is relative to a widget's parent; a nested part
        // of a combo box would be compared in the wrong coordinates.
        for (QWidget* w : Flaeche()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible() || w->objectName() == QString::fromLatin1(id) ||
                std::find(ausser.begin(), ausser.end(), w->objectName()) != ausser.end())
                continue;
            // The painted text counts, not the label's whole rectangle: an empty part of a label
            // may lie over a neighbour.
            EXPECT_FALSE(text.intersects(w->geometry()))
                << id << " " << fall << " auf " << w->objectName().toStdString();
        }
        EXPECT_TRUE(Flaeche()->rect().contains(text)) << id << " " << fall;
    }
};

const char* const Kopftexte[] = {"1051", "1061", "1065", "1066", "1134", "1135", "1136", "1137", "1138"};

TEST_F(Schriftgroessen, KopftexteZeigenSichGanzBeiJederSchriftgroesse)
{
    for (const int prozent : {30, 100, 150, 200}) {
        CTagesweiserDlg& fenster = BeispielOeffnen(prozent);
        const std::string fall = std::to_string(prozent) + " %";
        for (const char* id : Kopftexte)
            TextPasst(id, fall);
        // The window as large as a 1400 x 900 screen allows.
        fenster.resize(1400, 860);
        QTRY_COMPARE(Flaeche()->width(), 1400);
        for (const char* id : Kopftexte)
            TextPasst(id, fall + " gross");
        // A long signal-box name is made smaller, never cut.
        Element<QLabel>("1051")->setText(QStringLiteral("Stellwerk Adorf Hauptbahnhof Nordkopf Af"));
        // The changed text is fitted during the next layout; without this the label would still be
        // measured with its earlier font.
        QApplication::processEvents();
        TextPasst("1051", fall + " langer Name");
        m_fenster.reset();
        // The window goes first, then its folder. The next round copies the sample afresh, because
        // BeispielOeffnen replaces "Schriftgroesse=100" and would not find it in a file already
        // set to 30.
        std::filesystem::remove_all(ordner.Ordner());
        std::filesystem::create_directories(ordner.Ordner());
    }
}

TEST_F(Schriftgroessen, BeiHundertProzentBleibenDieKopfschriftenWieSieSind)
{
    BeispielOeffnen(100);
    // The heights the font size asks for, not made smaller.
    auto zelle = [this](const char* id) { return QFontMetrics(Element<QLabel>(id)->font()).height(); };
    // The expected heights are those of KopfschriftenBerechnen for 100, 25 for the signal box and
    // 30 for the title; the pixel of tolerance allows for a font whose real height is slightly
    // off.
    EXPECT_NEAR(zelle("1051"), 25, 1);
    EXPECT_NEAR(zelle("1065"), 25, 1);
    EXPECT_NEAR(zelle("1061"), 30, 1);
    // The colour samples and the status line keep the system font.
    for (const char* id : {"1134", "1138", "1038"})
        EXPECT_FALSE(Element<QLabel>(id)->testAttribute(Qt::WA_SetFont)) << id;
}

// The widest time, train number and track of the sample fit their cells at 150 %; the list grows wider than the
// window and scrolls sideways.
TEST_F(Schriftgroessen, ListenzellenFassenIhreTexteBeiHundertfuenfzigProzent)
{
    CTagesweiserDlg& fenster = BeispielOeffnen(150);
    auto* liste = Element<QTableView>("1034");
    ASSERT_FALSE(fenster.Zeilen().empty());
    const QFontMetrics fm(liste->font());
    const int rand = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
    EXPECT_GE(liste->verticalHeader()->defaultSectionSize(), fm.height());
    for (const int spalte : {SpalteVerkehrt, SpalteAn, SpalteAb, SpalteGleis}) {
        std::string breitester;
        int breite = 0;
        for (int zeile = 0; zeile < liste->model()->rowCount(); ++zeile) {
            // Heading and Betra rows show their text across columns 1 to 6.
            if (liste->columnSpan(zeile, spalte) > 1)
                continue;
            const QString text = liste->model()->index(zeile, spalte).data().toString();
            if (fm.horizontalAdvance(text) > breite) {
                breite = fm.horizontalAdvance(text);
                breitester = text.toStdString();
            }
            EXPECT_EQ(liste->visualRect(liste->model()->index(zeile, spalte)).width(), liste->columnWidth(spalte));
        }
        EXPECT_FALSE(breitester.empty()) << spalte;
        EXPECT_LE(breite + 2 * rand, liste->columnWidth(spalte)) << "Spalte " << spalte << ": " << breitester;
    }
    EXPECT_EQ(liste->columnWidth(SpalteBemerkungen), 600);
    EXPECT_TRUE(liste->horizontalScrollBar()->isVisible());
    EXPECT_GT(liste->horizontalScrollBar()->maximum(), 0);
}

// At every font size on a 1400-pixel screen the titles of the day headings and the Betra rows stand whole in sight,
// with the list not scrolled sideways, however far right the remarks column lies.
TEST_F(Schriftgroessen, TageskoepfeUndBetrenStehenBeiJederSchriftgroesseImBlick)
{
    for (const int prozent : {30, 100, 200, 300}) {
        CTagesweiserDlg& fenster = BeispielOeffnen(prozent);
        const std::string fall = std::to_string(prozent) + " %";
        fenster.resize(1400, 860);
        QTRY_COMPARE(Flaeche()->width(), 1400);
        auto* liste = Element<QTableView>("1034");
        EXPECT_EQ(liste->horizontalScrollBar()->value(), 0) << fall;
        const QFontMetrics fm(liste->font());
        const int rand = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        int koepfe = 0;
        int betren = 0;
        for (std::size_t i = 0; i < fenster.Zeilen().size(); ++i) {
            const Listenzeile& z = fenster.Zeilen()[i];
            if (z.art == Zeilenart::Zug)
                continue;
            (z.art == Zeilenart::Betra ? betren : koepfe) += 1;
            const QModelIndex zelle = liste->model()->index(static_cast<int>(i), SpalteVerkehrt);
            const QString text = zelle.data().toString();
            EXPECT_EQ(text, QString::fromLatin1(z[SpalteBemerkungen].c_str())) << fall;
            EXPECT_TRUE(liste->model()->index(static_cast<int>(i), SpalteBemerkungen).data().toString().isEmpty());
            // The text stands centred in its span, and whole inside the list's visible part.
            const QRect platz = liste->visualRect(zelle);
            const int breite = fm.horizontalAdvance(text);
            EXPECT_LE(breite + 2 * rand, platz.width()) << fall << ": " << text.toStdString();
            EXPECT_GE(platz.center().x() - breite / 2, 0) << fall;
            EXPECT_LE(platz.center().x() + breite / 2, liste->viewport()->width()) << fall << ": " << text.toStdString();
        }
        EXPECT_GE(koepfe, 1) << fall;
        EXPECT_GE(betren, 1) << fall;
        m_fenster.reset();
        std::filesystem::remove_all(ordner.Ordner());
        std::filesystem::create_directories(ordner.Ordner());
    }
}

TEST_F(Schriftgroessen, JederWarntextZeigtSichGanzUndFreiVomFormkopf)
{
    const std::string texte[] = {
        warntext::GleichesLaufwerkStart(),
        warntext::GleichesLaufwerk(),
        warntext::KeinOrdner(),
        warntext::KeinZulaessigerOrdner(),
        warntext::NichtVerfuegbar(),
        warntext::BackupFehler(),
        warntext::TagesbackupProgrammordner(),
        warntext::TagesbackupZweitordner(),
        warntext::MonatsbackupProgrammordner(),
        warntext::MonatsbackupZweitordner(),
    };
    for (const int prozent : {100, 200}) {
        CTagesweiserDlg& fenster = BeispielOeffnen(prozent);
        // The 65 pixels above the list belong to the painted form heading. With the list at 143, a
        // warning may reach down to 78.
        const int kopfOben = Element<QWidget>("1034")->y() - 65;
        for (const std::string& text : texte) {
            fenster.Sicherung().Zweites().Warnen(text);
            QApplication::processEvents();
            const std::string fall = std::to_string(prozent) + " %: " + text.substr(0, 30);
            ASSERT_TRUE(Element<QLabel>("1062")->isVisible()) << fall;
            TextPasst("1062", fall);
            // No exceptions are granted, so title 1061, which shares this place, has to be out of
            // the way while a warning shows.
            TextFrei("1062", {}, fall);
            EXPECT_LE(Textrechteck(Element<QLabel>("1062")).bottom(), kopfOben) << fall;
        }
        m_fenster.reset();
        std::filesystem::remove_all(ordner.Ordner());
        std::filesystem::create_directories(ordner.Ordner());
    }
}

// The long instruction for a new on-demand train shows whole in the status line, and screen readers get all of it.
TEST_F(Schriftgroessen, StatuszeileZeigtDieAnleitungGanz)
{
    for (const int prozent : {100, 200}) {
        Konfiguration("Schriftgroesse=" + std::to_string(prozent) + "\r\n");
        CTagesweiserDlg& fenster = Zeigen(Oeffnen());
        QLabel* status = Element<QLabel>("1038");
        const QRect einzeilig = status->geometry();
        const std::string fall = std::to_string(prozent) + " %";

        QTest::keyClicks(Element<QLineEdit>("1000"), QStringLiteral("4711"));
        QTest::mouseClick(Element<QCheckBox>("1016"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(status->text().endsWith(QStringLiteral("Datum für Einlegung einstellen!!"))) << fall;
        TextPasst("1038", fall);
        TextFrei("1038", {}, fall);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(status);
        ASSERT_NE(zugang, nullptr);
        EXPECT_EQ(zugang->text(QAccessible::Name), status->text()) << fall;

        // A short message is back in the line's own place.
        QTest::mouseClick(Element<QCheckBox>("1016"), Qt::LeftButton);
        fenster.Formularlogik().StatusMelden(Statusmeldung::Erfolg("Eintrag gespeichert."));
        QApplication::processEvents();
        EXPECT_EQ(status->geometry(), einzeilig) << fall;
        EXPECT_FALSE(status->testAttribute(Qt::WA_SetFont)) << fall;
        TextPasst("1038", fall + " kurz");
        m_fenster.reset();
    }
}

} // namespace
