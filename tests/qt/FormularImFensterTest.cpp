#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "common/Latin1.h"
#include "daylist/Listenzeile.h"
#include "masterlists/Stammlisten.h"
#include "qt/Hauptfenster.h"
#include "store/Einlegung.h"

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The entry form as a user reaches it: the window shown and active, controls found by their ids.
class FormularImFenster : public Hauptfenster {
protected:
    CTagesweiserDlg& Zeigen(CTagesweiserDlg& fenster)
    {
        fenster.show();
        fenster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        return fenster;
    }

    // Clicks into a control (which takes the focus as a click gives it) and types the text: over the whole text of
    // an edit or drop-down box, into the day of a date picker.
    void Eintippen(QWidget* feld, const QString& text)
    {
        // The click reaches the part of the control under the mouse, as a real one does.
        const QPoint punkt(4, feld->height() / 2);
        QWidget* teil = feld->childAt(punkt);
        if (teil)
            QTest::mouseClick(teil, Qt::LeftButton, Qt::NoModifier, teil->mapFrom(feld, punkt));
        else
            QTest::mouseClick(feld, Qt::LeftButton, Qt::NoModifier, punkt);
        if (!qobject_cast<QDateTimeEdit*>(feld))
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        Tippen(feld, text);
    }

    // Key by key; a character beyond ASCII comes as the text of a key without a key code, as an input method sends
    // it.
    static void Tippen(QWidget* feld, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(feld, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Every record of the entries file of the sample's signal box "Adorf Af".
    std::vector<Einlegung> Eintraege() const
    {
        std::istringstream datei(ordner.Lesen("Adorf AfTagesweiser.dat"));
        std::vector<Einlegung> eintraege;
        for (Einlegung e = EinlegungLesen(datei); !e.Zugnummer.empty(); e = EinlegungLesen(datei))
            eintraege.push_back(e);
        return eintraege;
    }

    std::vector<Einlegung> EintraegeDesZuges(const std::string& zugnummer) const
    {
        std::vector<Einlegung> gefunden;
        for (const Einlegung& e : Eintraege())
            if (e.Zugnummer == zugnummer)
                gefunden.push_back(e);
        return gefunden;
    }

    QString Status() const { return Element<QLabel>("1038")->text(); }

    // The ticked running days as "MDMDFSS" with "-" for an unticked day.
    std::string Verkehrstage() const
    {
        const char* const ids[] = {"1003", "1004", "1005", "1006", "1007", "1008", "1009"};
        std::string tage;
        for (int i = 0; i < 7; ++i)
            tage += Element<QCheckBox>(ids[i])->isChecked() ? "MDMDFSS"[i] : '-';
        return tage;
    }

    // The order as the form's controls show it.
    Einlegung Angezeigt() const
    {
        auto text = [this](const char* id) -> std::string {
            QWidget* w = Element<QWidget>(id);
            if (auto* box = qobject_cast<QComboBox*>(w))
                return Latin1AusUtf8(box->currentText().toStdString());
            return Latin1AusUtf8(qobject_cast<QLineEdit*>(w)->text().toStdString());
        };
        auto datum = [this](const char* id) {
            return COleDateTime::Parse(
                Element<QDateTimeEdit>(id)->date().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
        };
        auto haken = [this](const char* id) { return Element<QCheckBox>(id)->isChecked(); };
        Einlegung e;
        e.Zugnummer = text("1000");
        e.Am = datum("1025");
        e.Bis = datum("1026");
        e.Von = text("1010");
        e.Nach = text("1011");
        e.Via = text("1024");
        e.Ankunft = text("1030");
        e.Abfahrt = text("1031");
        e.Gleis = text("1039");
        e.Geschwindigkeit = text("1014");
        e.Laenge = text("1032");
        e.Fahrzeug = text("1018");
        e.Bemerkungen = text("1015");
        e.Firma = text("1017");
        e.Montag = haken("1003");
        e.Dienstag = haken("1004");
        e.Mittwoch = haken("1005");
        e.Donnerstag = haken("1006");
        e.Freitag = haken("1007");
        e.Samstag = haken("1008");
        e.Sonntag = haken("1009");
        e.Auslegung = haken("1020");
        e.Betra = haken("1022");
        e.AuSend = haken("1013");
        e.Bedarfszug = haken("1016");
        e.Richtungswechsel = haken("1012");
        return e;
    }
};

TEST_F(FormularImFenster, EingetipptenAuftragSpeichernSchreibtIhnUndWaehltSeineZeile)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Zeigen(Oeffnen());

    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("88123"));
    Eintippen(Element<QDateTimeEdit>("1025"), QStringLiteral("17.12.2026"));
    // A two-digit year is this century's.
    Eintippen(Element<QDateTimeEdit>("1026"), QStringLiteral("19.12.26"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), U("Gmünd"));
    Eintippen(Element<QLineEdit>("1030"), QStringLiteral("1203"));

    // "am:" set "bis:" to itself, and the wider "bis:" ticks Thursday to Saturday.
    EXPECT_EQ(Element<QDateTimeEdit>("1025")->date(), QDate(2026, 12, 17));
    EXPECT_EQ(Element<QDateTimeEdit>("1026")->date(), QDate(2026, 12, 19));
    const char* const tage[] = {"1003", "1004", "1005", "1006", "1007", "1008", "1009"};
    for (const char* id : tage)
        EXPECT_EQ(Element<QCheckBox>(id)->isChecked(), std::string(id) >= "1006" && std::string(id) <= "1008") << id;

    // The click on "speichern" leaves "Ankunft" first, which puts the colon in.
    QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);

    EXPECT_EQ(Element<QLineEdit>("1030")->text(), QStringLiteral("12:03"));
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
    const std::vector<Einlegung> gespeichert = EintraegeDesZuges("88123");
    ASSERT_EQ(gespeichert.size(), 1u);
    const Einlegung& e = gespeichert.front();
    EXPECT_EQ(e.Am.Format("%d.%m.%Y"), "17.12.2026");
    EXPECT_EQ(e.Bis.Format("%d.%m.%Y"), "19.12.2026");
    EXPECT_EQ(e.Von, "Bedorf");
    EXPECT_EQ(e.Nach, L1("Gmünd"));
    EXPECT_EQ(e.Ankunft, "12:03");
    EXPECT_EQ(e.Abfahrt, "");
    EXPECT_TRUE(e.Donnerstag && e.Freitag && e.Samstag);
    EXPECT_FALSE(e.Montag || e.Dienstag || e.Mittwoch || e.Sonntag);
    // The sample's other orders are still there.
    EXPECT_EQ(Eintraege().size(), 50u);

    // The chosen day is the order's first day and its row is selected.
    EXPECT_EQ(Element<QDateTimeEdit>("1035")->date(), QDate(2026, 12, 17));
    const QModelIndexList auswahl = Element<QTableView>("1034")->selectionModel()->selectedRows();
    ASSERT_EQ(auswahl.size(), 1);
    const Listenzeile& zeile = fenster.Zeilen().at(static_cast<std::size_t>(auswahl.front().row()));
    EXPECT_EQ(zeile[SpalteVerkehrt], "88123");
    EXPECT_EQ(zeile[SpalteDatum], "17.12.2026 ");
    // Ready for the next change: the train number has the focus with its text selected.
    EXPECT_EQ(QApplication::focusWidget(), Element<QLineEdit>("1000"));
    EXPECT_EQ(Element<QLineEdit>("1000")->selectedText(), QStringLiteral("88123"));
}

// "speichern" pressed as a screen reader or a shortcut presses it: the focus stays where it is.
void OhneFokuswechselDruecken(QPushButton* knopf)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
    ASSERT_NE(zugang, nullptr);
    ASSERT_NE(zugang->actionInterface(), nullptr);
    zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(FormularImFenster, EinGetipptesDatumZaehltSofortUndEinUnfertigesWirdNichtGespeichert)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("88125"));
    Eintippen(Element<QDateTimeEdit>("1025"), QStringLiteral("16.12.2026"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    auto* bis = Element<QDateTimeEdit>("1026");

    // Only the day of "bis:" is typed; the picker keeps the focus.
    Eintippen(bis, QStringLiteral("18"));
    ASSERT_EQ(QApplication::focusWidget(), bis);
    OhneFokuswechselDruecken(Element<QPushButton>("1021"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == QStringLiteral("Eintrag gespeichert."); }));
    std::vector<Einlegung> gespeichert = EintraegeDesZuges("88125");
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0].Am.Format("%d.%m.%Y"), "16.12.2026");
    EXPECT_EQ(gespeichert[0].Bis.Format("%d.%m.%Y"), "18.12.2026");
    // The period's handler ran first: Wednesday to Friday are its running days.
    EXPECT_TRUE(gespeichert[0].Mittwoch && gespeichert[0].Donnerstag && gespeichert[0].Freitag);
    EXPECT_FALSE(gespeichert[0].Montag || gespeichert[0].Dienstag || gespeichert[0].Samstag);
    EXPECT_EQ(bis->date(), QDate(2026, 12, 18));

    // A year typed half: refused with the text shown, nothing written, the cursor back in "bis:".
    const std::string vorher = ordner.Lesen("Adorf AfTagesweiser.dat");
    Eintippen(bis, QStringLiteral("1912202"));
    OhneFokuswechselDruecken(Element<QPushButton>("1021"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ordner.meldungen.nachrichten.empty(); }));
    EXPECT_EQ(ordner.meldungen.nachrichten[0].text,
              L1("bis: 19.12.202 ist kein gültiges Datum.\nDie Eintragung wurde nicht gespeichert."));
    EXPECT_EQ(ordner.Lesen("Adorf AfTagesweiser.dat"), vorher);
    EXPECT_EQ(QApplication::focusWidget(), bis);
}

TEST_F(FormularImFenster, EinGetippterTagImAmFeldGiltSofortUndGespeichertWirdWasZuSehenIst)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    QTest::mouseClick(Element<QPushButton>("1040"), Qt::LeftButton);
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("55533"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    Eintippen(Element<QLineEdit>("1030"), QStringLiteral("1000"));
    auto* am = Element<QDateTimeEdit>("1025");
    auto* bis = Element<QDateTimeEdit>("1026");
    Eintippen(am, QStringLiteral("17"));
    QTest::keyClick(am, Qt::Key_Return);
    Eintippen(bis, QStringLiteral("19"));
    QTest::keyClick(bis, Qt::Key_Return);
    EXPECT_EQ(Verkehrstage(), "---DFS-");

    // A new day typed into "am:"; Tab goes on to another part of the date, the picker keeps the focus.
    Eintippen(am, QStringLiteral("16"));
    QTest::keyClick(am, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), am);
    // "bis:" and the running days followed at once.
    EXPECT_EQ(bis->date(), QDate(2026, 12, 16));
    EXPECT_EQ(Verkehrstage(), "--M----");

    const std::string gezeigt = EinlegungZeile(Angezeigt());
    QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    const std::vector<Einlegung> gespeichert = EintraegeDesZuges("55533");
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(EinlegungZeile(gespeichert[0]), gezeigt);
    EXPECT_EQ(gezeigt.substr(0, 28), "55533#16.12.2026#16.12.2026#");
    EXPECT_EQ(EinlegungZeile(Angezeigt()), gezeigt);
}

TEST_F(FormularImFenster, WasDasVerlassenDesFeldesBeimKlickAendertWirdErstGezeigt)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("55534"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    auto* am = Element<QDateTimeEdit>("1025");
    auto* bis = Element<QDateTimeEdit>("1026");
    Eintippen(am, QStringLiteral("17"));
    QTest::keyClick(am, Qt::Key_Return);
    Eintippen(bis, QStringLiteral("19"));
    QTest::keyClick(bis, Qt::Key_Return);

    // Only a click into "am:", then straight onto "speichern": leaving "am:" sets "bis:" to it as the button is
    // pressed, so this click writes nothing.
    Eintippen(am, QString());
    QPushButton* speichern = Element<QPushButton>("1021");
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(Status(), U("Formular beim Verlassen des Feldes angepasst: bis: auf am: gesetzt, Verkehrstage angepasst. "
                          "Bitte prüfen und erneut speichern."));
    EXPECT_TRUE(EintraegeDesZuges("55534").empty());
    EXPECT_EQ(bis->date(), QDate(2026, 12, 17));

    const std::string gezeigt = EinlegungZeile(Angezeigt());
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    const std::vector<Einlegung> gespeichert = EintraegeDesZuges("55534");
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(EinlegungZeile(gespeichert[0]), gezeigt);
}

TEST_F(FormularImFenster, EineNeueStreckeBeimKlickNenntWasGeleertWurde)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("55537"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    auto* nach = Element<QComboBox>("1011");
    Eintippen(nach, QStringLiteral("Cedorf"));
    Eintippen(Element<QLineEdit>("1030"), QStringLiteral("1200"));
    Eintippen(Element<QLineEdit>("1031"), QStringLiteral("1205"));
    Eintippen(Element<QLineEdit>("1015"), QStringLiteral("Testzug vier"));

    // Another station in "nach:", then straight onto "speichern": the details of the old route go, and the refusal
    // says so.
    Eintippen(nach, QStringLiteral("Dorfen"));
    QPushButton* speichern = Element<QPushButton>("1021");
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(Status(), U("Formular beim Verlassen des Feldes angepasst: Zeiten und Bemerkungen der bisherigen Strecke "
                          "geleert. Bitte prüfen und erneut speichern."));
    EXPECT_TRUE(EintraegeDesZuges("55537").empty());
    EXPECT_TRUE(Element<QLineEdit>("1015")->text().isEmpty());

    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    const std::vector<Einlegung> gespeichert = EintraegeDesZuges("55537");
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0].Nach, "Dorfen");
    EXPECT_EQ(gespeichert[0].Ankunft, "");
}

TEST_F(FormularImFenster, EinBeimVerlassenBerichtigtesDatumWirdErstGezeigt)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("55535"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    auto* bis = Element<QDateTimeEdit>("1026");

    // The day of "bis:" typed half: 2.12.2026 lies before "am:", so leaving the picker for "speichern" makes it
    // 15.12.2026; that click writes nothing.
    Eintippen(bis, QStringLiteral("2"));
    ASSERT_EQ(bis->text(), QStringLiteral("2.12.2026"));
    QPushButton* speichern = Element<QPushButton>("1021");
    QTest::mouseClick(speichern, Qt::LeftButton);
    const QString verworfen =
        U("Formular beim Verlassen des Feldes angepasst: bis: auf am: gesetzt. Bitte prüfen und erneut speichern.");
    EXPECT_EQ(Status(), verworfen);
    EXPECT_TRUE(EintraegeDesZuges("55535").empty());
    EXPECT_EQ(bis->date(), QDate(2026, 12, 15));

    // The same press without a focus change, as a shortcut gives it.
    Eintippen(bis, QStringLiteral("2"));
    Element<QLabel>("1038")->clear(); // the press may come later; the wait below must see its own refusal
    OhneFokuswechselDruecken(speichern);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == verworfen; }));
    EXPECT_TRUE(EintraegeDesZuges("55535").empty());

    const std::string gezeigt = EinlegungZeile(Angezeigt());
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    const std::vector<Einlegung> gespeichert = EintraegeDesZuges("55535");
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(EinlegungZeile(gespeichert[0]), gezeigt);
}

TEST_F(FormularImFenster, NachEinemAmImFalschenJahrFolgenDieVerkehrstageDemNeuenZeitraum)
{
    BeispielKopieren();
    CTagesweiserDlg& fenster = Zeigen(Oeffnen());
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("55536"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    auto* am = Element<QDateTimeEdit>("1025");
    Eintippen(am, QStringLiteral("15.01.2012"));
    QTest::keyClick(am, Qt::Key_Return);
    EXPECT_EQ(Verkehrstage(), "------S");

    QPushButton* speichern = Element<QPushButton>("1021");
    QTest::mouseClick(speichern, Qt::LeftButton);
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(ordner.meldungen.nachrichten[0].text, L1("Datum AM lag in der Vergangenheit, bitte prüfen"));
    EXPECT_EQ(am->date(), QDate(2026, 12, 15));
    EXPECT_EQ(Element<QDateTimeEdit>("1026")->date(), QDate(2026, 12, 15));
    EXPECT_EQ(Verkehrstage(), "-D-----");

    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    ASSERT_EQ(EintraegeDesZuges("55536").size(), 1u);
    EXPECT_NO_FATAL_FAILURE(Zeile("55536")); // the order shows in today's list

    // A period that holds none of the ticked days is refused, and says so.
    Element<QCheckBox>("1004")->click();
    Element<QCheckBox>("1003")->click();
    Eintippen(Element<QLineEdit>("1015"), QStringLiteral("nur montags"));
    QTest::mouseClick(speichern, Qt::LeftButton);
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 2u);
    EXPECT_EQ(ordner.meldungen.nachrichten[1].text,
              L1("Im Zeitraum liegt keiner der angekreuzten Verkehrstage.\nDie Eintragung wurde nicht gespeichert."));
    ASSERT_EQ(EintraegeDesZuges("55536").size(), 1u);
    EXPECT_EQ(EintraegeDesZuges("55536")[0].Bemerkungen, "");
    (void)fenster;
}

TEST_F(FormularImFenster, EinLeeresStreckenfeldAusfuellenLeertNichts)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("12348"));
    Eintippen(Element<QLineEdit>("1030"), QStringLiteral("1200"));
    Eintippen(Element<QLineEdit>("1031"), QStringLiteral("1205"));
    Eintippen(Element<QLineEdit>("1015"), QStringLiteral("Testzug drei"));
    QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Aus Richtung Eintragen oder als Betra kennzeichnen"));

    // The direction asked for is added: times and remarks stay, and so they do for the other direction.
    auto* von = Element<QComboBox>("1010");
    auto* nach = Element<QComboBox>("1011");
    Eintippen(von, QStringLiteral("Cedorf"));
    QTest::keyClick(von, Qt::Key_Tab);
    Eintippen(nach, QStringLiteral("Dorfen"));
    QTest::keyClick(nach, Qt::Key_Tab);
    EXPECT_EQ(Element<QLineEdit>("1030")->text(), QStringLiteral("12:00"));
    EXPECT_EQ(Element<QLineEdit>("1031")->text(), QStringLiteral("12:05"));
    EXPECT_EQ(Element<QLineEdit>("1015")->text(), QStringLiteral("Testzug drei"));
    QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
    const std::vector<Einlegung> gespeichert = EintraegeDesZuges("12348");
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0].Ankunft, "12:00");
    EXPECT_EQ(gespeichert[0].Bemerkungen, "Testzug drei");

    // A route that replaces another still clears the details of the old one.
    Eintippen(von, QStringLiteral("Adorf"));
    QTest::keyClick(von, Qt::Key_Tab);
    EXPECT_TRUE(Element<QLineEdit>("1030")->text().isEmpty());
    EXPECT_TRUE(Element<QLineEdit>("1015")->text().isEmpty());
}

TEST_F(FormularImFenster, ZeichenDieDieDateienNichtHaltenWerdenAbgelehnt)
{
    CTagesweiserDlg& fenster = Zeigen(OeffnenMitWarnton());
    QLineEdit* bemerkungen = Element<QLineEdit>("1015");

    Eintippen(bemerkungen, QStringLiteral("ab#c"));
    EXPECT_EQ(bemerkungen->text(), QStringLiteral("abc"));
    EXPECT_EQ(Status(), U("Zeichen \"#\" kann nicht gespeichert werden."));
    EXPECT_EQ(warnton.gespielt, 1);

    // A character above U+00FF, typed into a drop-down box; the same warning again would be silent, a new one sounds.
    QComboBox* firma = Element<QComboBox>("1017");
    Eintippen(firma, QStringLiteral("DB"));
    Tippen(firma, U("€"));
    EXPECT_EQ(firma->currentText(), QStringLiteral("DB"));
    EXPECT_EQ(Status(), U("Zeichen \"€\" kann nicht gespeichert werden."));
    EXPECT_EQ(warnton.gespielt, 2);

    // A pasted text with such a character is refused as a whole; Latin-1 text passes.
    QApplication::clipboard()->setText(U("Gleis 3 → Ost"));
    QTest::keyClick(bemerkungen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(bemerkungen->text(), QStringLiteral("abc"));
    EXPECT_EQ(Status(), U("Zeichen \"→\" kann nicht gespeichert werden."));
    QApplication::clipboard()->setText(U(" Lü 3 × verlängert"));
    QTest::keyClick(bemerkungen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(bemerkungen->text(), U("abc Lü 3 × verlängert"));
    EXPECT_EQ(fenster.Formular().Bemerkungen, "");
    fenster.DatenLesen();
    EXPECT_EQ(fenster.Formular().Bemerkungen, L1("abc Lü 3 × verlängert"));
    EXPECT_EQ(warnton.gespielt, 3);
}

TEST_F(FormularImFenster, BeideZeitfelderNehmenDieselbenZeichenUndLehnenGleichAb)
{
    Zeigen(OeffnenMitWarnton());
    for (const char* id : {"1030", "1031"}) {
        SCOPED_TRACE(id);
        QLineEdit* zeit = Element<QLineEdit>(id);
        Element<QLabel>("1038")->clear();
        Eintippen(zeit, QStringLiteral("12x5"));
        EXPECT_EQ(zeit->text(), QStringLiteral("125"));
        EXPECT_EQ(Status(), U("Zeichen \"x\" ist in einer Uhrzeit nicht erlaubt."));
        QApplication::clipboard()->setText(QStringLiteral("12:05 Uhr"));
        QTest::keyClick(zeit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(zeit->text(), QStringLiteral("125"));
        EXPECT_EQ(Status(), U("Zeichen \"U\" ist in einer Uhrzeit nicht erlaubt."));
        // What the cleaning takes out may be typed.
        Eintippen(zeit, QStringLiteral("(9 30)"));
        QTest::keyClick(zeit, Qt::Key_Tab);
        EXPECT_EQ(zeit->text(), QStringLiteral("9:30"));
    }
}

TEST_F(FormularImFenster, EnterSpeichertNieUndRueckrtDenFokusWeiter)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    QLineEdit* zugnummer = Element<QLineEdit>("1000");
    Eintippen(zugnummer, QStringLiteral("88124"));

    QTest::keyClick(zugnummer, Qt::Key_Return);
    EXPECT_TRUE(EintraegeDesZuges("88124").empty());
    EXPECT_EQ(QApplication::focusWidget(), Element<QDateTimeEdit>("1025"));

    // Enter in "Ankunft" moves on to "Abfahrt", and the time is cleaned as the field is left.
    QLineEdit* ankunft = Element<QLineEdit>("1030");
    Eintippen(ankunft, QStringLiteral("9 34"));
    QTest::keyClick(ankunft, Qt::Key_Enter);
    EXPECT_EQ(ankunft->text(), QStringLiteral("9:34"));
    EXPECT_EQ(QApplication::focusWidget(), Element<QLineEdit>("1031"));

    // Not even on the focused "speichern" button.
    QPushButton* speichern = Element<QPushButton>("1021");
    speichern->setFocus(Qt::TabFocusReason);
    QTest::keyClick(speichern, Qt::Key_Return);
    EXPECT_TRUE(EintraegeDesZuges("88124").empty());
    EXPECT_TRUE(Status().isEmpty());
    EXPECT_TRUE(speichern->isVisible());

    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(EintraegeDesZuges("88124").size(), 1u);
}

TEST_F(FormularImFenster, StammlistenFuellenDieFuenfAuswahlfelderSortiert)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    auto eintraege = [this](const char* id) {
        std::vector<std::string> texte;
        QComboBox* box = Element<QComboBox>(id);
        for (int i = 0; i < box->count(); ++i)
            texte.push_back(Latin1AusUtf8(box->itemText(i).toStdString()));
        return texte;
    };
    auto zeilen = [this](const char* datei) {
        std::vector<std::string> texte;
        std::istringstream inhalt(ordner.Lesen(datei));
        for (std::string zeile; ZeileLesen(inhalt, zeile);)
            if (!zeile.empty())
                texte.push_back(zeile);
        return texte;
    };
    struct Fall {
        const char* box;
        const char* datei;
        const char* erster;
    };
    const Fall faelle[] = {{"1010", "Zugmeldestellen.dat", "Adorf"},
                           {"1011", "Zugmeldestellen.dat", "Adorf"},
                           {"1024", "VIA.dat", "Hafenbahn"},
                           {"1018", "Fahrzeuge.dat", "Bauzug"},
                           {"1017", "Firma.dat", "Nordbahn"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box);
        std::vector<std::string> box = eintraege(f.box);
        std::vector<std::string> datei = zeilen(f.datei);
        ASSERT_FALSE(box.empty());
        EXPECT_EQ(box.front(), f.erster);
        EXPECT_TRUE(std::is_sorted(box.begin(), box.end(), AuswahlVor));
        std::sort(box.begin(), box.end());
        std::sort(datei.begin(), datei.end());
        EXPECT_EQ(box, datei);
    }
    // "DGS" and "Dgs 2" sort without regard to case, "Südgüter GmbH" with "u" for "ü".
    EXPECT_EQ(eintraege("1018"), (std::vector<std::string>{"Bauzug", "DGS", "Dgs 2", "GA", "Lz", "RB"}));
    EXPECT_EQ(eintraege("1017"),
              (std::vector<std::string>{"Nordbahn", L1("Südgüter GmbH"), "Talbahn AG", "Werksbahn Mitte"}));
    // The boxes show nothing chosen yet.
    for (const char* id : {"1010", "1011", "1024", "1018", "1017"})
        EXPECT_TRUE(Element<QComboBox>(id)->currentText().isEmpty()) << id;
}

TEST_F(FormularImFenster, NeuerWertKommtBeimSpeichernInDieListeUndDasFeldBehaeltSeinenText)
{
    Zeigen(Oeffnen());
    ordner.meldungen.nachrichten.clear(); // the start-up question for the second backup's folder
    // An empty folder: no master lists yet. A new company goes into its file and box even though the save is
    // refused for the missing train number.
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Adorf"));
    Eintippen(Element<QComboBox>("1017"), QStringLiteral("Talbahn AG"));
    QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);

    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(ordner.meldungen.nachrichten.front().text, "Zugnummer/Betra eingeben");
    EXPECT_EQ(ordner.meldungen.nachrichten.front().titel, "Tagesweiser");
    EXPECT_EQ(ordner.Lesen("Firma.dat"), "Talbahn AG\r\n");
    EXPECT_EQ(ordner.Lesen("Zugmeldestellen.dat"), "Bedorf\r\nAdorf\r\n");
    QComboBox* nach = Element<QComboBox>("1011");
    ASSERT_EQ(nach->count(), 2);
    EXPECT_EQ(nach->itemText(0), QStringLiteral("Adorf"));
    EXPECT_EQ(nach->itemText(1), QStringLiteral("Bedorf"));
    EXPECT_EQ(Element<QComboBox>("1010")->currentText(), QStringLiteral("Bedorf"));
    EXPECT_EQ(nach->currentText(), QStringLiteral("Adorf"));
    EXPECT_EQ(Element<QComboBox>("1017")->currentText(), QStringLiteral("Talbahn AG"));
}

TEST_F(FormularImFenster, KnoepfeUndKontextbefehlErreichenDasFormular)
{
    Zeigen(Oeffnen());
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Adorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Bedorf"));
    Eintippen(Element<QLineEdit>("1015"), QStringLiteral("Lz"));
    QTest::mouseClick(Element<QPushButton>("1046"), Qt::LeftButton);
    EXPECT_EQ(Element<QComboBox>("1010")->currentText(), QStringLiteral("Bedorf"));
    EXPECT_EQ(Element<QComboBox>("1011")->currentText(), QStringLiteral("Adorf"));

    // A new route clears the remarks, unless "Felder NICHT zurücksetzen" was chosen.
    Befehl(32815)->trigger();
    EXPECT_EQ(Status(), QStringLiteral("Felder werden bis zum Speichern nicht automatisch geleert."));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Cedorf"));
    QTest::keyClick(Element<QComboBox>("1010"), Qt::Key_Tab);
    EXPECT_EQ(Element<QLineEdit>("1015")->text(), QStringLiteral("Lz"));

    QTest::mouseClick(Element<QPushButton>("1040"), Qt::LeftButton);
    EXPECT_TRUE(Element<QComboBox>("1010")->currentText().isEmpty());
    EXPECT_TRUE(Element<QLineEdit>("1015")->text().isEmpty());
    EXPECT_EQ(Element<QPushButton>("1021")->text(), QStringLiteral("&Speichern"));
    EXPECT_EQ(Element<QPushButton>("1021")->accessibleName(), QStringLiteral("Speichern"));
    EXPECT_TRUE(Status().isEmpty());
}

TEST_F(FormularImFenster, GleisfrageDesStellwerksEschenauKommtBeimVerlassenDesFeldes)
{
    ordner.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Eschenau Ef\r\n");
    Zeigen(Oeffnen());
    ordner.meldungen.antworten = {true, true, false};
    Eintippen(Element<QLineEdit>("1039"), QStringLiteral("3"));
    QTest::keyClick(Element<QLineEdit>("1039"), Qt::Key_Tab);

    ASSERT_EQ(ordner.meldungen.fragen.size(), 3u);
    EXPECT_EQ(ordner.meldungen.fragen[0].text, "Ist die Gleisnutzung wirklich vorgegeben?");
    EXPECT_EQ(ordner.meldungen.fragen[2].text, L1("Du meinst wirklich, dass es eingetragen werden muß?"));
    EXPECT_EQ(ordner.meldungen.fragen[2].titel, "Ernsthaft?");
    EXPECT_TRUE(Element<QLineEdit>("1039")->text().isEmpty());
}

// Ctrl+S presses "speichern" from every control of the form, leaving the control as a click on the button would.
TEST_F(FormularImFenster, StrgSSpeichertAusJedemFeld)
{
    BeispielKopieren();
    Zeigen(Oeffnen());
    const char* const felder[] = {"1000", "1025", "1026", "1010", "1011", "1024", "1030", "1031", "1039",
                                  "1014", "1032", "1018", "1015", "1017", "1003", "1020", "1046", "1034"};
    int nummer = 56000;
    for (const char* id : felder) {
        SCOPED_TRACE(id);
        const QString zug = QString::number(++nummer);
        Eintippen(Element<QLineEdit>("1000"), zug);
        Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
        Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
        Eintippen(Element<QLineEdit>("1030"), QStringLiteral("1203"));
        QWidget* feld = Element<QWidget>(id);
        feld->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QTest::keyClick(feld, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Status(), QStringLiteral("Eintrag gespeichert."));
        const std::vector<Einlegung> gespeichert = EintraegeDesZuges(zug.toStdString());
        ASSERT_EQ(gespeichert.size(), 1u);
        EXPECT_EQ(gespeichert[0].Ankunft, "12:03");
    }

    // A new route typed and Ctrl+S at once: the details of the old one go first, and the press says so.
    Eintippen(Element<QLineEdit>("1015"), QStringLiteral("Testzug"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Dorfen"));
    QTest::keyClick(Element<QComboBox>("1011"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(
        Status().startsWith(U("Formular beim Verlassen des Feldes angepasst: Ankunft und Bemerkungen der bisherigen")))
        << Status().toStdString();
    EXPECT_EQ(EintraegeDesZuges(std::to_string(nummer)).front().Nach, "Cedorf");

    // While a dialog over the window is open it does nothing.
    Eintippen(Element<QLineEdit>("1000"), QStringLiteral("56999"));
    Eintippen(Element<QComboBox>("1010"), QStringLiteral("Bedorf"));
    Eintippen(Element<QComboBox>("1011"), QStringLiteral("Cedorf"));
    bool gedrueckt = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_S,
                        Qt::ControlModifier);
        gedrueckt = true;
        dialog->close();
    });
    Befehl(32783)->trigger(); // "Aufbewahrungsdauer"
    EXPECT_TRUE(gedrueckt);
    EXPECT_TRUE(EintraegeDesZuges("56999").empty());
    EXPECT_EQ(Element<QPushButton>("1021")->toolTip(), U("Tastenkürzel: Strg+S"));
}

// Every access key of the window is one letter once, the menu bar's included, and the screen reader's names carry no
// "&". Tab reaches "speichern" from "Ankunft" in the order of the form's rows, the running days and the flags being
// one stop each.
TEST_F(FormularImFenster, ZugriffstastenEindeutigUndTabfolgeKurz)
{
    CTagesweiserDlg& fenster = Zeigen(Oeffnen());
    std::map<QString, QString> tasten; // the key and the caption that has it
    auto pruefen = [&tasten](const QString& beschriftung) {
        const QString taste = QKeySequence::mnemonic(beschriftung).toString();
        if (taste.isEmpty())
            return;
        EXPECT_EQ(tasten.count(taste), 0u)
            << taste.toStdString() << ": " << beschriftung.toStdString() << ", " << tasten[taste].toStdString();
        tasten[taste] = beschriftung;
    };
    for (QAction* menue : fenster.menuBar()->actions())
        pruefen(menue->text());
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
        if (knopf->window() != &fenster)
            continue;
        pruefen(knopf->text());
        EXPECT_FALSE(knopf->accessibleName().contains(QLatin1Char('&'))) << knopf->objectName().toStdString();
    }
    EXPECT_GE(tasten.size(), 20u);
    EXPECT_EQ(tasten.at(QStringLiteral("Alt+S")), QStringLiteral("&speichern"));

    // Alt+R ticks "Betra"; the arrow keys move among the flags, Space ticks.
    auto* betra = Element<QCheckBox>("1022");
    QTest::keyClick(Element<QLineEdit>("1000"), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([betra] { return betra->isChecked(); })); // an access key clicks a moment later
    Element<QCheckBox>("1020")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Element<QWidget>("1013"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(Element<QCheckBox>("1013")->isChecked());

    QStringList folge;
    Element<QLineEdit>("1030")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20 && QApplication::focusWidget() != Element<QWidget>("1021"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge << QApplication::focusWidget()->accessibleName();
    }
    EXPECT_EQ(folge,
              QStringList({QStringLiteral("Abfahrt"), QStringLiteral("Gleis:"), QStringLiteral("Geschwindigkeit"),
                           U("Länge"), QStringLiteral("Fz/Zuggattung"), QStringLiteral("Bemerkungen"),
                           QStringLiteral("Montag"), QStringLiteral("Gegenrichtung"), QStringLiteral("Auslegung"),
                           QStringLiteral("Firma"), QStringLiteral("speichern")}));
}

} // namespace
