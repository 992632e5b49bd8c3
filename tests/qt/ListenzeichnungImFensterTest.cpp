#include <string>

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "daylist/TageslisteView.h"
#include "qt/Hauptfenster.h"
#include "store/Einlegung.h"

namespace {

const QColor schwarz(0, 0, 0), grau(200, 200, 200), blau(0, 0, 255), weiss(255, 255, 255);

// A train of 15.12.2026 for the entries file.
Einlegung zug(const std::string& nummer, const std::string& ankunft)
{
    Einlegung e;
    e.Zugnummer = nummer;
    e.Am = COleDateTime::Parse("15.12.2026");
    e.Bis = e.Am;
    e.Dienstag = true;
    e.Ankunft = ankunft;
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    return e;
}

// The day list of the paper form: a day heading, a run train with its vehicle shown, a Kopfmacher through the first
// via station, an auSend train.
class Listenbild : public Hauptfenster {
protected:
    void SetUp() override
    {
        Konfiguration("Kopfmacherunterstreichen=unterstreichen\r\nFahrzeugvorZugnummer=FzVorSpalte1\r\n"
                      "HintergrundfarbeKopf=FFD080\r\nSchriftfarbeKopf=000000\r\nHintergrundfarbeVia1=B0E0FF\r\n"
                      "SchriftfarbeVia1=0000FF\r\nKeyVia1=Ostkurve\r\nauSendZugnummerrot=auSendZugnummerRot\r\n"
                      "Sortierung=nachAnkunft\r\nFahrplanperiode=11.12.2027\r\n");
        Einlegung gefahren = zug("4711", "08:00");
        gefahren.Fahrzeug = "Lz";
        gefahren.Gefahren = "15.12.2026|";
        Einlegung kopf = zug("4712", "09:00");
        kopf.Richtungswechsel = true;
        kopf.Via = "Ostkurve";
        Einlegung auSend = zug("4713", "10:00");
        auSend.AuSend = true;
        std::string datei;
        for (const Einlegung& e : {gefahren, kopf, auSend})
            datei += EinlegungZeile(e) + "\r\n";
        ordner.Schreiben("Bedorf BfTagesweiser.dat", datei);

        CTagesweiserDlg& fenster = Oeffnen();
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        liste = dynamic_cast<TageslisteView*>(Element<QTableView>("1034"));
        ASSERT_NE(liste, nullptr);
        liste->selectionModel()->clear();
        versatz = liste->viewport()->mapTo(liste, QPoint(0, 0));
        bild = liste->grab().toImage();
    }

    // A pixel of the list at viewport coordinates.
    QColor Pixel(int x, int y) const { return bild.pixelColor(versatz + QPoint(x, y)); }

    TageslisteView* liste = nullptr;
    QPoint versatz;
    QImage bild;
};

TEST_F(Listenbild, LaufstrichUndBlaueRegelLiegenWoSieHingehoeren)
{
    ASSERT_EQ(m_fenster->Zeilen().size(), 4u); // heading and three trains
    // The run stroke runs from the lower left to the upper right of the number cell, inset by quarters; its lower end
    // lies left of the centred number.
    for (const int spalte : {0, 1}) {
        const Rechteck r = liste->Zellrechteck(Zeile("4711"), spalte);
        const int links = r.links + (r.rechts - r.links) / 4;
        const int oben = r.oben + (r.unten - r.oben) / 4;
        const int unten = r.unten - (r.unten - oben) / 4;
        EXPECT_EQ(Pixel(links, unten), schwarz) << spalte;
        EXPECT_EQ(Pixel(links + 1, unten - 1).lightness() < 128, true) << spalte;
        // The train that has not run has no stroke at that place.
        const Rechteck n = liste->Zellrechteck(Zeile("4713"), spalte);
        EXPECT_NE(Pixel(links, n.unten - (n.unten - (n.oben + (n.unten - n.oben) / 4)) / 4), schwarz) << spalte;
    }

    // The day heading: its title in columns 1 to 6, a blue rule at half height from column 7 to the end.
    const Rechteck kopf = liste->Zellrechteck(Zeile(""), 1);
    const int y = kopf.unten - (kopf.unten - kopf.oben) / 2;
    EXPECT_EQ(Pixel(liste->Zellrechteck(0, 7).links + 3, y), blau);
    EXPECT_EQ(Pixel(liste->Zellrechteck(0, 10).rechts - 2, y), blau);
    EXPECT_EQ(Pixel(liste->Zellrechteck(0, 12).links + 200, y), blau);
    EXPECT_EQ(Pixel(liste->Zellrechteck(0, 14).links + 3, y), blau);
    EXPECT_NE(Pixel(liste->Zellrechteck(0, 5).links + 50, y), blau); // the day title's room
    EXPECT_NE(Pixel(liste->Zellrechteck(0, 7).links + 3, liste->Zellrechteck(Zeile("4713"), 7).oben + 3), blau);
    bool titel = false;
    for (int x = kopf.links; x < liste->Zellrechteck(0, 3).rechts; ++x)
        titel = titel || Pixel(x, y).lightness() < 100;
    EXPECT_TRUE(titel);
}

TEST_F(Listenbild, GraueKaestenAuchUnterDerLetztenZeile)
{
    const Rechteck letzte = liste->Zellrechteck(Zeile("4713"), 2);
    const int mitte = (letzte.oben + letzte.unten) / 2;
    EXPECT_EQ(Pixel(letzte.links, mitte), grau);
    EXPECT_EQ(Pixel(letzte.rechts, mitte), grau);
    // Track and via share one box: no line between them.
    const Rechteck gleis = liste->Zellrechteck(Zeile("4713"), 7);
    EXPECT_EQ(Pixel(gleis.links, mitte), grau);
    EXPECT_EQ(Pixel(gleis.rechts, mitte), weiss);
    // Column 0 has no box.
    EXPECT_EQ(Pixel(1, mitte), weiss);

    // Empty boxes of the row height down to the bottom of the list.
    const int h = letzte.unten - letzte.oben;
    const int hoehe = liste->viewport()->height();
    ASSERT_GT(hoehe, letzte.unten + 3 * h);
    EXPECT_EQ(Pixel(letzte.links, letzte.unten + h / 2), grau);
    EXPECT_EQ(Pixel(letzte.links + 5, letzte.unten + h / 2), weiss);
    EXPECT_EQ(Pixel(letzte.links + 5, letzte.unten + h), grau);
    // Only whole rows: nothing in the last part that is lower than a row.
    int unterste = letzte.unten;
    while (unterste < hoehe - h)
        unterste += h;
    for (int yy = unterste + 1; yy < hoehe; ++yy)
        EXPECT_NE(Pixel(letzte.links, yy), grau) << yy;
}

TEST_F(Listenbild, KopfmacherMitViaFarbeUnterstrichenUndAuSendRot)
{
    const Einstellungen& e = m_fenster->umgebung().einstellungen;
    const int kopfzeile = Zeile("4712");
    const Rechteck nummer = liste->Zellrechteck(kopfzeile, 1);
    const Farbe via = e.HintergrundfarbeVia[0];
    EXPECT_EQ(Pixel(nummer.links + 2, nummer.oben + 2), QColor(via.rot, via.gruen, via.blau));
    // The underline at three quarters of the row height, from column 0 to the end of column 12.
    const int y = nummer.unten - (nummer.unten - nummer.oben) / 4;
    EXPECT_EQ(Pixel(liste->Zellrechteck(kopfzeile, 7).links + 10, y), schwarz);
    EXPECT_EQ(Pixel(2, y), schwarz);
    EXPECT_NE(Pixel(liste->Zellrechteck(kopfzeile, 13).links + 5, y), schwarz);
    EXPECT_NE(Pixel(liste->Zellrechteck(Zeile("4711"), 7).links + 10,
                    liste->Zellrechteck(Zeile("4711"), 7).unten - (nummer.unten - nummer.oben) / 4),
              schwarz);

    // "auSend!" in red, and the auSend train's number too.
    auto rot = [this](const Rechteck& r) {
        for (int x = r.links + 1; x < r.rechts - 1; ++x)
            for (int yy = r.oben + 1; yy < r.unten - 1; ++yy) {
                const QColor c = Pixel(x, yy);
                if (c.red() > 200 && c.green() < 100 && c.blue() < 100)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(rot(liste->Zellrechteck(Zeile("4713"), SpalteAuSend)));
    EXPECT_TRUE(rot(liste->Zellrechteck(Zeile("4713"), 1)));
    EXPECT_FALSE(rot(liste->Zellrechteck(Zeile("4712"), 1)));
    EXPECT_FALSE(liste->showGrid());
}

TEST_F(Listenbild, FarbmusterZeigenTextUndTexthintergrundInIhrenFarben)
{
    QLabel* muster = Element<QLabel>("1134");
    ASSERT_EQ(muster->text(), QStringLiteral("Ostkurve"));
    EXPECT_EQ(muster->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const QImage b = muster->grab().toImage();
    const QRect text = muster->fontMetrics().boundingRect(muster->contentsRect(), Qt::AlignCenter, muster->text());
    // Beside the text the face colour, behind it the via background.
    EXPECT_EQ(b.pixelColor(text.left() + 1, text.top() + 1), QColor(0xB0, 0xE0, 0xFF));
    EXPECT_EQ(b.pixelColor(muster->contentsRect().left() + 1, muster->height() / 2), QColor(237, 237, 237));
    EXPECT_EQ(Element<QLabel>("1138")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// The heading's separators and lines, found in the painted client area.
class Formkopfbild : public Hauptfenster {
protected:
    void Oeffnen()
    {
        CTagesweiserDlg& fenster = Hauptfenster::Oeffnen();
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        liste = dynamic_cast<TageslisteView*>(Element<QTableView>("1034"));
        ASSERT_NE(liste, nullptr);
        flaeche = liste->parentWidget();
    }
    QImage Bild() const { return flaeche->grab().toImage(); }
    // X(k) in the client area: the viewport's left edge plus the column's left edge.
    int X(int k) const { return liste->viewport()->mapTo(flaeche, QPoint(0, 0)).x() + liste->Zellrechteck(0, k).links; }

    TageslisteView* liste = nullptr;
    QWidget* flaeche = nullptr;
};

TEST_F(Formkopfbild, VollerKopfAuchBeiLeererListe)
{
    Oeffnen();
    ASSERT_TRUE(m_fenster->Zeilen().empty());
    const Listenlage lage = liste->Kopflage(flaeche);
    EXPECT_EQ(lage.oben, 143);
    EXPECT_EQ(lage.spaltenLinks[1], 40);
    EXPECT_EQ(lage.spaltenRechts[12], 40 + 70 + 70 + 60 + 60 + 100 + 100 + 35 + 40 + 50 + 70 + 400);
    EXPECT_EQ(lage.spaltenLinks[13], lage.spaltenRechts[12]);

    const QImage b = Bild();
    const int T = 143;
    // Separators of the lowest band and of the number band, the top line at T - 65 and nothing above it.
    for (const int k : {1, 2, 7, 9, 13, 17}) {
        EXPECT_EQ(b.pixelColor(X(k), T - 3), schwarz) << k;
        EXPECT_EQ(b.pixelColor(X(k), T - 60), schwarz) << k;
    }
    EXPECT_NE(b.pixelColor(X(8), T - 3), schwarz); // track and via share a cell
    EXPECT_EQ(b.pixelColor(X(1) + 5, T - 53), schwarz);
    EXPECT_EQ(b.pixelColor(X(1) + 5, T - 65), schwarz);
    EXPECT_NE(b.pixelColor(X(1) + 5, T - 66), schwarz);
    EXPECT_NE(b.pixelColor(X(1), T - 66), schwarz);
}

TEST_F(Formkopfbild, OhneUeberschriftNurEinBandUndRollenVerschiebtDenKopf)
{
    Oeffnen();
    Befehl(32811)->trigger();
    QTRY_COMPARE(liste->geometry().top(), 90);
    QImage b = Bild();
    const int T = 90;
    EXPECT_EQ(b.pixelColor(X(13), T - 3), schwarz);
    EXPECT_EQ(b.pixelColor(X(1) + 5, T - 12), schwarz);
    EXPECT_NE(b.pixelColor(X(13), T - 14), schwarz);
    EXPECT_NE(b.pixelColor(X(1) + 5, T - 13), schwarz);

    // Scrolled to the right, the heading follows the columns.
    liste->setColumnWidth(12, 3000);
    QTRY_VERIFY(liste->horizontalScrollBar()->maximum() > 30);
    liste->horizontalScrollBar()->setValue(30);
    ASSERT_EQ(liste->Kopflage(flaeche).spaltenLinks[5], 40 + 70 + 70 + 60 + 60 - 30);
    b = Bild();
    EXPECT_EQ(b.pixelColor(X(5), T - 3), schwarz);
    EXPECT_NE(b.pixelColor(X(5) + 30, T - 3), schwarz);
}

} // namespace
