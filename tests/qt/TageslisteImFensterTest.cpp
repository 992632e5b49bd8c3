/*
 * Drives the day list of the main window through its real controls and checks which rows, headings
 * and labels result. A test that needs the sample copies it before opening the window, then
 * changes a control or a file and reads the rows from Zeilen() or from the table's model, which
 * has one row for each of them. Today is Tuesday 15.12.2026 in these tests, and the expected
 * weekdays and dates follow from that. The last test examines how cut cells are presented in
 * tooltips and to a screen reader.
 */
#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "common/Latin1.h"
#include "qt/Hauptfenster.h"
#include "store/Einlegung.h"

namespace {

// The day titles of the heading rows in list order.
std::vector<std::string> Tagestitel(const CTagesweiserDlg& fenster)
{
    // A heading row has an empty date and keeps its title in the remarks column; yesterday's open
    // trains carry a date such as "14.12.2026 " and are left out.
    std::vector<std::string> titel;
    for (const Listenzeile& z : fenster.Zeilen())
        if (z[SpalteDatum].empty())
            titel.push_back(z[SpalteBemerkungen]);
    return titel;
}

bool ZugGezeigt(const CTagesweiserDlg& fenster, const std::string& nummer)
{
    // The number can stand in either of two columns, so both are searched, each for an exact
    // match.
    for (const Listenzeile& z : fenster.Zeilen())
        if (z[SpalteVerkehrt] == nummer || z[SpalteFaelltAus] == nummer)
            return true;
    return false;
}

TEST_F(Hauptfenster, ListeZeigtDenGewaehltenTagMitOffenenZuegenVonGestern)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    QTableView* liste = Element<QTableView>("1034");
    EXPECT_EQ(liste->model()->rowCount(), static_cast<int>(fenster.Zeilen().size()));
    EXPECT_EQ(Tagestitel(fenster), std::vector<std::string>{"Dienstag 15.12.2026"});
    // Yesterday's open trains come first, without a heading.
    ASSERT_FALSE(fenster.Zeilen().empty());
    EXPECT_EQ(fenster.Zeilen().front()[SpalteDatum], "14.12.2026 ");
    EXPECT_TRUE(Enthaelt(fenster.Zeilen().front()[SpalteBemerkungen], " vom Vortag: nicht gefahren"));
    EXPECT_TRUE(ZugGezeigt(fenster, "8620"));
    EXPECT_EQ(Element<QLabel>("1127")->text(), QStringLiteral("Dienstag"));
    EXPECT_EQ(Element<QLabel>("1065")->text(), QStringLiteral("15"));
    EXPECT_EQ(Element<QLabel>("1066")->text(), QStringLiteral("12"));
    EXPECT_EQ(Element<QLabel>("1134")->text(), QStringLiteral("Ostkurve"));
    EXPECT_EQ(Element<QLabel>("1135")->text(), QStringLiteral("Hafenbahn"));
    EXPECT_EQ(fahrplanperiode.gefragt, 0); // the sample's period ends in 2027
    // The cells are shown as the logic holds them: "Bemerkungen" keeps its umlauts.
    EXPECT_EQ(liste->model()->index(0, SpalteBemerkungen).data().toString().toStdString(),
              Utf8AusLatin1(fenster.Zeilen().front()[SpalteBemerkungen]));
}

TEST_F(Hauptfenster, TagUndVorschauBauenDieListeNeu)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    QDateTimeEdit* tag = Element<QDateTimeEdit>("1035");

    // Setting the date is enough: the window reacts to the control's change and rebuilds the list
    // without a call from the test.
    tag->setDate(QDate(2026, 12, 16));
    EXPECT_EQ(Tagestitel(fenster), std::vector<std::string>{"Mittwoch 16.12.2026"});
    EXPECT_TRUE(fenster.Zeilen().front()[SpalteDatum].empty()); // no yesterday rows on another day
    EXPECT_EQ(Element<QLabel>("1127")->text(), QStringLiteral("Mittwoch"));

    // "Vorschau =" shows the following days up to the setting Vorschautage (7 in the sample).
    QTest::mouseClick(Element<QCheckBox>("1041"), Qt::LeftButton);
    EXPECT_EQ(Element<QLineEdit>("1074")->text(), QStringLiteral("7"));
    const auto titel = Tagestitel(fenster);
    // Seven days after 16.12. is 23.12. The first and last headings are fixed, the number between
    // them is left open.
    ASSERT_GE(titel.size(), 2u);
    EXPECT_EQ(titel.front(), "Mittwoch 16.12.2026");
    EXPECT_EQ(titel.back(), "Mittwoch 23.12.2026");

    // Switched off again: only the chosen day, and the edit holds "0".
    QTest::mouseClick(Element<QCheckBox>("1041"), Qt::LeftButton);
    EXPECT_EQ(Element<QLineEdit>("1074")->text(), QStringLiteral("0"));
    EXPECT_EQ(Tagestitel(fenster).size(), 1u);

    // "heute" brings back today with yesterday's open trains.
    QTest::mouseClick(Element<QPushButton>("1043"), Qt::LeftButton);
    EXPECT_EQ(tag->date(), QDate(2026, 12, 15));
    EXPECT_EQ(fenster.Zeilen().front()[SpalteDatum], "14.12.2026 ");

    // Without "Offene Z von gestern" the list starts with today's heading.
    QTest::mouseClick(Element<QCheckBox>("1126"), Qt::LeftButton);
    EXPECT_TRUE(fenster.Zeilen().front()[SpalteDatum].empty());
}

TEST_F(Hauptfenster, StundentaktBautNeuUndBehaeltDenTag)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    Element<QDateTimeEdit>("1035")->setDate(QDate(2026, 12, 16));
    EXPECT_FALSE(ZugGezeigt(fenster, "4711"));
    // An order written by another way (the companion command) appears with the next hourly rebuild.
    Einlegung neu;
    neu.Zugnummer = "4711";
    // 16.12.2026 is a Wednesday, so the weekday flag set below agrees with the date.
    neu.Am = neu.Bis = COleDateTime::Parse("16.12.2026");
    neu.Ankunft = "10:00";
    neu.Mittwoch = true;
    // Written past the window, which still shows its old rows until it rebuilds.
    ordner.Schreiben("Adorf AfTagesweiser.dat", ordner.Lesen("Adorf AfTagesweiser.dat") + EinlegungZeile(neu) + "\r\n");
    QTimer* takt = fenster.findChild<QTimer*>(QStringLiteral("Stundentakt"));
    ASSERT_NE(takt, nullptr);
    EXPECT_EQ(takt->interval(), 3600000);
    EXPECT_TRUE(takt->isActive());
    // Fires the timer's signal by name instead of waiting the hour; its private argument keeps a
    // test from emitting it directly.
    QMetaObject::invokeMethod(takt, "timeout");
    EXPECT_TRUE(ZugGezeigt(fenster, "4711"));
    EXPECT_EQ(Element<QDateTimeEdit>("1035")->date(), QDate(2026, 12, 16));
}

TEST_F(Hauptfenster, FahrplanperiodeErinnertBeiJedemAufbau)
{
    CTagesweiserDlg& fenster = Oeffnen(); // no configuration: the period ends today
    // No answer was queued, so the period stays at 15.12. and the next rebuild asks again.
    EXPECT_EQ(fahrplanperiode.gefragt, 1);
    fahrplanperiode.antworten.push_back(COleDateTime::Parse("18.12.2026"));
    fenster.TageslisteAufbauen();
    EXPECT_EQ(fahrplanperiode.gefragt, 2);
    EXPECT_EQ(Element<QDateTimeEdit>("1071")->date(), QDate(2026, 12, 18));
    EXPECT_NE(ordner.Lesen("Tagesweiser.cfg").find("Fahrplanperiode=18.12.2026"), std::string::npos);
    fenster.TageslisteAufbauen();
    EXPECT_EQ(fahrplanperiode.gefragt, 2); // three days ahead: no reminder
}

TEST_F(Hauptfenster, VerspaetungenZeigtDenGespeichertenZustandAn)
{
    BeispielKopieren();
    Oeffnen();
    QLineEdit* bemerkungen = Element<QLineEdit>("1015");
    // Text typed but not saved, which the switch has to discard in favour of the stored state.
    bemerkungen->setText(QStringLiteral("noch nicht übernommen"));
    QTest::mouseClick(Element<QCheckBox>("1103"), Qt::LeftButton);
    EXPECT_TRUE(Element<QCheckBox>("1103")->isChecked());
    EXPECT_TRUE(bemerkungen->text().isEmpty());
    QTest::mouseClick(Element<QCheckBox>("1103"), Qt::LeftButton);
    EXPECT_FALSE(Element<QCheckBox>("1103")->isChecked());
}

} // namespace

namespace {

TEST_F(Hauptfenster, GewaehlterTagLaesstSichAnklickenUndTippen)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    // Typed keys need the focus, and that needs an active window.
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QDateTimeEdit* tag = Element<QDateTimeEdit>("1035");
    // A click into the text selects the day under the mouse; it does not step the date.
    const QPoint punkt(8, tag->height() / 2);
    // The click has to go to the inner text widget and not to the date edit, so the point is
    // mapped into that child's coordinates.
    QWidget* text = tag->childAt(punkt);
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->mapFrom(tag, punkt));
    EXPECT_EQ(tag->date(), QDate(2026, 12, 15));
    // Typed as a dispatcher types it, with the dots; the list follows when the date is complete.
    for (const char c : std::string("17.12.2026"))
        QTest::keyClick(tag, c);
    // Typing began in the day, the section selected by the click; leaving the field must keep the
    // typed date.
    QTest::keyClick(tag, Qt::Key_Tab);
    EXPECT_EQ(tag->date(), QDate(2026, 12, 17));
    EXPECT_EQ(Tagestitel(fenster), std::vector<std::string>{"Donnerstag 17.12.2026"});
}

} // namespace

// The cells the list cuts at their column's width ("Os…"), and one that fits, in the sample at 100 %.
TEST_F(Hauptfenster, AbgeschnitteneZellenZeigenIhrenGanzenTextAlsTooltipUndDemBildschirmleser)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    // The cell rectangles measured below need the window laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTableView* liste = Element<QTableView>("1034");
    const QFontMetrics fm(liste->font());
    // The space Qt's item painting leaves on each side of the text. With a style value of 2 this
    // is 3, so a 60 pixel cell has 54 pixels for text.
    const int rand = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
    std::vector<QModelIndex> geschnitten;
    QModelIndex passend;
    for (int zeile = 0; zeile < liste->model()->rowCount(); ++zeile)
        for (const int spalte : {SpalteVia, SpalteBemerkungen, SpalteGleis}) {
            const QModelIndex zelle = liste->model()->index(zeile, spalte);
            const QString text = zelle.data().toString();
            // Cells reaching below the visible area are skipped, since the tooltip is asked for at
            // a point in the viewport.
            if (text.isEmpty() || liste->visualRect(zelle).bottom() > liste->viewport()->height())
                continue;
            // The 4 extra pixels leave out borderline cases. With rand at 3 and a 60 pixel cell,
            // text of 55 pixels counts as cut, 49 as fitting, and 50 to 54 as neither.
            if (fm.horizontalAdvance(text) + 2 * rand > liste->visualRect(zelle).width())
                geschnitten.push_back(zelle);
            else if (fm.horizontalAdvance(text) + 2 * rand + 4 < liste->visualRect(zelle).width())
                passend = zelle;
        }
    // Without a cell of each kind the checks below would prove nothing.
    ASSERT_FALSE(geschnitten.empty());
    ASSERT_TRUE(passend.isValid());
    EXPECT_TRUE(std::any_of(geschnitten.begin(), geschnitten.end(),
                            [](const QModelIndex& z) { return z.data().toString() == QStringLiteral("Ostkurve"); }));

    auto tooltip = [liste](const QModelIndex& zelle) -> QString {
        // Hiding is not immediate, so wait up to two seconds (200 times 10 ms); otherwise the
        // previous cell's tip could be taken for this one's.
        QToolTip::hideText();
        for (int i = 0; i < 200 && QToolTip::isVisible(); ++i)
            QTest::qWait(10);
        const QPoint punkt = liste->visualRect(zelle).center();
        QHelpEvent frage(QEvent::ToolTip, punkt, liste->viewport()->mapToGlobal(punkt));
        // Sent straight to the viewport, where an item view receives its tooltip requests, so no
        // mouse has to hover.
        QApplication::sendEvent(liste->viewport(), &frage);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(liste);
    ASSERT_NE(tabelle, nullptr);
    ASSERT_NE(tabelle->tableInterface(), nullptr);
    for (const QModelIndex& zelle : geschnitten) {
        const QString ganz = zelle.data().toString();
        // The tip is rich text, which Qt can wrap; the escaping keeps a "<" in a cell a plain
        // character.
        EXPECT_EQ(tooltip(zelle), QStringLiteral("<p>%1</p>").arg(ganz.toHtmlEscaped())) << ganz.toStdString();
        QAccessibleInterface* a = tabelle->tableInterface()->cellAt(zelle.row(), zelle.column());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), ganz);
    }
    EXPECT_EQ(tooltip(passend), QString());
}
