/*
 * Drives the settings dialogs like a user, both on their own and through the main window's menu
 * commands, and checks the settings in memory, the written configuration and the widgets
 * afterwards. Opening a dialog blocks the test until it closes, so the steps are queued first with
 * ImDialog and run inside the dialog's own event loop. The steps note what they see in locals
 * captured by reference, and the test checks these once the blocking call has returned. Widgets
 * are found by object name, mostly numbers, with "1" confirming and "2" cancelling. Fakes stand in
 * for message boxes, the colour chooser and the clock, so no step waits for a person.
 */
#include <functional>
#include <string>
#include <vector>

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
    // A zero timer fires only when an event loop runs, which here is the loop of the dialog opened
    // next. ImDialog must therefore be called before the blocking call. Each call serves one
    // opening, so a dialog opened again needs a new one.
    QTimer::singleShot(0, [schritte] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The fatal check leaves only this lambda: without a modal dialog the steps are skipped
        // and the test function itself runs on.
        ASSERT_NE(dialog, nullptr);
        schritte(dialog);
    });
}

template <class T> T* Kind(QWidget* dialog, const char* id)
{
    // The search covers nested children and needs both the name and the type to match, so a widget
    // of another class under the same name gives nullptr too.
    T* w = dialog->findChild<T*>(QString::fromLatin1(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

void Klicken(QWidget* dialog, const char* id)
{
    // Looking for the common base class lets one helper serve push buttons and check boxes. On a
    // check box click() toggles, so a second call takes the first one back.
    Kind<QAbstractButton>(dialog, id)->click();
}

// Answers every colour button with orange and notes the colour it was opened at.
class FesteFarbwahl : public Farbwahl {
public:
    std::optional<Farbe> FarbeWaehlen(const Farbe& bisher) override
    {
        starts.push_back(bisher);
        return Farbe{255, 128, 0};
    }
    // Grows over all openings of a dialog that uses this chooser; a test that counts entries for
    // one opening has to clear it first.
    std::vector<Farbe> starts;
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
        // Text that is no number must leave the dialog open with one message. The same opening
        // then goes on with 20: Key_Up is expected to show 34, the "hoch" button adds one more,
        // and Return confirms 35.
        feld->setText(QStringLiteral("zwanzig"));
        Klicken(d, "1");
        // Read inside the steps, because after Oeffnen returns the dialog is closed whatever
        // happened here.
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
    // Fatal, since the next line indexes the first message. The count also shows that the valid
    // entry later in the same opening raised no second one.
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
    // Still the 35 of the first opening: neither the typed 99 nor the initial 40 shows up.
    EXPECT_EQ(wert, 35);
}

TEST(Einstellungsdialoge, FarbenUndRegelnTeilsSofortTeilsErstMitOk)
{
    TestOrdner o;
    // Two names give the two entries expected in the combo box, and "Irgendwo" is deliberately not
    // one of them.
    o.Schreiben("VIA.dat", "Neustadt\r\nAdorf\r\n");
    o.umgebung.einstellungen.KeyVia[0] = "Irgendwo";
    o.umgebung.einstellungen.SchriftfarbeVia[2] = Farbe{1, 2, 3};
    FesteFarbwahl wahl;
    CHintergrundfarbe dialog(o.umgebung, nullptr, &wahl);
    // A reference to the live settings, not a copy, so the steps can see what the dialog has
    // changed while it is still open.
    const Einstellungen& e = o.umgebung.einstellungen;

    QColor kopfHintergrund;
    bool sofort = false;
    ImDialog([&](QWidget* d) {
        EXPECT_EQ(Kind<QComboBox>(d, "1113")->count(), 2);
        // A name not in the list is still shown.
        EXPECT_EQ(Kind<QComboBox>(d, "1112")->currentText(), QStringLiteral("Irgendwo"));
        // The order matters. 1123 and 1124 are ticked before the colour button 1100, which is what
        // carries them into the settings; 1120 and the text of 1113 come after it, so their effect
        // can be told apart from that of the button.
        Klicken(d, "1123");
        Klicken(d, "1124");
        Klicken(d, "1100");
        kopfHintergrund = Kind<QLabel>(d, "1105")->palette().color(QPalette::Window);
        Klicken(d, "1120");
        Kind<QComboBox>(d, "1113")->setEditText(QStringLiteral("Bedorf"));
        // The colour button took every state over; the later 1120 takes over on its own; 1113 waits for OK.
        sofort = e.HintergrundfarbeKopf == Farbe{255, 128, 0} && e.Kopfmacherunterstreichen && e.auSendZugnummerrot &&
                 e.AuSendueberschreibtVia && e.KeyVia[1].empty();
        Klicken(d, "2");
    });
    EXPECT_FALSE(dialog.Oeffnen());
    EXPECT_EQ(kopfHintergrund, QColor(255, 128, 0));
    EXPECT_TRUE(sofort);
    // "Abbrechen" put everything back.
    EXPECT_EQ(e.HintergrundfarbeKopf, Weiss);
    EXPECT_FALSE(e.Kopfmacherunterstreichen || e.auSendZugnummerrot || e.AuSendueberschreibtVia);
    EXPECT_EQ(e.KeyVia[1], "");
    // Although settings changed while the dialog was open, a cancelled dialog must not have
    // written the configuration.
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));

    // Escape and the close box put back as "Abbrechen" does; the label shows the old colour again.
    const std::function<void(QWidget*)> schliessen[] = {[](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); },
                                                         [](QWidget* d) { d->close(); }};
    // The same dialog object is opened again for each way of closing, so this also checks that
    // nothing is left over from the opening before. The colour button takes the typed "Adorf" over
    // at once, which gives the closing something to undo.
    for (const auto& ende : schliessen) {
        bool uebernommen = false;
        ImDialog([&](QWidget* d) {
            Kind<QComboBox>(d, "1112")->setEditText(QStringLiteral("Adorf"));
            Klicken(d, "1101");
            uebernommen = e.KeyVia[0] == "Adorf" && e.HintergrundfarbeVia[0] == Farbe{255, 128, 0};
            ende(d);
        });
        EXPECT_FALSE(dialog.Oeffnen());
        EXPECT_TRUE(uebernommen);
        EXPECT_EQ(e.KeyVia[0], "Irgendwo");
        EXPECT_EQ(e.HintergrundfarbeVia[0], Weiss);
    }

    // The chooser opens at the colour it is to change; the labels show the colours put back.
    wahl.starts.clear();
    QColor viaHintergrund;
    ImDialog([&viaHintergrund](QWidget* d) {
        viaHintergrund = Kind<QLabel>(d, "1106")->palette().color(QPalette::Window);
        // Two clicks in one opening: the first starts at the stored {1, 2, 3}, the second at the
        // orange just chosen. This shows that the start colour follows the current setting and not
        // the one from when the dialog opened.
        Klicken(d, "1117");
        Klicken(d, "1117");
        Kind<QComboBox>(d, "1113")->setEditText(QStringLiteral("Bedorf"));
        Klicken(d, "1124");
        Klicken(d, "1");
    });
    EXPECT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(viaHintergrund, QColor(Qt::white));
    ASSERT_EQ(wahl.starts.size(), 2u);
    EXPECT_EQ(wahl.starts[0], (Farbe{1, 2, 3}));
    EXPECT_EQ(wahl.starts[1], (Farbe{255, 128, 0}));
    EXPECT_EQ(e.SchriftfarbeVia[2], (Farbe{255, 128, 0}));
    EXPECT_EQ(e.KeyVia[1], "Bedorf");
    EXPECT_TRUE(e.auSendZugnummerrot);
}

TEST(Einstellungsdialoge, FahrplanperiodeNenntEinVergangenesEndeAlsVergangen)
{
    // A fixed clock keeps both cases stable whatever day the test runs: 01.01.2020 lies years
    // before it, 16.12.2026 one day after.
    FesteUhr uhr(COleDateTime::Parse("15.12.2026 09:00"));
    cFahrplanperiode dialog(uhr.Jetzt(), uhr, nullptr);
    // Opens the dialog for one end date, reads its verdict and leaves with Escape, so NeuesEnde
    // returns false and no answer carries over to the next case.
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
    // With more than one row at the start, the smaller count after the change to an empty register
    // means something.
    ASSERT_GT(zeilenAdorf, 1u);

    auto umbenennen = [this](const char* name) {
        ImDialog([name](QWidget* d) {
            Kind<QLineEdit>(d, "1052")->setText(QString::fromUtf8(name));
            QTest::keyClick(Kind<QLineEdit>(d, "1052"), Qt::Key_Return);
        });
        // trigger() returns only after the dialog has closed and the command has finished, so the
        // checks can follow directly.
        Befehl(32789)->trigger();
    };
    // "Neues leeres Register": Bedorf has none yet.
    ordner.meldungen.auswahlantworten = {1};
    umbenennen("Bedorf");
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Bedorf"));
    EXPECT_EQ(Element<QLabel>("1038")->text(), QStringLiteral("Neue Stellwerksbezeichnung: Bedorf"));
    EXPECT_LT(fenster.Zeilen().size(), zeilenAdorf);
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nStellwerk=Bedorf\r\n"));

    // Back to the name the sample files carry: its register exists, so the old row count must
    // return, which also proves that the empty register did not overwrite it.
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
    // One case per answer. `name` is the name in force afterwards, not the one typed, which is
    // "Adorf Stw" each time. Answer 0 keeps the rows and renames the files, 1 starts empty and
    // leaves the old files alone, 2 changes nothing.
    struct Fall {
        std::size_t antwort; // "Register von ... übernehmen", "Neues leeres Register", "Abbrechen"
        const char* name;
        bool alteZeilen;
        bool umbenannt;
    };
    for (const Fall& f : {Fall{0, "Adorf Stw", true, true}, Fall{1, "Adorf Stw", false, false},
                          Fall{2, "Adorf Af", true, false}}) {
        // Each case gets its own folder and window, since answer 0 renames files that the next
        // case needs under their old names.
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
        // Compares two truth values: the row count must be unchanged exactly when the case expects
        // the old rows.
        EXPECT_EQ(m_fenster->Zeilen().size() == zeilen, f.alteZeilen) << f.antwort;
        EXPECT_EQ(frisch.Existiert("Adorf StwTagesweiser.dat"), f.umbenannt);
        EXPECT_EQ(frisch.Existiert("Adorf AfTagesweiser.dat"), !f.umbenannt);
        EXPECT_EQ(frisch.Existiert("Adorf StwBedarfszug.dat"), f.umbenannt);
        // One click each turned 1103 and 1104 on and 1126 off, so falling back to the starting
        // values would show in all three.
        EXPECT_TRUE(Element<QCheckBox>("1103")->isChecked());
        EXPECT_TRUE(Element<QCheckBox>("1104")->isChecked());
        EXPECT_FALSE(Element<QCheckBox>("1126")->isChecked());
        // The window was built on `frisch` and `eigene`, which end with this pass of the loop, so
        // it has to go before them.
        m_fenster.reset();
    }
}

TEST_F(EinstellungenImFenster, SchriftgroesseNimmtDreissigBisDreihundertUndZeigtIhrenTitelGanz)
{
    Oeffnen();
    // Drops what opening the window reported, so that entry 0 below is the message about 999.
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
        // The upper limit itself, which must be accepted: the range includes its ends.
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
    // Setting the value in code emits the same change signal as an edit by hand, so the file can
    // be read right after, with no confirmation. The 3rd of July also tells day and month apart:
    // swapped, it would read 07.03.2027.
    Element<QDateTimeEdit>("1071")->setDateTime(QDateTime(QDate(2027, 7, 3), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(Enthaelt(ordner.Lesen("Tagesweiser.cfg"), "\r\nFahrplanperiode=03.07.2027\r\n"));
    EXPECT_EQ(m_fenster->umgebung().einstellungen.Fahrplanperiode.Format("%d.%m.%Y"), "03.07.2027");
}

TEST_F(EinstellungenImFenster, FarbmusterZeigenDieWahlSofortUndAbbrechenNimmtSieGanzZurueck)
{
    BeispielKopieren();
    FesteFarbwahl wahl;
    // Set before the window is opened, because the window receives its services at that point.
    dienste.farbwahl = &wahl;
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    // Paint events reach the label only once the window is really on screen, and the count below
    // depends on them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const Einstellungen& e = fenster.umgebung().einstellungen;
    // Makes sure the sample does not start out orange, as the pixel counts would then prove
    // nothing.
    ASSERT_EQ(e.HintergrundfarbeVia[0], (Farbe{0xB0, 0xE0, 0xFF}));
    QLabel* muster = Element<QLabel>("1134");

    // The orange pixels of the sample as it is painted now: its text background is the via 1 background.
    auto orange = [muster] {
        // grab() makes the label paint itself, so every call of this lambda also raises the paint
        // counter. Only exact matches count, which leaves out blended pixels at the edges of
        // letters.
        const QImage bild = muster->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixelColor(x, y) == QColor(255, 128, 0);
        return n;
    };
    int gemalt = 0;
    struct Malzaehler : QObject {
        int& n;
        explicit Malzaehler(int& z) : n(z) {}
        bool eventFilter(QObject*, QEvent* ereignis) override
        {
            n += ereignis->type() == QEvent::Paint;
            // False passes the event on; true would swallow it and the label would never be
            // painted.
            return false;
        }
    } malzaehler(gemalt);
    muster->installEventFilter(&malzaehler);

    int gemaltNachWahl = 0;
    int orangeNachWahl = 0;
    ImDialog([&](QWidget* d) {
        // Works off the repaints caused by opening the dialog before the counter is set to 0, so
        // that they are not credited to the colour choice.
        QApplication::processEvents();
        gemalt = 0;
        Klicken(d, "1101");
        QApplication::processEvents();
        // Must be saved before orange() is called, whose grab would add a paint of its own.
        gemaltNachWahl = gemalt;
        orangeNachWahl = orange();
        Klicken(d, "2");
    });
    Befehl(32816)->trigger();
    // The sample was painted anew while the dialog was open, in the chosen colour.
    EXPECT_GT(gemaltNachWahl, 0);
    EXPECT_GT(orangeNachWahl, 0);
    ASSERT_EQ(wahl.starts.size(), 1u);
    EXPECT_EQ(wahl.starts[0], (Farbe{0xB0, 0xE0, 0xFF}));

    // Cancelled: the setting, the sample and the next write of the configuration know nothing of it.
    EXPECT_EQ(e.HintergrundfarbeVia[0], (Farbe{0xB0, 0xE0, 0xFF}));
    QApplication::processEvents();
    EXPECT_EQ(orange(), 0);
    // Writes the configuration anew, so a colour still held somewhere after the cancel would reach
    // the file. Orange {255, 128, 0} would appear there as FF8000.
    Befehl(32805)->trigger();
    const std::string konfiguration = ordner.Lesen("Tagesweiser.cfg");
    EXPECT_TRUE(Enthaelt(konfiguration, "\r\nHintergrundfarbeVia1=B0E0FF\r\n"));
    EXPECT_FALSE(Enthaelt(konfiguration, "FF8000"));
}
