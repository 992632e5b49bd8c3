/*
 * Operates the settings dialogs as a user would and checks which inputs reach the settings, at
 * once or only on accepting. Opening a dialog blocks in its own event loop, so a test first queues
 * its steps with ImDialog and then opens; the steps find controls by object name, act and close
 * the dialog, and the checks follow once the open call returns. The last two tests work on the
 * main window and also read the configuration file.
 */
#include <functional>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "config/AufbewahrungsdauerDialog.h"
#include "config/CHintergrundfarbe.h"
#include "config/Einstellungsdialoge.h"
#include "config/cFahrplanperiode.h"
#include "qt/Hauptfenster.h"

namespace {

// Runs `schritte` on the modal dialog as soon as it is open.
void ImDialog(std::function<void(QWidget*)> schritte)
{
    // The zero timer fires only once an event loop runs, here the one inside the blocking open
    // call, so ImDialog has to come first. The steps are copied because ImDialog has returned by
    // then; locals they capture by reference must outlive the dialog's run.
    QTimer::singleShot(0, [schritte] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        schritte(dialog);
    });
}

template <class T> T* Kind(QWidget* dialog, const char* id)
{
    T* w = dialog->findChild<T*>(QString::fromLatin1(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

void Klicken(QWidget* dialog, const char* id)
{
    Kind<QAbstractButton>(dialog, id)->click();
}

class FesteFarbwahl : public Farbwahl {
public:
    // Answers without opening a window; a real colour dialog would hold up the queued steps in a
    // second modal loop.
    std::optional<Farbe> FarbeWaehlen() override { return Farbe{255, 128, 0}; }
};

} // namespace

TEST(Einstellungsdialoge, KeineGanzeZahlHaeltDenDialogOffenPfeileUndTastenWirken)
{
    FakeMeldungen meldungen;
    AufbewahrungsdauerDialog dialog(meldungen, nullptr);
    bool nochOffen = false;
    QString nachPfeil;
    ImDialog([&](QWidget* d) {
        auto* feld = Kind<QLineEdit>(d, "1032");
        feld->setText(QStringLiteral("zwanzig"));
        Klicken(d, "1");
        nochOffen = d->isVisible();
        feld->setText(QStringLiteral("20"));
        QTest::keyClick(feld, Qt::Key_Up);
        nachPfeil = feld->text();
        QTest::mouseClick(Kind<QWidget>(d, "1049")->findChild<QAbstractButton*>(QStringLiteral("hoch")),
                          Qt::LeftButton);
        QTest::keyClick(feld, Qt::Key_Return);
    });
    // 40 differs from the 34 and 35 met on the way, so the final 35 proves that accepting wrote to
    // wert: "20" and Up show 34, the "hoch" button adds one.
    int wert = 40;
    EXPECT_TRUE(dialog.Oeffnen(wert));
    EXPECT_TRUE(nochOffen);
    ASSERT_EQ(meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(meldungen.nachrichten[0].text, GanzzahlHinweis);
    EXPECT_EQ(nachPfeil, QStringLiteral("34"));
    EXPECT_EQ(wert, 35);

    // Escape closes without taking the typed number.
    ImDialog([](QWidget* d) {
        Kind<QLineEdit>(d, "1032")->setText(QStringLiteral("99"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Oeffnen(wert));
    EXPECT_EQ(wert, 35);
}

TEST(Einstellungsdialoge, FarbenUndRegelnTeilsSofortTeilsErstMitOk)
{
    TestOrdner o;
    o.Schreiben("VIA.dat", "Neustadt\r\nAdorf\r\n");
    o.umgebung.einstellungen.KeyVia[0] = "Irgendwo";
    FesteFarbwahl wahl;
    CHintergrundfarbe dialog(o.umgebung, nullptr, &wahl);
    // A reference to the live settings, so the checks see what the dialog wrote while it was open.
    const Einstellungen& e = o.umgebung.einstellungen;

    QColor kopfHintergrund;
    ImDialog([&](QWidget* d) {
        EXPECT_EQ(Kind<QComboBox>(d, "1113")->count(), 2);
        // A name not in the list is still shown.
        EXPECT_EQ(Kind<QComboBox>(d, "1112")->currentText(), QStringLiteral("Irgendwo"));
        Klicken(d, "1123");
        Klicken(d, "1124");
        Klicken(d, "1100");
        kopfHintergrund = Kind<QLabel>(d, "1105")->palette().color(QPalette::Window);
        Klicken(d, "1120");
        Kind<QComboBox>(d, "1113")->setEditText(QStringLiteral("Bedorf"));
        Klicken(d, "2");
    });
    // Closing with 2 reports false, yet the settings taken over earlier stay; nothing is rolled
    // back.
    EXPECT_FALSE(dialog.Oeffnen());
    // The colour button took every state over; the later 1120 takes over on its own; 1113 waits for OK.
    EXPECT_EQ(kopfHintergrund, QColor(255, 128, 0));
    EXPECT_EQ(e.HintergrundfarbeKopf, (Farbe{255, 128, 0}));
    EXPECT_TRUE(e.Kopfmacherunterstreichen);
    EXPECT_TRUE(e.auSendZugnummerrot);
    EXPECT_TRUE(e.AuSendueberschreibtVia);
    EXPECT_EQ(e.KeyVia[1], "");
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));

    ImDialog([](QWidget* d) {
        // The edit of 1112 takes everything over at once; the click on 1124 after it waits for OK.
        Kind<QComboBox>(d, "1112")->setEditText(QStringLiteral("Adorf"));
        Klicken(d, "1124");
        Klicken(d, "2");
    });
    EXPECT_FALSE(dialog.Oeffnen());
    EXPECT_EQ(e.KeyVia[0], "Adorf");
    EXPECT_TRUE(e.auSendZugnummerrot);

    ImDialog([](QWidget* d) {
        Kind<QComboBox>(d, "1113")->setEditText(QStringLiteral("Bedorf"));
        // This opening must start from the stored true. Had the box kept the discarded click of
        // the previous opening, it would stand at false, and this click would store true.
        Klicken(d, "1124");
        Klicken(d, "1");
    });
    EXPECT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(e.KeyVia[1], "Bedorf");
    EXPECT_FALSE(e.auSendZugnummerrot);
}

TEST(Einstellungsdialoge, FahrplanperiodeNenntEinVergangenesEndeAlsVergangen)
{
    FesteUhr uhr(COleDateTime::Parse("15.12.2026 09:00"));
    cFahrplanperiode dialog(uhr.Jetzt(), uhr, nullptr);
    auto lage = [&dialog](const char* ende) {
        QString text;
        ImDialog([&text](QWidget* d) {
            text = Kind<QLabel>(d, "Lage")->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // The queued step fills text while this call blocks; Escape makes it return false.
        EXPECT_FALSE(dialog.NeuesEnde(COleDateTime::Parse(ende)));
        return text;
    };
    EXPECT_EQ(lage("01.01.2020"), QStringLiteral("liegt in der Vergangenheit."));
    EXPECT_EQ(lage("16.12.2026"), QStringLiteral("liegt dicht am aktuellen Datum."));
}

using EinstellungenImFenster = Hauptfenster;

TEST_F(EinstellungenImFenster, NeueStellwerksbezeichnungZeigtDieDateienDiesesNamens)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    const std::size_t zeilenAdorf = fenster.Zeilen().size();
    ASSERT_GT(zeilenAdorf, 1u);

    auto umbenennen = [this](const char* name) {
        ImDialog([name](QWidget* d) {
            Kind<QLineEdit>(d, "1052")->setText(QString::fromUtf8(name));
            QTest::keyClick(Kind<QLineEdit>(d, "1052"), Qt::Key_Return);
        });
        Befehl(32789)->trigger();
    };
    umbenennen("Bedorf");
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Bedorf"));
    EXPECT_LT(fenster.Zeilen().size(), zeilenAdorf);
    // The line breaks on both sides make this match the whole entry, so a longer name beginning
    // with Bedorf would not pass.
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nStellwerk=Bedorf\r\n"));

    umbenennen("Adorf Af");
    // Back under the first name the list has its old length, as the entries are kept in a file
    // whose name starts with the signal-box name.
    EXPECT_EQ(fenster.Zeilen().size(), zeilenAdorf);
    EXPECT_TRUE(ordner.Existiert("Adorf AfTagesweiser.dat"));
}

TEST_F(EinstellungenImFenster, EndeDerFahrplanperiodeWirdBeimAendernGeschrieben)
{
    Konfiguration("Fahrplanperiode=01.06.2027\r\n");
    Oeffnen();
    // Setting the value emits the same change signal as typing; no button follows, so the file and
    // the settings in memory must both be updated by the change itself.
    Element<QDateTimeEdit>("1071")->setDateTime(QDateTime(QDate(2027, 7, 3), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nFahrplanperiode=03.07.2027\r\n"));
    EXPECT_EQ(m_fenster->umgebung().einstellungen.Fahrplanperiode.Format("%d.%m.%Y"), "03.07.2027");
}
