#include <string>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Latin1.h"
#include "qt/Hauptfenster.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"

namespace {

const char* const eintraege = "Bedorf BfTagesweiser.dat";

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// 4711 from 15.12. to 17.12. and 4712, deleted from the form: the window's last change.
class RueckgaengigImFenster : public Hauptfenster {
protected:
    void SetUp() override
    {
        Konfiguration("Fahrplanperiode=01.01.2100\r\n");
        ordner.Schreiben(eintraege, datenbanktest::Datei({datenbanktest::R("4712", "15.12.2026", "15.12.2026", "B"),
                                                          datenbanktest::R("4711", "15.12.2026", "17.12.2026", "A")}));
        // The test's own environment stands for another writer of the folder: the companion.
        ordner.umgebung.einstellungen.Stellwerk = "Bedorf Bf";
        Oeffnen();
        ordner.meldungen.nachrichten.clear(); // the start's notice of the second backup's folder
        vorher = ordner.Lesen(eintraege);
        Element<QLineEdit>("1000")->setText(QStringLiteral("4711"));
        Element<QDateTimeEdit>("1026")->setDate(QDate(2026, 12, 17));
        Element<QPushButton>("1021")->setFocus(); // the press leaves the period as it stands
        Element<QPushButton>("1023")->click();
        ASSERT_NE(ordner.Lesen(eintraege), vorher);
    }

    std::size_t Ereignisse() const { return NachweisLesen(ordner.umgebung)->eintraege.size(); }

    std::string vorher;
};

TEST_F(RueckgaengigImFenster, ADeleteUndoneBringsTheRegisterBackByteForByteAsANewEvent)
{
    QAction* befehl = Befehl(32832);
    ASSERT_TRUE(befehl->isEnabled());
    EXPECT_EQ(befehl->text(), U("&Rückgängig: Löschen von 4711 (15.12.–17.12.)"));
    EXPECT_EQ(befehl->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    const std::size_t nachDemLoeschen = Ereignisse();

    // "Nein" keeps everything as it is.
    ordner.meldungen.antworten = {false};
    befehl->trigger();
    EXPECT_NE(ordner.Lesen(eintraege), vorher);

    ordner.meldungen.fragen.clear();
    befehl->trigger();
    ASSERT_EQ(ordner.meldungen.fragen.size(), 1u);
    EXPECT_EQ(ordner.meldungen.fragen[0].text,
              L1("Rückgängig: Löschen von 4711 (15.12.-17.12.)\n\nSoll diese Änderung zurückgenommen werden?"));
    EXPECT_EQ(ordner.Lesen(eintraege), vorher);
    // The delete and its undo: two events, nothing removed.
    EXPECT_EQ(Ereignisse(), nachDemLoeschen + 1);
    const auto inhalt = NachweisLesen(ordner.umgebung);
    ASSERT_FALSE(inhalt->eintraege.empty());
    EXPECT_NE(inhalt->eintraege.back().vorgang.find(L1("rückgängig")), std::string::npos);
    for (const auto& n : ordner.meldungen.nachrichten)
        ADD_FAILURE() << Utf8AusLatin1(n.text);
    EXPECT_EQ(m_fenster->Zeilen()[static_cast<std::size_t>(Zeile("4711"))].zugnummer, "4711"); // back in the list
    EXPECT_FALSE(befehl->isEnabled());
    EXPECT_EQ(befehl->text(), U("&Rückgängig"));
}

TEST_F(RueckgaengigImFenster, AnUndoIsRefusedWithItsReasonAfterAnotherWritersChange)
{
    // The companion enters 4711 again as it stood: the line the delete took is back by another hand.
    Umgebung& anderer = ordner.umgebung;
    ASSERT_NE(DatenbankAktualisieren(anderer, Aktualisierung::Schreiben,
                                     datenbanktest::R("4711", "15.12.2026", "17.12.2026", "A")),
              DatenbankErgebnis::NichtsGeaendert);
    const std::string danach = ordner.Lesen(eintraege);
    const std::size_t ereignisse = Ereignisse();

    Befehl(32832)->trigger();
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    EXPECT_FALSE(ordner.meldungen.nachrichten[0].text.empty());
    EXPECT_EQ(ordner.Lesen(eintraege), danach);
    EXPECT_EQ(Ereignisse(), ereignisse);
}

// Ctrl+Alt+Z reaches the command from a text field, whose own Ctrl+Z stays its undo of typing.
TEST_F(RueckgaengigImFenster, TheShortcutWorksFromATextField)
{
    m_fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_fenster.get()));
    ordner.meldungen.fragen.clear();
    auto* bemerkungen = Element<QLineEdit>("1015");
    bemerkungen->setFocus();
    const QString getippt = bemerkungen->text();
    QTest::keyClicks(bemerkungen, QStringLiteral("xy"));
    QTest::keyClick(bemerkungen, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(ordner.meldungen.fragen.empty());
    EXPECT_EQ(bemerkungen->text(), getippt);
    QTest::keyClick(bemerkungen, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ordner.meldungen.fragen.size(), 1u);
    EXPECT_EQ(ordner.Lesen(eintraege), vorher);
}

} // namespace
