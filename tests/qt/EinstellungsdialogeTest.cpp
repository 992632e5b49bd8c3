#include <functional>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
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
    // "Neues leeres Register": Bedorf has none yet.
    ordner.meldungen.auswahlantworten = {1};
    umbenennen("Bedorf");
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Bedorf"));
    EXPECT_LT(fenster.Zeilen().size(), zeilenAdorf);
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nStellwerk=Bedorf\r\n"));

    umbenennen("Adorf Af");
    EXPECT_EQ(fenster.Zeilen().size(), zeilenAdorf);
    EXPECT_TRUE(ordner.Existiert("Adorf AfTagesweiser.dat"));
}

// The menu "Stellwerksbezeichnung" with a new name typed, the question answered with `antwort`.
void StellwerkUmbenennen(QAction* befehl, FakeMeldungen& meldungen, const char* name, std::size_t antwort)
{
    meldungen.auswahlantworten = {antwort};
    ImDialog([name](QWidget* d) {
        Kind<QLineEdit>(d, "1052")->setText(QString::fromUtf8(name));
        Klicken(d, "1");
    });
    befehl->trigger();
}

TEST_F(EinstellungenImFenster, NeuerNameFragtNachDemRegisterUndJedeAntwortWirkt)
{
    struct Fall {
        std::size_t antwort; // "Register von ... übernehmen", "Neues leeres Register", "Abbrechen"
        const char* name;
        bool alteZeilen;
        bool umbenannt;
    };
    for (const Fall& f : {Fall{0, "Adorf Stw", true, true}, Fall{1, "Adorf Stw", false, false},
                          Fall{2, "Adorf Af", true, false}}) {
        TestOrdner frisch{"15.12.2026 09:00"};
        for (const auto& datei : std::filesystem::directory_iterator(TW_BEISPIEL))
            if (datei.path().extension() != ".md")
                std::filesystem::copy_file(datei.path(), frisch.Ordner() / datei.path().filename());
        Testdienste eigene{frisch, fahrplanperiode};
        m_fenster = std::make_unique<CTagesweiserDlg>(frisch.Ordner(), eigene.Dienste());
        // The display options the dispatcher set survive the re-initialisation.
        Element<QCheckBox>("1103")->click();
        Element<QCheckBox>("1104")->click();
        Element<QCheckBox>("1126")->click();
        const std::size_t zeilen = m_fenster->Zeilen().size();
        ASSERT_GT(zeilen, 1u);

        StellwerkUmbenennen(Befehl(32789), frisch.meldungen, "Adorf Stw", f.antwort);
        ASSERT_EQ(frisch.meldungen.auswahlfragen.size(), 1u) << f.antwort;
        EXPECT_EQ(frisch.meldungen.auswahlfragen[0].text, L1("Für \"Adorf Stw\" gibt es noch kein Register."));
        EXPECT_EQ(Element<QLabel>("1051")->text(), QString::fromLatin1(f.name));
        EXPECT_EQ(m_fenster->umgebung().einstellungen.Stellwerk, f.name);
        EXPECT_TRUE(Enthaelt(frisch.Lesen("Tagesweiser.cfg"), std::string("\r\nStellwerk=") + f.name + "\r\n"));
        EXPECT_EQ(m_fenster->Zeilen().size() == zeilen, f.alteZeilen) << f.antwort;
        EXPECT_EQ(frisch.Existiert("Adorf StwTagesweiser.dat"), f.umbenannt);
        EXPECT_EQ(frisch.Existiert("Adorf AfTagesweiser.dat"), !f.umbenannt);
        EXPECT_EQ(frisch.Existiert("Adorf StwBedarfszug.dat"), f.umbenannt);
        EXPECT_TRUE(Element<QCheckBox>("1103")->isChecked());
        EXPECT_TRUE(Element<QCheckBox>("1104")->isChecked());
        EXPECT_FALSE(Element<QCheckBox>("1126")->isChecked());
        m_fenster.reset();
    }
}

TEST_F(EinstellungenImFenster, SchriftgroesseNimmtDreissigBisDreihundertUndZeigtIhrenTitelGanz)
{
    Oeffnen();
    ordner.meldungen.nachrichten.clear();
    QString titel;
    int breite = 0;
    bool nachNeunhundertOffen = false;
    ImDialog([&](QWidget* d) {
        titel = d->windowTitle();
        breite = d->width();
        auto* feld = Kind<QLineEdit>(d, "1032");
        feld->setText(QStringLiteral("999"));
        Klicken(d, "1");
        nachNeunhundertOffen = d->isVisible();
        feld->setText(QStringLiteral("300"));
        Klicken(d, "1");
    });
    Befehl(32807)->trigger();
    EXPECT_TRUE(nachNeunhundertOffen);
    // (The messages after it are those of the re-initialisation in a folder without a second backup folder.)
    ASSERT_FALSE(ordner.meldungen.nachrichten.empty());
    EXPECT_EQ(ordner.meldungen.nachrichten[0].text, "Geben Sie eine ganze Zahl zwischen 30 und 300 ein.");
    EXPECT_EQ(m_fenster->umgebung().einstellungen.Schriftgroesse, 300);
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nSchriftgroesse=300\r\n"));
    // The caption with room for icon and close box beside it, in a bold title font.
    QFont fett = QApplication::font("QMdiSubWindowTitleBar");
    fett.setBold(true);
    EXPECT_EQ(titel, QString::fromUtf8("Schriftgröße in %"));
    EXPECT_GT(breite, QFontMetrics(fett).horizontalAdvance(titel) + 2 * QFontMetrics(fett).height());
}

TEST_F(EinstellungenImFenster, EndeDerFahrplanperiodeWirdBeimAendernGeschrieben)
{
    Konfiguration("Fahrplanperiode=01.06.2027\r\n");
    Oeffnen();
    Element<QDateTimeEdit>("1071")->setDateTime(QDateTime(QDate(2027, 7, 3), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nFahrplanperiode=03.07.2027\r\n"));
    EXPECT_EQ(m_fenster->umgebung().einstellungen.Fahrplanperiode.Format("%d.%m.%Y"), "03.07.2027");
}
