/*
 * These tests check how the main window reacts when its data files change on disk while it is
 * open. The fixture copies the sample, opens the window on that folder and then writes through the
 * store functions with the folder's own environment, so the window learns of a change only from
 * the files. The tests then poll the displayed rows, or count model resets, while the event loop
 * runs. They cover what a rebuild must leave alone, what becomes of the selection, and that the
 * window's own save triggers no late second rebuild. The last test checks the row matching by
 * itself, without a window.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "app/Datenabgleich.h"
#include "config/Konfiguration.h"
#include "qt/Hauptfenster.h"
#include "store/Datenbank.h"

namespace {

// The window on the sample (Tuesday 15.12.2026) while another program writes its data files, as the companion's
// "save" does: through the store update of the same folder.
class FremdaenderungImFenster : public Hauptfenster {
protected:
    CTagesweiserDlg& Zeigen()
    {
        // The sample has to be in the folder before the window opens, because the window starts
        // from the folder as it finds it.
        BeispielKopieren();
        CTagesweiserDlg& fenster = Oeffnen();
        fenster.show();
        fenster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        // The store calls in the tests are given this environment, so it takes its settings from
        // the same configuration file as the window.
        KonfigurationLesen(ordner.umgebung);
        return fenster;
    }

    // A train of today, written by the other program.
    void FremdSpeichern(const std::string& nummer, bool bedarfszug = false)
    {
        // Am and Bis are the same day and the weekday flag matches it: 15.12.2026 is a Tuesday. A
        // failed assertion below leaves only this helper, not the calling test.
        Einlegung e;
        e.Zugnummer = nummer;
        e.Am = COleDateTime::Parse("15.12.2026");
        e.Bis = e.Am;
        e.Dienstag = true;
        e.Von = "Adorf";
        e.Nach = "Bedorf";
        e.Ankunft = "10:00";
        e.Bedarfszug = bedarfszug;
        ASSERT_EQ(DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Schreiben, e),
                  bedarfszug ? DatenbankErgebnis::BedarfszuegeGeschrieben : DatenbankErgebnis::EinlegungenGeschrieben);
    }

    int ZeileAm(const std::string& nummer, const std::string& tag = "15.12.2026 ") const
    {
        // The date is compared exactly, including the trailing blank the list's date text carries.
        // If nothing matches, the failure is recorded and 0 returned, so the caller runs on with
        // row 0.
        const auto& zeilen = m_fenster->Zeilen();
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i][SpalteVerkehrt] == nummer && zeilen[i][SpalteDatum] == tag)
                return static_cast<int>(i);
        ADD_FAILURE() << "keine Zeile " << nummer << " am " << tag;
        return 0;
    }

    // Whether the train has a row, on the chosen day unless another day is given.
    bool ImListe(const std::string& nummer, const std::string& tag = "15.12.2026 ") const
    {
        for (const Listenzeile& z : m_fenster->Zeilen())
            if (z[SpalteVerkehrt] == nummer && z[SpalteDatum] == tag)
                return true;
        return false;
    }

    QTableView* Liste() const { return Element<QTableView>("1034"); }

    std::string GewaehlterZug() const
    {
        // The model's row number serves directly as the index into Zeilen(). Unless exactly one
        // row is selected, the count is returned as text, such as "(0 Zeilen)", which cannot be
        // mistaken for a train number.
        const QModelIndexList markiert = Liste()->selectionModel()->selectedRows();
        if (markiert.size() != 1)
            return "(" + std::to_string(markiert.size()) + " Zeilen)";
        return m_fenster->Zeilen().at(static_cast<std::size_t>(markiert.front().row()))[SpalteVerkehrt];
    }
};

TEST_F(FremdaenderungImFenster, SpeichernDesBegleitprogrammsErscheintBinnenEinerSekunde)
{
    Zeigen();
    // Half-typed remarks stay as they are, cursor and focus included.
    QLineEdit* bemerkungen = Element<QLineEdit>("1015");
    bemerkungen->setFocus();
    QTest::keyClicks(bemerkungen, QStringLiteral("Notiz"));
    // Position 2 is inside "Notiz", neither at its start nor at its end, so setting the text anew
    // would show as a moved cursor.
    bemerkungen->setCursorPosition(2);
    // A row selected as the window selects a saved one, the list scrolled to its end.
    Liste()->selectRow(ZeileAm("3797"));
    Liste()->verticalScrollBar()->setValue(Liste()->verticalScrollBar()->maximum());
    const int rollstand = Liste()->verticalScrollBar()->value();

    // Checked before the foreign write, so that a later mismatch can only come from the rebuild.
    ASSERT_EQ(GewaehlterZug(), "3797");
    QElapsedTimer uhr;
    uhr.start();
    FremdSpeichern("77001");
    // The macro keeps the event loop running while it waits, which the window needs to notice the
    // change and rebuild.
    QTRY_VERIFY_WITH_TIMEOUT(ImListe("77001"), 1000);
    RecordProperty("ms", static_cast<int>(uhr.elapsed()));

    EXPECT_EQ(GewaehlterZug(), "3797");
    EXPECT_EQ(Liste()->verticalScrollBar()->value(), rollstand);
    EXPECT_EQ(bemerkungen->text(), QStringLiteral("Notiz"));
    EXPECT_EQ(bemerkungen->cursorPosition(), 2);
    EXPECT_EQ(QApplication::focusWidget(), bemerkungen);
    EXPECT_EQ(Element<QDateTimeEdit>("1035")->date(), QDate(2026, 12, 15));

    // The file was replaced by a rename: the next change is seen as well.
    FremdSpeichern("77002");
    QTRY_VERIFY_WITH_TIMEOUT(ImListe("77002"), 1000);
    EXPECT_EQ(GewaehlterZug(), "3797");
}

TEST_F(FremdaenderungImFenster, DieGewaehlteZeileFolgtIhremZugOderFaellt)
{
    Zeigen();
    // Without this check a missing train would make ZeileAm return row 0 and the test would select
    // some other row.
    ASSERT_TRUE(ImListe("3797"));
    Liste()->selectRow(ZeileAm("3797"));
    ASSERT_EQ(GewaehlterZug(), "3797");
    // Only the number and the day are filled in; the asserted result shows that this is enough to
    // find the entry.
    Einlegung weg;
    weg.Zugnummer = "3797";
    weg.Am = COleDateTime::Parse("15.12.2026");
    weg.Bis = weg.Am;
    ASSERT_EQ(DatenbankAktualisieren(ordner.umgebung, Aktualisierung::Loeschen, weg),
              DatenbankErgebnis::EinlegungenGeschrieben);
    QTRY_VERIFY_WITH_TIMEOUT(!ImListe("3797"), 1000);
    // The selection must end up empty and not pass to whichever train moves up into the freed row.
    EXPECT_EQ(GewaehlterZug(), "(0 Zeilen)");
}

TEST_F(FremdaenderungImFenster, BedarfszugdateiWirdAuchBeobachtet)
{
    Zeigen();
    // Created after the window is open, so the resets of the first filling are not counted.
    QSignalSpy neuaufbau(Liste()->model(), &QAbstractItemModel::modelAboutToBeReset);
    FremdSpeichern("69999", true);
    QTRY_VERIFY_WITH_TIMEOUT(neuaufbau.count() == 1, 1000);
    // Leaves time for a second rebuild caused by the same write; the count must still be 1
    // afterwards.
    QTest::qWait(200);
    EXPECT_EQ(neuaufbau.count(), 1);
}

TEST_F(FremdaenderungImFenster, EigenesSpeichernBautNurEinmalNeuAuf)
{
    Zeigen();
    QSignalSpy neuaufbau(Liste()->model(), &QAbstractItemModel::modelAboutToBeReset);
    QLineEdit* nummer = Element<QLineEdit>("1000");
    nummer->setFocus();
    QTest::keyClicks(nummer, QStringLiteral("88123"));
    QComboBox* von = Element<QComboBox>("1010");
    von->setFocus();
    QTest::keyClicks(von, QStringLiteral("Adorf"));
    QComboBox* nach = Element<QComboBox>("1011");
    nach->setFocus();
    QTest::keyClicks(nach, QStringLiteral("Bedorf"));
    // Taken after the typing, so resets caused by filling in the form are not credited to the
    // save.
    const int vorher = neuaufbau.count();

    QTest::mouseClick(Element<QPushButton>("1021"), Qt::LeftButton);
    // No waiting here: the click itself must have rebuilt the list by the time it returns.
    ASSERT_TRUE(ImListe("88123"));
    const int nachDemSpeichern = neuaufbau.count();
    EXPECT_GT(nachDemSpeichern, vorher);
    // The window's own write also changes the watched folder. If that were taken for a foreign
    // change, the extra reset would show up in this time.
    QTest::qWait(400);
    EXPECT_EQ(neuaufbau.count(), nachDemSpeichern);
}

TEST(ZeileWiederfinden, GleicheZeileSonstDerselbeZugAmSelbenTag)
{
    auto zeile = [](const char* nummer, const char* an, const char* tag, const char* bemerkung) {
        Listenzeile z;
        z[SpalteVerkehrt] = nummer;
        z[SpalteAn] = an;
        z[SpalteDatum] = tag;
        z[SpalteBemerkungen] = bemerkung;
        return z;
    };
    // A heading row has only its title, in the column that holds the number for trains, and an
    // empty date.
    Listenzeile kopf;
    kopf[SpalteVerkehrt] = "Dienstag";
    const std::vector<Listenzeile> zeilen{
        kopf,
        zeile("3797", "10:00", "15.12.2026 ", "neu"),
        zeile("3797", "11:00", "15.12.2026 ", "alt"),
        zeile("3797", "11:00", "16.12.2026 ", "alt"),
    };
    // Rows 1 to 3 all carry 3797; only row 3 agrees in every column, so the full match goes before
    // the looser ones.
    EXPECT_EQ(ZeileWiederfinden(zeilen, zeile("3797", "11:00", "16.12.2026 ", "alt")), 3u);
    EXPECT_EQ(ZeileWiederfinden(zeilen, kopf), 0u);
    // Remarks changed: the same train on the same day, with the same times where there is one.
    EXPECT_EQ(ZeileWiederfinden(zeilen, zeile("3797", "11:00", "15.12.2026 ", "anders")), 2u);
    // No row of that day has 12:00, so the first row of the train on the day is taken: row 1,
    // although row 2 shares the remark.
    EXPECT_EQ(ZeileWiederfinden(zeilen, zeile("3797", "12:00", "15.12.2026 ", "alt")), 1u);
    // Number, time and remark agree with rows 2 and 3, but the day does not, and the day is never
    // given up.
    EXPECT_EQ(ZeileWiederfinden(zeilen, zeile("3797", "11:00", "17.12.2026 ", "alt")), std::nullopt);
    EXPECT_EQ(ZeileWiederfinden(zeilen, zeile("4711", "11:00", "15.12.2026 ", "alt")), std::nullopt);
    Listenzeile andererKopf;
    andererKopf[SpalteVerkehrt] = "Mittwoch";
    EXPECT_EQ(ZeileWiederfinden(zeilen, andererKopf), std::nullopt);
}

} // namespace
