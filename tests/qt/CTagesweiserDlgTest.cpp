/*
 * Tests the main window with its real widgets: the state at the start, layout, fonts, accessible
 * names, menus, keys, closing, the hourly rebuild and the exchange between widgets and form. A
 * test on the fixture first writes the configuration and entries it needs, then calls Oeffnen(),
 * which starts the window on them. After that it finds widgets by object name with Element() and
 * menu commands by number with Befehl(). Messages are recorded in the test folder's object instead
 * of being shown, and the clock stands at 15.12.2026 09:00. Tests of geometry and keys show the
 * window first.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/CTagesweiserDlg.h"
#include "app/Fensteraufteilung.h"
#include "common/Latin1.h"
#include "help/AboutDlg.h"
#include "qt/Hauptfenster.h"
#include "store/Einlegung.h"
#include "support/TestUmgebung.h"
#include "widgets/Zugriffstasten.h"

namespace {

// For texts as widgets show them. The form, the messages and the files hold ISO 8859-1 instead, so
// those are compared with L1(): "Dörfel" is U("Dörfel") in the combo box and L1("Dörfel") in the
// form.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST_F(Hauptfenster, ErsterStartInLeeremOrdner)
{
    CTagesweiserDlg& fenster = Oeffnen();

    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("digitaler Tagesweiser 1.0.14"));
    // Stands where the signal-box name would be, since the empty folder has no configuration to
    // give one.
    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Konfiguration fehlerhaft"));
    for (const char* id : {"1010", "1011", "1017", "1018", "1024"})
        EXPECT_EQ(Element<QComboBox>(id)->count(), 0) << id;

    EXPECT_TRUE(Befehl(32818)->isChecked()); // "Zugnummer"
    EXPECT_FALSE(Befehl(32819)->isChecked());
    EXPECT_FALSE(Befehl(32820)->isChecked());
    EXPECT_TRUE(Befehl(32806)->isChecked());  // "Akkustische Meldungen"
    // The command is worded as a negation: without a tick the second backup is switched on.
    EXPECT_FALSE(Befehl(32821)->isChecked()); // "Kein zweites Backup"
    EXPECT_FALSE(Befehl(32811)->isChecked()); // heading shown
    EXPECT_TRUE(Befehl(32789)->isEnabled());

    EXPECT_TRUE(Element<QCheckBox>("1126")->isChecked());
    EXPECT_FALSE(Element<QCheckBox>("1041")->isChecked());
    EXPECT_FALSE(Element<QCheckBox>("1103")->isChecked());
    EXPECT_FALSE(Element<QCheckBox>("1104")->isChecked());
    EXPECT_EQ(Element<QLineEdit>("1074")->text(), QStringLiteral("0"));

    // The form's period is today, with the current time of day, and only Tuesday is ticked.
    const QDate heute(2026, 12, 15);
    EXPECT_EQ(Element<QDateTimeEdit>("1025")->date(), heute);
    EXPECT_EQ(Element<QDateTimeEdit>("1026")->date(), heute);
    EXPECT_EQ(Element<QDateTimeEdit>("1035")->date(), heute);
    // The boxes run from Monday (1003) to Sunday (1009). 15.12.2026 is a Tuesday, so 1004 is the
    // one ticked.
    const char* const tage[] = {"1003", "1004", "1005", "1006", "1007", "1008", "1009"};
    for (const char* id : tage)
        EXPECT_EQ(Element<QCheckBox>(id)->isChecked(), std::string(id) == "1004") << id;
    // Compares the time of day as well, which the date checks on the pickers above leave out.
    EXPECT_TRUE(fenster.Formular().Am == ordner.uhr.Jetzt());
    EXPECT_TRUE(fenster.Formular().Bis == ordner.uhr.Jetzt());

    EXPECT_TRUE(Element<QLabel>("1038")->text().isEmpty());
    EXPECT_TRUE(Element<QLabel>("1047")->text().isEmpty());
    EXPECT_TRUE(Element<QLabel>("1048")->text().isEmpty());
    EXPECT_EQ(Element<QPushButton>("1021")->accessibleName(), QStringLiteral("speichern"));
    // No folder for the second backup yet: the question for one, cancelled, so its warning in place of the title.
    // There is no entries file yet, so no backup failed.
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    // Compares just the beginning of the message. The spelling is the program's own and has to
    // match it letter by letter.
    EXPECT_TRUE(BeginntMit(ordner.meldungen.nachrichten[0].text, L1("Das Verzeichniss für das zweite")));
    // The title and the warning take turns. isHidden() is asked because the window is not shown in
    // this test, and isVisible() would be false for both labels.
    EXPECT_TRUE(Element<QLabel>("1061")->isHidden());
    EXPECT_FALSE(Element<QLabel>("1062")->isHidden());
    EXPECT_EQ(Element<QLabel>("1062")->text(),
              U("Kein externer Backupordner gewählt! Programm als Ersatz für die Papierform unzulässig!"));
    EXPECT_EQ(ordner.Lesen("Backupfehler.dat"), "");
}

// A damaged line in the entries file is left out of the list, named in the warning line and logged
// once per start, however often the list is built again.
TEST_F(Hauptfenster, EineGekuerzteZeileNenntDieWarnzeileEinmalJeStart)
{
    Konfiguration("");
    Einlegung ganz;
    ganz.Zugnummer = "100";
    // Runs today only, and today's weekday is ticked below, so this train belongs in the list.
    ganz.Am = ganz.Bis = ordner.uhr.Heute();
    ganz.Dienstag = true;
    // The second line breaks off after five fields (4711, two dates, 1203 and 08:1), where a whole
    // entry has at least 27.
    ordner.Schreiben("Bedorf BfTagesweiser.dat", EinlegungZeile(ganz) + "\r\n4711#10.12.2026#20.12.2026#1203#08:1\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    const QString hinweis = U("Zeile 2 von Bedorf BfTagesweiser.dat ist beschädigt und wird nicht angezeigt! Bitte "
                              "prüfen (siehe Logdatei).");
    QLabel* warnzeile = Element<QLabel>("1062");
    EXPECT_FALSE(warnzeile->isHidden());
    // Below the backups' warning, which a folder without a second backup folder shows.
    EXPECT_TRUE(warnzeile->text().endsWith(QStringLiteral("\n") + hinweis)) << warnzeile->text().toStdString();
    EXPECT_EQ(Zeile("100"), 1);
    // Train 100 has index 1 of two rows, so one row stands before it and the damaged line adds
    // none.
    EXPECT_EQ(fenster.Zeilen().size(), 2u);

    // A rebuild, a re-initialisation (new font size) and a drive notice keep it and do not log it again.
    fenster.TageslisteAufbauen();
    fenster.Initialisieren();
    fenster.Laufwerkswechsel();
    EXPECT_TRUE(warnzeile->text().endsWith(hinweis)) << warnzeile->text().toStdString();
    const std::string log = ordner.Lesen("Bedorf Bf.log");
    // The first and the last match are the same, so the log names the line no more than once. Two
    // searches without a match would be equal too; the next check rules that out by finding the
    // full text.
    EXPECT_EQ(log.find(" Zeile 2 "), log.rfind(" Zeile 2 "));
    EXPECT_NE(log.find(L1(" Zeile 2 ist beschädigt (weniger als 27 Felder) und bleibt unverändert: 4711#")),
              std::string::npos);
}

TEST_F(Hauptfenster, HakenUndFelderFolgenDerKonfiguration)
{
    // The sample has to be in the folder before Oeffnen(), because the ticks are set from its
    // configuration at the start.
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();

    EXPECT_EQ(Element<QLabel>("1051")->text(), QStringLiteral("Adorf Af"));
    EXPECT_FALSE(Befehl(32818)->isChecked());
    EXPECT_TRUE(Befehl(32819)->isChecked()); // Sortierung=nachAnkunft
    EXPECT_FALSE(Befehl(32820)->isChecked());
    EXPECT_TRUE(Befehl(32805)->isChecked()); // Kopfmacherunterstreichen
    EXPECT_TRUE(Befehl(32809)->isChecked()); // FahrzeugvorZugnummer
    EXPECT_FALSE(Befehl(32810)->isChecked());
    EXPECT_FALSE(Befehl(32811)->isChecked());
    EXPECT_TRUE(Befehl(32806)->isChecked());
    EXPECT_TRUE(Befehl(32821)->isChecked()); // "Zeites Backup=" is off
    EXPECT_EQ(Element<QDateTimeEdit>("1071")->date(), QDate(2027, 12, 11));
    // Vorschautage=7 is the setting; the edit starts at 0 all the same.
    EXPECT_EQ(Element<QLineEdit>("1074")->text(), QStringLiteral("0"));

    // "Kein zweites Backup" switches the second backup on again, and off with a warning.
    Befehl(32821)->trigger();
    // The tick is the setting turned round: no tick goes with ZeitesBackup true, a tick with
    // false.
    EXPECT_FALSE(Befehl(32821)->isChecked());
    EXPECT_TRUE(fenster.umgebung().einstellungen.ZeitesBackup);
    // The messages have not been cleared since the window opened, so this also shows that the
    // start gave none with the second backup off.
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
    Befehl(32821)->trigger();
    EXPECT_TRUE(Befehl(32821)->isChecked());
    EXPECT_FALSE(fenster.umgebung().einstellungen.ZeitesBackup);
    EXPECT_EQ(ordner.meldungen.nachrichten.size(), 1u);
}

TEST_F(Hauptfenster, OhneKopfLiegtDieListeHoeher)
{
    // An empty value means off, "ja" means on. So mitKopf= ticks the command that hides the
    // heading, Sound= clears the tick for sounds, and Zeites Backup=ja clears "Kein zweites
    // Backup".
    Konfiguration("mitKopf=\r\nSound=\r\nSortierung=nachAbfahrt\r\nZeites Backup=ja\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    EXPECT_TRUE(Befehl(32811)->isChecked());
    EXPECT_FALSE(Befehl(32806)->isChecked());
    EXPECT_TRUE(Befehl(32820)->isChecked());
    EXPECT_FALSE(Befehl(32818)->isChecked());
    EXPECT_FALSE(Befehl(32821)->isChecked());
    // With the heading the list starts at y = 143, so hiding it moves the list up by 53 pixels.
    EXPECT_EQ(Element<QTableView>("1034")->geometry().top(), 90);
}

TEST_F(Hauptfenster, ListeMitNeunzehnSpalten)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* liste = Element<QTableView>("1034");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->model()->columnCount(), 19);

    // Widths at the design width of 1180 pixels, of which the visible columns take 1150. The two
    // entries of 0 belong to the hidden columns 11 and 18.
    const int breiten[19] = {40, 70, 70, 60, 60, 100, 100, 35, 40, 50, 70, 0, 400, 10, 10, 10, 10, 15, 0};
    for (int spalte = 0; spalte < 19; ++spalte) {
        const bool versteckt = spalte == 11 || spalte == 18;
        EXPECT_EQ(liste->isColumnHidden(spalte), versteckt) << spalte;
        if (!versteckt) {
            EXPECT_EQ(liste->columnWidth(spalte), breiten[spalte]) << spalte;
        }
    }
    EXPECT_TRUE(liste->horizontalHeader()->isHidden());
    EXPECT_TRUE(liste->verticalHeader()->isHidden());
    EXPECT_EQ(liste->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(liste->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(liste->editTriggers(), QAbstractItemView::NoEditTriggers);

    // At the design size the list spans the width from y = 143 to 107 pixels above the bottom.
    const QWidget* flaeche = liste->parentWidget();
    // The pixel values below hold at this size only, so another size ends the test here.
    ASSERT_EQ(flaeche->size(), QSize(Entwurfsbreite, Entwurfshoehe));
    // The height comes to 470 pixels: 720 less 107 below the list and 143 above it.
    EXPECT_EQ(liste->geometry(), QRect(0, 143, 1180, 720 - 107 - 143));
    EXPECT_EQ(Element<QPushButton>("1021")->geometry().top(), 720 - 45);

    // A second initialisation (new signal-box name or font size) keeps the 19 columns and chooses today again.
    Element<QDateTimeEdit>("1035")->setDate(QDate(2027, 1, 4));
    // Takes the day just set in the picker into the window's state, so that Initialisieren() has
    // another day than today to replace.
    fenster.DatenLesen();
    fenster.Initialisieren();
    // Columns added a second time would make 38 here.
    EXPECT_EQ(liste->model()->columnCount(), 19);
    EXPECT_TRUE(liste->isColumnHidden(11) && liste->isColumnHidden(18));
    EXPECT_EQ(liste->columnWidth(12), 400);
    EXPECT_EQ(Element<QDateTimeEdit>("1035")->date(), QDate(2026, 12, 15));
}

// Widening the window stretches the columns in proportion, while the form below the list keeps its
// distance from the lower edge and the row above the list stays where it is.
TEST_F(Hauptfenster, BreiteresFensterVerbreitertDieSpaltenUndFormularFolgtDemUnterenRand)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* liste = Element<QTableView>("1034");
    QWidget* flaeche = liste->parentWidget();
    // The part of the window's height that does not belong to the area with the widgets. It is
    // added to the new height so that the area itself gets exactly 600.
    const int menue = fenster.height() - flaeche->height();

    fenster.resize(1770, 600 + menue);
    // The new size reaches the inner widgets through events, so this waits for it before anything
    // is measured.
    QTRY_COMPARE(flaeche->size(), QSize(1770, 600));
    // 1770 is 1.5 times the design width of 1180, so 400 becomes 600.
    EXPECT_EQ(liste->columnWidth(12), 600);
    // 35 times 1.5 is 52.5, and the fraction is dropped.
    EXPECT_EQ(liste->columnWidth(7), 52);
    // Column 17 does not grow with the window: it has 15 pixels at the design width too.
    EXPECT_EQ(liste->columnWidth(17), 15);
    EXPECT_EQ(liste->geometry(), QRect(0, 143, 1770, 600 - 107 - 143));
    const QRect speichern = Element<QPushButton>("1021")->geometry();
    // 600 less the same 45 pixels that the button's top keeps from the lower edge at the design
    // height (720 - 45).
    EXPECT_EQ(speichern.top(), 555);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge: the
    // button is 578 - 555 = 23 pixels high.
    EXPECT_EQ(speichern.bottom() + 1, 578);
    EXPECT_EQ(Element<QDateTimeEdit>("1035")->geometry().top(), 4);
}

TEST_F(Hauptfenster, BeiDerEntwurfsgroesseIstNichtsAbgeschnitten)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWidget* flaeche = Element<QWidget>("1034")->parentWidget();
    ASSERT_EQ(flaeche->size(), QSize(Entwurfsbreite, Entwurfshoehe));

    // Measures each kind of widget its own way: labels and buttons by the width of their text,
    // check boxes and date pickers by their size hint, which counts the box or the arrows too. The
    // right edge is checked for every kind.
    auto pruefen = [](QWidget* w) {
        const QString id = w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label that wraps may be narrower than its whole text, so it is left out.
            if (!label->wordWrap()) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << id.toStdString();
            }
        } else if (auto* k = qobject_cast<QPushButton*>(w)) {
            // The mark of the access key is not drawn as a character, so it is taken out before
            // measuring. 12 pixels have to remain beside the text.
            EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(OhneZugriffstaste(k->text())) + 12)
                << id.toStdString();
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QDateTimeEdit*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << id.toStdString();
        }
        // QRect::right() is the last column inside, so at a width of 1180 the largest value
        // allowed is 1179.
        EXPECT_LE(w->geometry().right(), Entwurfsbreite - 1) << id.toStdString();
    };
    // Direct children only, because their geometry counts from the corner of this area; a widget
    // nested deeper, such as the edit inside a combo box, counts from its own parent.
    for (QWidget* w : flaeche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        pruefen(w);
    // The save button has room for every caption the train-number check gives it.
    for (const char* text : {"Speichern", "Bedarfszug anlegen", "Bedarfszug einlegen", "Einlegung ändern"}) {
        fenster.SpeichernBeschriftungSetzen(U(text));
        pruefen(Element<QPushButton>("1021"));
    }
}

TEST_F(Hauptfenster, KopfschriftenAusDerSchriftgroesse)
{
    struct Fall {
        const char* zeile;
        int warnzeile;
        int stellwerk;
        int titel;
    };
    // The heights at 30 are 30 percent of those at 100 with the fraction dropped: 16 gives 4.8 and
    // so 4, 25 gives 7.5 and so 7, 30 gives 9.
    for (const Fall& f : {Fall{"Schriftgroesse=100\r\n", 16, 25, 30}, Fall{"Schriftgroesse=30\r\n", 4, 7, 9}}) {
        // Written before Oeffnen() in each round, so that the window starts with this font size.
        Konfiguration(f.zeile);
        Oeffnen();
        // The cell height (ascent and descent) of each font is the computed height, give or take the rounding.
        auto zelle = [this](const char* id) { return QFontMetrics(Element<QLabel>(id)->font()).height(); };
        EXPECT_NEAR(zelle("1062"), f.warnzeile, 1) << f.zeile;
        EXPECT_NEAR(zelle("1051"), f.stellwerk, 1) << f.zeile;
        EXPECT_NEAR(zelle("1065"), f.stellwerk, 1) << f.zeile;
        EXPECT_NEAR(zelle("1066"), f.stellwerk, 1) << f.zeile;
        EXPECT_NEAR(zelle("1061"), f.titel, 1) << f.zeile;
        EXPECT_EQ(Element<QLabel>("1051")->font().family(), Element<QTableView>("1034")->font().family());
    }
}

// Asks Qt's accessibility interface, as a screen reader does, for the name of each widget. Fields
// without a caption of their own, such as the edits and combo boxes, need one as well.
TEST_F(Hauptfenster, ZugaenglicheNamenUndTexte)
{
    Oeffnen();
    struct Fall {
        const char* id;
        QString name;
    };
    // Names are compared whole, with colons and with the program's own spelling, so a changed
    // title in the window has to be changed here too.
    const Fall faelle[] = {
        {"1034", QStringLiteral("Tagesliste")},
        {"1035", QStringLiteral("Datum")},
        {"1000", QStringLiteral("Zugnummer:")},
        {"1025", QStringLiteral("am:")},
        {"1026", QStringLiteral("bis:")},
        {"1010", QStringLiteral("von:")},
        {"1011", QStringLiteral("nach:")},
        {"1024", QStringLiteral("Via:")},
        {"1030", QStringLiteral("Ankunft")},
        {"1031", QStringLiteral("Abfahrt")},
        {"1039", QStringLiteral("Gleis:")},
        {"1014", QStringLiteral("Geschwindigkeit")},
        {"1032", U("Länge")},
        {"1015", QStringLiteral("Bemerkungen")},
        {"1017", QStringLiteral("Firma")},
        {"1018", QStringLiteral("Fz/Zuggattung")},
        {"1074", QStringLiteral("Tage")},
        {"1071", QStringLiteral("Ende der Fahrplanperiode")},
        {"1043", QStringLiteral("heute")},
        {"1041", QStringLiteral("Vorschau =")},
        {"1126", QStringLiteral("Offene Z von gestern")},
        {"1103", U("Verspätungen >20h anzeigen")},
        {"1104", QStringLiteral("Betren zusammenfassen")},
        {"1076", QStringLiteral("Drucken")},
        {"1100", QStringLiteral("Leeres Blatt drucken")},
        {"1003", QStringLiteral("Montag")},
        {"1009", QStringLiteral("Sonntag")},
        {"1020", QStringLiteral("Auslegung")},
        {"1022", QStringLiteral("Betra")},
        {"1013", QStringLiteral("AuSend")},
        {"1016", QStringLiteral("Bedarfszug")},
        {"1012", QStringLiteral("Richtungswechsel")},
        {"1021", QStringLiteral("speichern")},
        {"1023", U("löschen")},
        {"1040", U("Felder zurrücksetzen")},
        {"1046", QStringLiteral("Gegenrichtung")},
        {"1", QStringLiteral("Ende")},
        {"1061", U("Anordnungen über den Zugverkehr")},
        {"1127", QStringLiteral("Dienstag")}, // set by the list build for the chosen day
        {"1065", QStringLiteral("15")},
        {"1138", QStringLiteral("Kopf")},
        {"1093", QStringLiteral("Verkehrstage")},
        {"1095", QStringLiteral("(hhmm) ohne Trennzeichen")},
        {"1094", QStringLiteral("o. BetraNr.")},
        {"1099", QStringLiteral("Ende der Fahrplanperiode")},
    };
    for (const Fall& f : faelle) {
        QWidget* w = Element<QWidget>(f.id);
        // Stops the test at a missing widget, since the lines below go on to use the pointer.
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(schnittstelle, nullptr) << f.id;
        EXPECT_EQ(schnittstelle->text(QAccessible::Name), f.name) << f.id;
    }
    // A new caption of "speichern" is what a screen reader reads.
    m_fenster->SpeichernBeschriftungSetzen(QStringLiteral("Einlegung ändern"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Element<QWidget>("1021"))->text(QAccessible::Name),
              QStringLiteral("Einlegung ändern"));
    // The window itself is announced as the program's window with its caption, not as a pane of some other one.
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(m_fenster.get());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->role(), QAccessible::Window);
    EXPECT_EQ(fenster->text(QAccessible::Name), QStringLiteral("digitaler Tagesweiser 1.0.14"));
}

// Checks number, text and menu of the commands listed, then the order of the menu bar, and last
// that Alt with a menu's letter opens it.
TEST_F(Hauptfenster, MenueMitAllenBefehlen)
{
    Oeffnen();
    struct Fall {
        int id;
        const char* menue;
        const char* text;
    };
    // The texts include the "&" of the access key where a command has one; the menu names are
    // given without it.
    const Fall faelle[] = {
        {32789, "Einstellungen", "Stellwerksbezeichnung"},
        {32783, "Einstellungen", "Aufbewahrungsdauer"},
        {32791, "Einstellungen", "Zugmeldestellen bearbeiten"},
        {32798, "Einstellungen", "Via Stationen bearbeiten"},
        {32790, "Einstellungen", "Fahrzeugliste bearbeiten"},
        {32792, "Einstellungen", "Firmen bearbeiten"},
        {32793, "Einstellungen", "Bedarfszüge bearbeiten"},
        {32806, "Einstellungen", "Akkustische Meldungen"},
        {32805, "Darstellung", "Kopfmacher unterstreichen"},
        {32816, "Darstellung", "Zugnummer - Farben"},
        {32809, "Darstellung", "Fahrzeug vor Zugnummer"},
        {32810, "Darstellung", "auSend auch Spalte2"},
        {32811, "Darstellung", "Spaltenüberschrift ausblenden"},
        {32807, "Darstellung", "Schriftgröße anpassen"},
        {32818, "Sortieren nach", "Zugnummer"},
        {32819, "Sortieren nach", "Zeit (primär Ankunft)"},
        {32820, "Sortieren nach", "Zeit (primär Abfahrt)"},
        {32821, "Backups", "Kein zweites Backup"},
        {32795, "Backups", "Tagesbackup(gestern) erstellen"},
        {32796, "Backups", "Backup zurücklesen"},
        {32797, "Backups", "Backupordner festlegen"},
        {32799, "Backups", "Backups auf Externes Laufwerk kopieren"},
        {32800, "Backups", "Backups vom Externen Laufwerk kopieren"},
        {32802, "Backups", "Logdatei ansehen"},
        {32803, "Backups", "Fehlerdatei ansehen"},
        {32830, "Backups", "Tagesblätter anzeigen"},
        {32832, "Änderungen", "&Rückgängig"},
        {32833, "Änderungen", "&Verlauf der Zugnummer im Formular…"},
        {32834, "Änderungen", "Dienst &übernehmen…"},
        {32835, "Änderungen", "Änderungen seit Dienst&beginn"},
        {32836, "Änderungen", "Änderungsnachweis &drucken…"},
        {32787, "Hilfe", "Anleitung und Hinweise"},
        {32788, "Hilfe", "Über den Digitalen Tagesweiser"},
        {32801, "Hilfe", "Frage und Antwort"},
        {32804, "Hilfe", "Version + Änderungsverlauf"},
        {32831, "Hilfe", "Wie sicher ist der Änderungsnachweis?"},
    };
    for (const Fall& f : faelle) {
        QAction* a = Befehl(f.id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), U(f.text)) << f.id;
        // Checked before constFirst(), which must not be called on an empty list.
        ASSERT_FALSE(a->associatedObjects().isEmpty()) << f.id;
        // The first object an action was added to has to be its menu. An action added to the
        // window or to another widget before that would fail here.
        auto* menue = qobject_cast<QMenu*>(a->associatedObjects().constFirst());
        ASSERT_NE(menue, nullptr) << f.id;
        EXPECT_EQ(QString(menue->title()).remove(QLatin1Char('&')), U(f.menue)) << f.id;
    }
    auto* leiste = Element<QMenuBar>("133");
    ASSERT_NE(leiste, nullptr);
    QStringList titel;
    for (QAction* a : leiste->actions())
        titel << a->text();
    // "Sortieren nach" is missing on purpose: it holds commands but is no entry of the bar itself.
    // The "&" removed above is checked here.
    EXPECT_EQ(titel, (QStringList{QStringLiteral("&Einstellungen"), QStringLiteral("&Darstellung"),
                                  QStringLiteral("&Backups"), U("&Änderungen"), QStringLiteral("&Hilfe")}));

    // From the keyboard: Alt and the underlined letter open the menu, also from the date picker that has the focus
    // at the start.
    m_fenster->show();
    // Waits until the window is active and not just exposed, because focus and key presses depend
    // on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_fenster.get()));
    auto* tag = Element<QDateTimeEdit>("1035");
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_B, Qt::AltModifier);
    auto* backups = qobject_cast<QMenu*>(Befehl(32795)->associatedObjects().constFirst());
    EXPECT_TRUE(backups->isVisible());
    // An open menu takes the keyboard, so it is closed before the next key goes to the date
    // picker.
    backups->hide();
    tag->setFocus();
    // The Ä key, for the letter marked in "&Änderungen".
    QTest::keyClick(tag, Qt::Key_Adiaeresis, Qt::AltModifier);
    auto* aenderungen = qobject_cast<QMenu*>(Befehl(32834)->associatedObjects().constFirst());
    EXPECT_TRUE(aenderungen->isVisible());
    aenderungen->hide();
}

// Escape, the button "Ende" and the window's close box each close the window. Enter must not,
// whichever of the tried fields has the focus, as a dispatcher may press it after typing.
TEST_F(Hauptfenster, EndeEscapeUndSchliessfeldSchliessenEnterNicht)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.activateWindow();

    for (const char* id : {"1000", "1030", "1025", "1010", "1021", "1074"}) {
        QWidget* feld = Element<QWidget>(id);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
        // Qt tells the main Return key from Enter on the number pad, so both are tried.
        QTest::keyClick(feld, Qt::Key_Enter);
        EXPECT_TRUE(fenster.isVisible()) << id;
    }

    QTest::keyClick(Element<QWidget>("1000"), Qt::Key_Escape);
    EXPECT_FALSE(fenster.isVisible());

    // The same window is shown again for the next way of closing it.
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(Element<QPushButton>("1"), Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());

    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // close() returns true only if the window accepts being closed.
    EXPECT_TRUE(fenster.close());
}

TEST_F(Hauptfenster, StundentaktBautDieListeNeu)
{
    CTagesweiserDlg& fenster = Oeffnen();
    auto* takt = fenster.findChild<QTimer*>(QStringLiteral("Stundentakt"));
    ASSERT_NE(takt, nullptr);
    EXPECT_TRUE(takt->isActive());
    // One hour in milliseconds.
    EXPECT_EQ(takt->interval(), 3600000);

    // A rebuild shows as a reset of the list's model. The spy has to be in place before the timer
    // is restarted, so that no reset is missed.
    QSignalSpy neuAufgebaut(Element<QTableView>("1034")->model(), &QAbstractItemModel::modelReset);
    // Restarts the same timer with one millisecond, which saves the test the hour's wait.
    takt->start(1);
    QTRY_VERIFY(neuAufgebaut.count() > 0);
}

// Carries input from the widgets to the form with DatenLesen() and back with DatenZeigen(),
// umlauts included.
TEST_F(Hauptfenster, FormularUndFensterzustandWerdenGelesen)
{
    CTagesweiserDlg& fenster = Oeffnen();
    Element<QLineEdit>("1000")->setText(QStringLiteral("4711"));
    // The text is typed and not chosen, so the field takes a station that is not in its list.
    Element<QComboBox>("1010")->setEditText(U("Dörfel"));
    Element<QComboBox>("1017")->setEditText(QStringLiteral("DB Cargo"));
    Element<QLineEdit>("1015")->setText(U("Lü 3 × verlängert")); // "×" is ISO 8859-1 too
    // A new "bis:" runs the train-number check, which clears "Bedarfszug" for a train without template: date first.
    Element<QDateTimeEdit>("1026")->setDate(QDate(2026, 12, 20));
    Element<QCheckBox>("1007")->setChecked(true);
    Element<QCheckBox>("1016")->setChecked(true);
    fenster.DatenLesen();

    const Einlegung& f = fenster.Formular();
    EXPECT_EQ(f.Zugnummer, "4711");
    EXPECT_EQ(f.Von, L1("Dörfel"));
    EXPECT_EQ(f.Firma, "DB Cargo");
    EXPECT_EQ(f.Bemerkungen, L1("Lü 3 × verlängert"));
    // Friday was ticked above, Tuesday has been ticked since the start, and Monday stays off.
    EXPECT_TRUE(f.Freitag && f.Dienstag && f.Bedarfszug);
    EXPECT_FALSE(f.Montag);
    // The pickers keep the time of day they were given.
    EXPECT_EQ(f.Am.Format("%d.%m.%Y %H:%M"), "15.12.2026 09:00");
    // setDate() changed just the date, so 09:00 from the start is still there.
    EXPECT_EQ(f.Bis.Format("%d.%m.%Y %H:%M"), "20.12.2026 09:00");

    fenster.DatenZeigen();
    EXPECT_EQ(Element<QComboBox>("1010")->currentText(), U("Dörfel"));
    EXPECT_EQ(Element<QLineEdit>("1015")->text(), U("Lü 3 × verlängert"));
}

TEST_F(Hauptfenster, UeberDenDigitalenTagesweiserZeigtDieInfo)
{
    Oeffnen();
    QString titel;
    // Queued before the command is triggered, because trigger() does not return while the modal
    // dialog is open; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&titel] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            // Only the info dialog gives its title. Any other dialog is closed as well, but leaves
            // the title empty, and the check at the end fails.
            if (qobject_cast<CAboutDlg*>(box))
                titel = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    Befehl(32788)->trigger();
    EXPECT_EQ(titel, U("Info über Tagesweiser"));
}

// Needs no main window and no test folder, so it does without the fixture.
TEST(CAboutDlg, TexteUndSchliessen)
{
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), U("Info über Tagesweiser"));
    QStringList texte;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        texte << l->text();
    EXPECT_TRUE(texte.contains(QStringLiteral("Tagesweiser, Version 1.0.14")));
    // Object names are unique within one window only: in the main window "1" is the button "Ende".
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // The result tells the two ways of closing apart: Escape rejects, OK accepts.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace

// Every field title of the form's top row shows its whole text with room to spare before the next title, so no
// title runs into its neighbour.
TEST_F(Hauptfenster, FeldtitelStehenFreiNebeneinander)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    // In the order from left to right, since each title is compared with the one that follows it
    // here.
    const char* const reihe[] = {"1080", "1081", "1082", "1083", "1084", "1085", "1086",
                                 "1087", "1088", "1089", "1090", "1091", "1092", "1093"};
    for (std::size_t i = 0; i < std::size(reihe); ++i) {
        const QLabel* titel = Element<QLabel>(reihe[i]);
        ASSERT_NE(titel, nullptr);
        // Where the drawn text ends, which may be well before the label's own right edge. This
        // takes the text to start at the label's left edge.
        const int textende = titel->x() + titel->fontMetrics().horizontalAdvance(titel->text());
        EXPECT_LE(textende, titel->geometry().right()) << reihe[i];
        // The last title has no neighbour to compare with.
        if (i + 1 < std::size(reihe)) {
            // At least 6 pixels between them: a text that ends at x = 50 needs the next title at
            // 56 or further right.
            EXPECT_LE(textende + 6, Element<QLabel>(reihe[i + 1])->x()) << reihe[i];
        }
    }
}
