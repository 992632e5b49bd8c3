#include <filesystem>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "qt/Hauptfenster.h"
#include "store/DatenbankHilfen.h"
#include "support/PdfText.h"

namespace {

const char* const eintraege = "Bedorf BfTagesweiser.dat";

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The menu "Änderungen" of the main window on "Bedorf Bf" with 4711 today.
class AenderungenImFenster : public Hauptfenster {
protected:
    void SetUp() override
    {
        Konfiguration("Fahrplanperiode=01.01.2100\r\n");
        ordner.Schreiben(eintraege, datenbanktest::Datei({datenbanktest::R("4711", "15.12.2026", "17.12.2026", "A")}));
        Oeffnen();
        ordner.meldungen.nachrichten.clear(); // the start's notice of the second backup's folder
    }

    // The next modal dialog, when it has this object name, gets `tun`; the name of the one seen goes to `gesehen`.
    static void ImDialog(const char* name, QString& gesehen, std::function<void(QWidget&)> tun)
    {
        QTimer::singleShot(0, [name, &gesehen, tun] {
            QWidget* d = QApplication::activeModalWidget();
            if (d == nullptr)
                return;
            gesehen = d->objectName();
            if (gesehen == QLatin1String(name))
                tun(*d);
            else
                d->close();
        });
    }
};

TEST_F(AenderungenImFenster, AHandoverNamesWhoIsOnDutyBesideTheSignalBox)
{
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Bedorf Bf"));
    QString gesehen;
    ImDialog("DienstUebernehmen", gesehen, [](QWidget& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Anna Berg"));
        d.findChild<QLineEdit*>(QStringLiteral("Namenszeichen"))->setText(QStringLiteral("AB"));
        d.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
    });
    ordner.meldungen.antworten = {false}; // the changes since the shift began are not looked at now
    Befehl(32834)->trigger();
    EXPECT_EQ(gesehen, QStringLiteral("DienstUebernehmen"));
    EXPECT_EQ(Element<QLabel>("1051")->text(), U("Bedorf Bf — Dienst: AB"));
    EXPECT_EQ(m_fenster->umgebung().namenszeichen, "AB");

    // Cancelled, the handover before stays.
    ImDialog("DienstUebernehmen", gesehen, [](QWidget& d) { d.close(); });
    Befehl(32834)->trigger();
    EXPECT_EQ(Element<QLabel>("1051")->text(), U("Bedorf Bf — Dienst: AB"));
}

TEST_F(AenderungenImFenster, TheChangesSinceTheShiftBeganOpenFromTheMenu)
{
    QString gesehen;
    ImDialog("Dienstaenderungen", gesehen, [](QWidget& d) { d.close(); });
    Befehl(32835)->trigger();
    EXPECT_EQ(gesehen, QStringLiteral("Dienstaenderungen"));
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
}

TEST_F(AenderungenImFenster, PrintingTheRecordAsksForThePeriodThenForThePrinter)
{
    QString gesehen, danach;
    ImDialog("Nachweiszeitraum", gesehen, [&danach](QWidget& d) {
        auto* von = d.findChild<QDateTimeEdit*>(QStringLiteral("von"));
        auto* bis = d.findChild<QDateTimeEdit*>(QStringLiteral("bis"));
        EXPECT_EQ(von->date(), QDate(2026, 12, 15));
        // The last day cannot come before the first.
        von->setDate(QDate(2026, 12, 14));
        bis->setDate(QDate(2026, 12, 1));
        EXPECT_EQ(bis->date(), QDate(2026, 12, 14));
        // Then the print dialog (or, without a printer, the PDF file's), which is cancelled.
        QTimer::singleShot(0, [&danach] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                danach = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        d.findChild<QPushButton*>(QStringLiteral("Drucken"))->click();
    });
    Befehl(32836)->trigger();
    EXPECT_EQ(gesehen, QStringLiteral("Nachweiszeitraum"));
    EXPECT_FALSE(danach.isEmpty());
    EXPECT_NE(danach, QStringLiteral("NachweiszeitraumDialog"));
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());

    // Escape leaves without printing.
    ImDialog("Nachweiszeitraum", gesehen, [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    Befehl(32836)->trigger();
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
}

TEST_F(AenderungenImFenster, ThePrintedRecordReachesThePrinterWithItsHeadingAndEvents)
{
    // The print dialog's printer set to a PDF file, as a user chooses "Print to File".
    const std::filesystem::path pdf = ordner.Ordner() / "Nachweis.pdf";
    QString gesehen;
    ImDialog("Nachweiszeitraum", gesehen, [&pdf](QWidget& d) {
        d.findChild<QDateTimeEdit*>(QStringLiteral("von"))->setDate(QDate(2026, 12, 1));
        QTimer::singleShot(0, [&pdf] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
            // done() keeps the printer as set here; accept() would take the dialog's own choice again.
            dialog->done(QDialog::Accepted);
        });
        d.findChild<QPushButton*>(QStringLiteral("Drucken"))->click();
    });
    Befehl(32836)->trigger();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = PdfText(pdf);
    // The heading with the period and where the record stood, then its events field by field.
    for (const char* teil : {"Änderungsnachweis Bedorf Bf", "Zeitraum: 01.12.2026 bis 15.12.2026",
                             "Kettenwert (SHA-256) von Eintrag 2: ", "Eintrag 1 15.12.2026 09:00:00",
                             "4711: vorhanden: am 15.12.2026, bis 17.12.2026"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
}

TEST_F(AenderungenImFenster, TheHistoryOpensFromTheRowsMenuAndForTheFormsTrainNumber)
{
    m_fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_fenster.get()));
    auto* liste = Element<QTableView>("1034");
    auto* menue = m_fenster->findChild<QMenu*>(QStringLiteral("131"));
    ASSERT_NE(menue, nullptr);
    QAction* verlauf = menue->findChild<QAction*>(QStringLiteral("32837"));
    ASSERT_NE(verlauf, nullptr);
    EXPECT_EQ(verlauf->text(), U("&Verlauf…"));

    // Shift+F10 on the row of 4711 opens the row's menu; "Verlauf…" shows the history of its train number.
    liste->setFocus();
    liste->selectionModel()->setCurrentIndex(liste->model()->index(Zeile("4711"), 1),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(liste, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menue->isVisible());
    EXPECT_TRUE(verlauf->isEnabled());
    menue->hide();
    QString gesehen, kopf;
    ImDialog("Verlauf", gesehen, [&kopf](QWidget& d) {
        kopf = d.findChild<QLabel*>(QStringLiteral("Kopf"))->text();
        d.close();
    });
    verlauf->trigger();
    EXPECT_EQ(gesehen, QStringLiteral("Verlauf"));
    EXPECT_TRUE(kopf.contains(QStringLiteral("4711"))) << kopf.toStdString();

    // From the form: the train number typed there; without one the dispatcher is asked for it.
    Element<QLineEdit>("1000")->setText(QStringLiteral("4711"));
    gesehen.clear();
    ImDialog("Verlauf", gesehen, [](QWidget& d) { d.close(); });
    Befehl(32833)->trigger();
    EXPECT_EQ(gesehen, QStringLiteral("Verlauf"));
    Element<QLineEdit>("1000")->clear();
    Befehl(32833)->trigger();
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    EXPECT_NE(ordner.meldungen.nachrichten[0].text.find("Zugnummer"), std::string::npos);
}

TEST_F(AenderungenImFenster, ARowChangedSinceTheHandoverIsMarked)
{
    QString gesehen;
    ImDialog("DienstUebernehmen", gesehen, [](QWidget& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Anna Berg"));
        d.findChild<QLineEdit*>(QStringLiteral("Namenszeichen"))->setText(QStringLiteral("AB"));
        d.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
    });
    ordner.meldungen.antworten = {false};
    Befehl(32834)->trigger();
    auto geaendert = [this] { return m_fenster->Zeilen()[static_cast<std::size_t>(Zeile("4711"))].geaendert; };
    EXPECT_FALSE(geaendert());

    // 4711 saved anew for today with other remarks: changed in this shift.
    Element<QLineEdit>("1000")->setText(QStringLiteral("4711"));
    Element<QComboBox>("1010")->setEditText(QStringLiteral("Adorf"));
    Element<QComboBox>("1011")->setEditText(QStringLiteral("Bedorf"));
    Element<QLineEdit>("1015")->setText(QStringLiteral("neu"));
    Element<QPushButton>("1021")->setFocus();
    Element<QPushButton>("1021")->click();
    EXPECT_TRUE(geaendert());
}

} // namespace
