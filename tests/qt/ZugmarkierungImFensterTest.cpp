/*
 * Tests marking a train as run from the day list's context menu, and loading a train from the list
 * into the form, in the complete main window. The set-up writes two orders to the entries file,
 * opens the window on them and keeps pointers to its list and menu; the tests then send mouse and
 * key events and check three places: the entries file, the window's row texts and the painted
 * pixels. Widgets and menu entries are found by numeric object names. Rows are looked up by train
 * number at each use, because marking and saving can rebuild the list.
 */
#include <functional>
#include <sstream>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "config/Konfiguration.h"
#include "daylist/TageslisteView.h"
#include "form/Zugmarkierung.h"
#include "qt/Hauptfenster.h"
#include "store/Einlegung.h"

namespace {

// Runs on all seven weekdays from 10.12. to 20.12., so it is in the list on 15.12. and has days
// left on both sides when that single day is edited.
Einlegung zug(const std::string& nummer, const std::string& ankunft)
{
    Einlegung e;
    e.Zugnummer = nummer;
    e.Am = COleDateTime::Parse("10.12.2026");
    e.Bis = COleDateTime::Parse("20.12.2026");
    e.Ankunft = ankunft;
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    e.Montag = e.Dienstag = e.Mittwoch = e.Donnerstag = e.Freitag = e.Samstag = e.Sonntag = true;
    return e;
}

class Zugmarkierung : public Hauptfenster {
protected:
    // Configuration and entries must be on disk before Oeffnen, so that the window starts with
    // them. Waiting until it is exposed matters because the helpers use cell positions and grab
    // painted pixels. A failed ASSERT in here keeps the test body from running.
    void SetUp() override
    {
        Konfiguration("Fahrplanperiode=11.12.2027\r\n");
        ordner.Schreiben("Bedorf BfTagesweiser.dat",
                         EinlegungZeile(zug("4711", "08:00")) + "\r\n" + EinlegungZeile(zug("4712", "09:00")) + "\r\n");
        CTagesweiserDlg& fenster = Oeffnen();
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        liste = dynamic_cast<TageslisteView*>(Element<QTableView>("1034"));
        ASSERT_NE(liste, nullptr);
        menue = m_fenster->findChild<QMenu*>(QStringLiteral("131"));
        ASSERT_NE(menue, nullptr);
    }

    // A right click on the cell of column 1 in the row, as the desktop sends it: the press takes the focus into the
    // list, then the context menu is asked for.
    void Rechtsklick(int zeile)
    {
        // visualRect counts from the viewport's corner, so the event goes to the viewport and gets
        // the screen position separately. sendEvent delivers before it returns, and callers check
        // the menu right afterwards.
        const QPoint punkt = liste->visualRect(liste->model()->index(zeile, 1)).center();
        liste->setFocus(Qt::MouseFocusReason);
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, punkt, liste->viewport()->mapToGlobal(punkt));
        QApplication::sendEvent(liste->viewport(), &ereignis);
    }

    // A double click on the row loads its order into the form.
    void Laden(int zeile)
    {
        const QPoint punkt = liste->visualRect(liste->model()->index(zeile, 1)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    }

    // The records of a train in the entries file.
    std::vector<Einlegung> EintraegeDesZuges(const std::string& nummer) const
    {
        // The reader signals the end of the file with an empty train number, which ends the loop;
        // the result keeps the file's order.
        std::istringstream datei(ordner.Lesen("Bedorf BfTagesweiser.dat"));
        std::vector<Einlegung> gefunden;
        for (Einlegung e = EinlegungLesen(datei); !e.Zugnummer.empty(); e = EinlegungLesen(datei))
            if (e.Zugnummer == nummer)
                gefunden.push_back(e);
        return gefunden;
    }

    // Loads 4711 of today into the form, marks it run as `markieren` does, changes the remarks and saves: the run
    // mark stays in the register and on screen.
    void LadenMarkierenSpeichern(const std::function<void()>& markieren)
    {
        Laden(Zeile("4711"));
        // This caption proves that the double click loaded the entry; otherwise the save below
        // would create something else.
        ASSERT_EQ(Element<QPushButton>("1021")->accessibleName(), QString::fromUtf8("Einlegung ändern"));
        markieren();
        // A mark set in the file by another desk reaches the window only after a delay, so the
        // stroke is awaited rather than checked once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Durchgestrichen(Zeile("4711")); }));

        QLineEdit* bemerkungen = Element<QLineEdit>("1015");
        bemerkungen->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(bemerkungen, QStringLiteral("Umleitung"));
        QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);

        ASSERT_EQ(Element<QLabel>("1038")->text(), QStringLiteral("Eintrag gespeichert."));
        const std::vector<Einlegung> eintraege = EintraegeDesZuges("4711");
        // Saving the one day cuts the entry of 10.12. to 20.12. into three records; index 1 is
        // 15.12. itself, with the remaining days before and after it.
        ASSERT_EQ(eintraege.size(), 3u);
        EXPECT_EQ(eintraege[1].Am.Format("%d.%m.%Y"), "15.12.2026");
        EXPECT_EQ(eintraege[1].Bemerkungen, "Umleitung");
        // The form was filled before the train was marked and so knows nothing of the mark. Saving
        // must keep the mark from the file instead of overwriting it with the form's older state.
        EXPECT_EQ(eintraege[1].Gefahren, "15.12.2026|");
        EXPECT_EQ(m_fenster->Zeilen()[static_cast<std::size_t>(Zeile("4711"))][SpalteZustand], "gefahren");
        EXPECT_TRUE(Durchgestrichen(Zeile("4711")));
    }

    // 32781 marks the train as run, 32782 takes the mark back.
    QAction* Eintrag(const char* id) const { return menue->findChild<QAction*>(QString::fromLatin1(id)); }

    // Whether column 1 of the row is struck through: the stroke starts at the lower left quarter of the cell.
    bool Durchgestrichen(int zeile) const
    {
        // Grabs the list afresh on each call, so the answer reflects what is painted now and not
        // what the model says.
        const QImage bild = liste->viewport()->grab().toImage();
        const Rechteck r = liste->Zellrechteck(zeile, 1);
        // For a cell from 0 to 80 across and 0 to 20 down this gives x = 20, a top of 5 and y = 20
        // - 15 / 4 = 17 in whole numbers; that one pixel is black only if the stroke passes there.
        // It must follow any change to how the stroke is drawn.
        const int links = r.links + (r.rechts - r.links) / 4;
        const int oben = r.oben + (r.unten - r.oben) / 4;
        const int unten = r.unten - (r.unten - oben) / 4;
        return bild.pixelColor(links, unten) == QColor(Qt::black);
    }

    // Both belong to the window and are only borrowed here.
    TageslisteView* liste = nullptr;
    QMenu* menue = nullptr;
};

TEST_F(Zugmarkierung, KontextmenueMarkiertDenZugUndStreichtDieZeileDurch)
{
    Rechtsklick(Zeile("4711"));
    ASSERT_TRUE(menue->isVisible());
    EXPECT_TRUE(Eintrag("32781")->isEnabled());
    EXPECT_FALSE(Eintrag("32782")->isEnabled());
    EXPECT_FALSE(Durchgestrichen(Zeile("4711")));
    QLabel* status = Element<QLabel>("1038");
    // Puts an older notice in place, so the message expected below must have been written by the
    // marking.
    status->setText(QStringLiteral("Eintrag gespeichert."));

    Eintrag("32781")->trigger();
    // Triggering an action from code does not close the menu as a click would. Hiding it makes the
    // next visibility check prove a new opening.
    menue->hide();
    EXPECT_EQ(status->text(), QStringLiteral("Zug 4711 am 15.12.2026 als gefahren markiert."));
    EXPECT_NE(ordner.Lesen("Bedorf BfTagesweiser.dat").find("15.12.2026|"), std::string::npos);
    EXPECT_EQ(m_fenster->Zeilen()[static_cast<std::size_t>(Zeile("4711"))][SpalteZustand], "gefahren");
    EXPECT_TRUE(Durchgestrichen(Zeile("4711")));
    EXPECT_FALSE(Durchgestrichen(Zeile("4712")));

    // On the run row only "Zug NICHT gefahren" is offered, and it takes the mark back.
    Rechtsklick(Zeile("4711"));
    ASSERT_TRUE(menue->isVisible());
    EXPECT_FALSE(Eintrag("32781")->isEnabled());
    EXPECT_TRUE(Eintrag("32782")->isEnabled());
    Eintrag("32782")->trigger();
    menue->hide();
    EXPECT_EQ(status->text(), QStringLiteral("Zug 4711 am 15.12.2026 als nicht gefahren markiert."));
    EXPECT_EQ(ordner.Lesen("Bedorf BfTagesweiser.dat").find("15.12.2026|"), std::string::npos);
    EXPECT_FALSE(Durchgestrichen(Zeile("4711")));
}

TEST_F(Zugmarkierung, EinSpeichernNachDemMarkierenAusDemMenueBehaeltDieMarke)
{
    LadenMarkierenSpeichern([this] {
        Rechtsklick(Zeile("4711"));
        ASSERT_TRUE(menue->isVisible());
        Eintrag("32781")->trigger();
        menue->hide();
    });
}

TEST_F(Zugmarkierung, EinSpeichernNachDemMarkierenAnEinemAnderenPlatzBehaeltDieMarke)
{
    // The companion's "mark-run" on another desk; the window sees the file change.
    LadenMarkierenSpeichern([this] {
        // The environment needs the folder's configuration before ZugGefahren can work on the same
        // entries file as the window. Number and day are enough to name the train; the other
        // fields of the row stay at their defaults.
        KonfigurationLesen(ordner.umgebung);
        Listenzeile zeile{};
        zeile.zugnummer = "4711";
        zeile.tag = COleDateTime::Parse("15.12.2026");
        ASSERT_EQ(ZugGefahren(ordner.umgebung, &zeile), Markierergebnis::Geschrieben);
    });
}

TEST_F(Zugmarkierung, KeinMenueAufDerTageskopfzeile)
{
    // The day's heading row has no train number, so the empty text finds it.
    Rechtsklick(Zeile(""));
    EXPECT_FALSE(menue->isVisible());
}

TEST_F(Zugmarkierung, UmschaltF10OeffnetDasMenueAufDerGewaehltenZeile)
{
    liste->setFocus();
    // The second train is chosen so that a menu acting on the first row would be noticed.
    liste->selectRow(Zeile("4712"));
    liste->setCurrentIndex(liste->model()->index(Zeile("4712"), 1));
    QTest::keyClick(liste, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menue->isVisible());
    Eintrag("32781")->trigger();
    menue->hide();
    EXPECT_EQ(m_fenster->Zeilen()[static_cast<std::size_t>(Zeile("4712"))][SpalteZustand], "gefahren");
}

TEST_F(Zugmarkierung, DoppelklickLaedtDenZugInsFormular)
{
    const int zeile = Zeile("4712");
    const QPoint punkt = liste->visualRect(liste->model()->index(zeile, 1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(Element<QLineEdit>("1000")->text(), QStringLiteral("4712"));
    EXPECT_EQ(Element<QLineEdit>("1030")->text(), QStringLiteral("09:00"));

    // Enter in the list loads the selected row.
    Element<QLineEdit>("1000")->clear();
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(Element<QLineEdit>("1000")->text(), QStringLiteral("4712"));
}

} // namespace
