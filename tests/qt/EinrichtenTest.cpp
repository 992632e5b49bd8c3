/*
 * Tests the set-up that a program folder without a configuration gets when the main window starts.
 * Einrichten hands a set-up dialog to the window's services and then opens the window, so the
 * dialog runs in the middle of the start. FakeEinrichtung returns a prepared answer and records
 * what it was offered, while the tests of the real dialog operate it through WennOffen, which has
 * to be queued before the call that blocks in the dialog. The outcome is read from the window's
 * labels, the written Tagesweiser.cfg, the collected messages and the count of period reminders.
 */
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/Latin1.h"
#include "config/EinrichtenDialog.h"
#include "config/Einstellungsdialoge.h"
#include "qt/Hauptfenster.h"
#include "widgets/Umwandlung.h"

namespace {

// Two sticks mounted now; the program folder lies on the internal disk.
class ZweiSticks : public Laufwerke {
public:
    // The path alone decides: "/media/fdl/BACKUP" counts as removable, "/home/fdl/Backup" does
    // not, which is what gets that folder refused further down.
    bool IstWechsellaufwerk(const std::string& ordner) const override { return BeginntMit(ordner, "/media/"); }
    bool GleichesLaufwerk(const std::string& a, const std::string& b) const override { return a == b; }
    std::vector<Wechsellaufwerk> Eingesteckte() const override
    {
        // The order matters: the dialog's folder list is expected to show these two as entries 1
        // and 2.
        return {{"/media/fdl/BACKUP", "BACKUP"}, {"/media/fdl/3A1F-09C2", "3A1F-09C2"}};
    }
};

// Answers the set-up dialog and remembers what had been asked before it.
class FakeEinrichtung : public Einrichtungsdialog {
public:
    std::optional<Einrichtungswerte> Oeffnen(const Einrichtungswerte& vorschlag) override
    {
        // Counted over the life of the object and not reset, so a test that opens two windows
        // reads the total of both.
        ++geoeffnet;
        gezeigt = vorschlag;
        // Calling an empty std::function throws, and most tests set none.
        if (vorher)
            vorher();
        // Left unset, the answer is an empty optional, which the start treats as a cancelled
        // dialog.
        return antwort;
    }
    int geoeffnet = 0;
    Einrichtungswerte gezeigt;
    std::optional<Einrichtungswerte> antwort;
    // Runs while the start is waiting for the answer, so it sees the messages and reminders as
    // they stand at that moment.
    std::function<void()> vorher;
};

// The object name of the control that has the focus (a date picker's text field counts as the picker).
QString Fokus()
{
    // Climbs from the focused widget to the nearest one with a name of its own. Qt's inner widgets
    // carry names beginning with "qt_" and are passed over, so focus in the text field of the date
    // picker yields "Fahrplanende".
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString();
}

// Runs `bedienen` on the modal dialog as soon as it is open.
void WennOffen(const std::function<void(QDialog*)>& bedienen)
{
    // The timer fires only once an event loop runs, which is the dialog's own, so this must be
    // called before the dialog is opened. The function is captured by copy because the caller's
    // temporary is gone by then.
    QTimer::singleShot(0, [bedienen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Key presses go to the focus widget, and there is none until the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        bedienen(dialog);
        if (dialog->isVisible())
            dialog->reject(); // a failed check must not leave the test waiting
    });
}

class Einrichten : public Hauptfenster {
protected:
    CTagesweiserDlg& OeffnenMit(Einrichtungsdialog& dialog)
    {
        // Must be set before Oeffnen, which already asks the dialog. Only the pointer is kept, so
        // the dialog has to stay alive while the window may use it.
        dienste.einrichtung = &dialog;
        return Oeffnen();
    }

    FakeEinrichtung einrichtung;
};

TEST_F(Einrichten, ErsterStartFragtZuerstUndStartetMitDenAntwortenOhneWeitereFragen)
{
    // 99 is a value the checks below reject, so they also fail if the dialog was never asked and
    // the callback never ran.
    std::size_t meldungenVorher = 99;
    int erinnerungenVorher = 99;
    einrichtung.vorher = [&] {
        meldungenVorher = ordner.meldungen.nachrichten.size();
        erinnerungenVorher = fahrplanperiode.gefragt;
    };
    // An empty folder goes together with the true at the end, which declines a second backup; both
    // backup entries in the file then stay empty.
    einrichtung.antwort = Einrichtungswerte{"Eschenau Ef", COleDateTime::Parse("11.12.2027"), "", true};

    OeffnenMit(einrichtung);

    EXPECT_EQ(einrichtung.geoeffnet, 1);
    EXPECT_EQ(meldungenVorher, 0u);
    EXPECT_EQ(erinnerungenVorher, 0);
    // This is the date suggested to the dialog, recorded before the answer was given, not the date
    // that came back.
    EXPECT_EQ(einrichtung.gezeigt.fahrplanende.Format("%d.%m.%Y"), "11.12.2027");
    // No second-backup question, no period reminder, no warning.
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
    EXPECT_EQ(fahrplanperiode.gefragt, 0);
    EXPECT_TRUE(Element<QLabel>("1062")->isHidden()) << Element<QLabel>("1062")->text().toStdString();
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Eschenau Ef"));
    EXPECT_TRUE(Befehl(32821)->isChecked());
    EXPECT_EQ(Element<QDateTimeEdit>("1071")->date(), QDate(2027, 12, 11));
    const std::string cfg = ordner.Lesen("Tagesweiser.cfg");
    // rfind with position 0 can match only at the very start of the text, so this checks that the
    // file begins with these lines in this order.
    EXPECT_EQ(cfg.rfind("Version2\r\nStellwerk=Eschenau Ef\r\nAufbewahrung=34\r\nZeites Backup=\r\n"
                        "Backupverzeichniss=\r\nFahrplanperiode=11.12.2027\r\n",
                        0),
              0u);
    EXPECT_NE(cfg.find("\r\nSound=sound\r\nVorschautage=365\r\nSchriftgroesse=100\r\nSortierung=nachZugnummern\r\n"),
              std::string::npos);

    // A second start finds the configuration and asks nothing.
    m_fenster.reset();
    // The folder still holds the file written by the first start and the fake is the same object,
    // so a count still at 1 means that it was not asked again.
    OeffnenMit(einrichtung);
    EXPECT_EQ(einrichtung.geoeffnet, 1);
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Eschenau Ef"));
}

TEST_F(Einrichten, AbbrechenStartetWieBisher)
{
    OeffnenMit(einrichtung);

    EXPECT_EQ(einrichtung.geoeffnet, 1);
    EXPECT_FALSE(ordner.Existiert("Tagesweiser.cfg"));
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Konfiguration fehlerhaft"));
    ASSERT_FALSE(ordner.meldungen.nachrichten.empty());
    EXPECT_EQ(ordner.meldungen.nachrichten.front().text.rfind("Das Verzeichniss f", 0), 0u);
    // The reminder that a completed set-up makes unnecessary comes after a cancelled one.
    EXPECT_GE(fahrplanperiode.gefragt, 1);
    EXPECT_FALSE(Element<QLabel>("1062")->isHidden());
}

TEST_F(Einrichten, MitKonfigurationErscheintDerDialogNie)
{
    Konfiguration("Zeites Backup=\r\n");
    OeffnenMit(einrichtung);
    EXPECT_EQ(einrichtung.geoeffnet, 0);
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Bedorf Bf"));
    // Even a configuration that cannot be read is a damaged one, not a new folder.
    std::filesystem::permissions(ordner.Ordner() / "Tagesweiser.cfg", std::filesystem::perms::none);
    m_fenster.reset();
    OeffnenMit(einrichtung);
    // Still 0 after two openings, as the count covers both.
    EXPECT_EQ(einrichtung.geoeffnet, 0);
}

TEST_F(Einrichten, DieFensterDerBisherigenTestsSehenIhnNie)
{
    // Opened without OeffnenMit, so the services keep the fixture's own setting for the set-up;
    // the start then goes on as after a cancelled dialog.
    Oeffnen();
    EXPECT_FALSE(ordner.Existiert("Tagesweiser.cfg"));
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Konfiguration fehlerhaft"));
}

TEST_F(Einrichten, DerEchteDialogNurMitDerTastatur)
{
    EinrichtenDialog echt(ordner.umgebung, nullptr);
    WennOffen([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Tagesweiser einrichten"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("1"));
        EXPECT_EQ(Fokus(), QStringLiteral("Betriebsstelle"));
        // OK needs a valid name and a decision about the second backup; it stays disabled until
        // both are there.
        EXPECT_FALSE(ok->isEnabled()); // no name yet
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Eschenau Ef"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), QStringLiteral("Fahrplanende"));
        // Tab goes through day, month and year first, as in every date field.
        for (int teil = 0; teil < 3; ++teil)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), QStringLiteral("Backupordner"));
        EXPECT_FALSE(ok->isEnabled()); // neither a folder nor "Kein zweites Backup"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), QStringLiteral("OrdnerWaehlen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), QStringLiteral("KeinZweitesBackup"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(ok->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });

    OeffnenMit(echt);

    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Eschenau Ef"));
    // The date was only tabbed through, so the suggested one is what reaches the file.
    EXPECT_NE(ordner.Lesen("Tagesweiser.cfg").find("\r\nFahrplanperiode=11.12.2027\r\n"), std::string::npos);
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
    EXPECT_EQ(fahrplanperiode.gefragt, 0);
}

TEST_F(Einrichten, DialogPrueftJedesFeldUndBietetDieSticksAn)
{
    ZweiSticks sticks;
    // An environment of its own over the same folder, clock and messages, differing in the drives
    // it sees.
    Umgebung umgebung(ordner.Ordner(), ordner.uhr, ordner.meldungen, sticks);
    EinrichtenDialog dialog(umgebung, nullptr);
    std::string startordner;
    // Stands in for the folder chooser: it notes the folder it was to start in and returns one
    // that is not on a stick.
    dialog.OrdnerwahlSetzen([&startordner](const std::vector<Wechsellaufwerk>&, const std::string& start) {
        startordner = start;
        return std::string("/home/fdl/Backup");
    });
    std::optional<Einrichtungswerte> ergebnis;
    WennOffen([&](QDialog* d) {
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("1"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("Betriebsstelle"));
        auto* nameGrund = d->findChild<QLabel*>(QStringLiteral("BetriebsstelleGrund"));
        auto* ordnerfeld = d->findChild<QComboBox*>(QStringLiteral("Backupordner"));
        auto* ordnerGrund = d->findChild<QLabel*>(QStringLiteral("BackupordnerGrund"));
        auto* keins = d->findChild<QCheckBox*>(QStringLiteral("KeinZweitesBackup"));

        // Every control has the name a screen reader tells.
        const char* const namen[][2] = {{"Betriebsstelle", "Betriebsstelle:"},
                                        {"Fahrplanende", "Ende der Fahrplanperiode:"},
                                        {"Backupordner", "Zweites Backup:"},
                                        {"OrdnerWaehlen", "Ordner wählen ..."},
                                        {"KeinZweitesBackup", "Kein zweites Backup"},
                                        {"1", "OK"},
                                        {"2", "Abbrechen"}};
        for (const auto& n : namen) {
            auto* w = d->findChild<QWidget*>(QString::fromLatin1(n[0]));
            ASSERT_NE(w, nullptr) << n[0];
            // Buttons may be named by their own text; every other control needs an accessible
            // name, because the cast holds only for buttons.
            const QString name =
                w->accessibleName().isEmpty() ? qobject_cast<QAbstractButton*>(w)->text() : w->accessibleName();
            EXPECT_EQ(name, QString::fromUtf8(n[1])) << n[0];
        }

        // A name the files cannot be named by is refused with the reason of "Stellwerk angeben".
        QTest::keyClicks(name, QStringLiteral("A/B"));
        EXPECT_TRUE(nameGrund->isVisibleTo(d));
        EXPECT_EQ(nameGrund->text(), QText(*StellwerksnameFehler("A/B")));
        EXPECT_EQ(name->accessibleDescription(), nameGrund->text());
        EXPECT_FALSE(ok->isEnabled());
        // Without clearing, the keys would be added to the refused text and give "A/BEschenau Ef".
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Eschenau Ef"));
        EXPECT_TRUE(nameGrund->isHidden());

        // The sticks mounted now come first, with their labels and mount points.
        ASSERT_EQ(ordnerfeld->count(), 3);
        EXPECT_EQ(ordnerfeld->itemText(1), QStringLiteral("BACKUP (/media/fdl/BACKUP)"));
        EXPECT_EQ(ordnerfeld->itemText(2), QStringLiteral("3A1F-09C2 (/media/fdl/3A1F-09C2)"));
        // Entry 0 is still selected and names no folder, so the reason shows; Key_Down then moves
        // to entry 1, the first stick.
        EXPECT_TRUE(ordnerGrund->isVisibleTo(d));
        ordnerfeld->setFocus();
        QTest::keyClick(ordnerfeld, Qt::Key_Down);
        EXPECT_EQ(ordnerfeld->currentIndex(), 1);
        EXPECT_TRUE(ordnerGrund->isHidden());
        EXPECT_TRUE(ok->isEnabled());

        // A folder on the computer's own disk is refused with the reason.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("OrdnerWaehlen")), Qt::LeftButton);
        // The chooser starts in the folder selected at that moment, given as its bare path without
        // the label.
        EXPECT_EQ(startordner, "/media/fdl/BACKUP");
        EXPECT_EQ(ordnerfeld->currentText(), QStringLiteral("/home/fdl/Backup"));
        EXPECT_TRUE(ordnerGrund->isVisibleTo(d));
        EXPECT_TRUE(ordnerGrund->text().contains(QStringLiteral("nicht auf einem Wechseldatentr")));
        EXPECT_FALSE(ok->isEnabled());

        // Back to the stick, then OK with Enter.
        ordnerfeld->setCurrentIndex(2);
        EXPECT_TRUE(ok->isEnabled());
        // A chosen stick is enough for OK; the check box is the alternative to it and was never
        // touched.
        EXPECT_FALSE(keins->isChecked());
        QTest::keyClick(ordnerfeld, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    // Blocks until the dialog closes, so the steps queued above run inside this call and
    // `ergebnis` is set after them.
    ergebnis = dialog.Oeffnen(EinrichtungVorschlag(umgebung));

    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->stellwerk, "Eschenau Ef");
    // The result is the mount point alone, not the entry's text "3A1F-09C2
    // (/media/fdl/3A1F-09C2)".
    EXPECT_EQ(ergebnis->backupordner, "/media/fdl/3A1F-09C2");
    EXPECT_FALSE(ergebnis->keinZweitesBackup);
    EXPECT_EQ(ergebnis->fahrplanende.Format("%d.%m.%Y"), "11.12.2027");

    // Escape is Abbrechen.
    WennOffen([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // The same dialog object is opened a second time; cancelling gives an empty result although
    // the first run ended with valid values.
    EXPECT_FALSE(dialog.Oeffnen(EinrichtungVorschlag(umgebung)));
}

} // namespace
