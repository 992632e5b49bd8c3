/*
 * Follows the archive of day sheets from the start of the window to the finished PDF files in both
 * folders. Building the list only starts the archive check; the sheets are made while the event
 * loop runs, which is why the tests call Abwarten before they look at the results. The progress
 * dialog exists only during that time, so its state is noted on the way and checked afterwards.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>

#include <gtest/gtest.h>

#include "app/CTagesweiserDlg.h"
#include "backup/SicherungHilfen.h"
#include "backup/Tagesblattarchiv.h"
#include "qt/Testdienste.h"
#include "store/DatenbankHilfen.h"

using namespace sicherungstest;

namespace {

// The window on "Adorf Af" with a second backup folder, whose archive began on 10.12.2026: on 15.12.2026 the sheets
// of 10. to 13.12. are due.
class TagesblaetterImFenster : public ::testing::Test {
protected:
    TagesblaetterImFenster()
    {
        laufwerke.wechsel.push_back(PfadText(zweiter.Ordner()) + "/");
        t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=01.01.2100\r\n"
                                       "Backupverzeichniss=" +
                                           PfadText(zweiter.Ordner()) + "/\r\n");
        // The entry covers the whole of December, so it reaches across each of the days whose
        // sheets the tests expect.
        t.Schreiben("Adorf AfTagesweiser.dat",
                    datenbanktest::Datei({datenbanktest::R("4711", "01.12.2026", "31.12.2026", "jeden Tag")}));
        t.Schreiben("Adorf AfTagesblattarchiv.dat", "10.12.2026\r\n");
        dienste.dateiauswahl = &auswahl;
        dienste.laufwerke = &laufwerke;
    }

    // Runs the event loop until the archive check has ended; notes the progress dialog while it shows.
    void Abwarten()
    {
        QElapsedTimer uhr;
        uhr.start();
        // The limit of 30 seconds ends the wait if the check never finishes; the expectations
        // after it then report the failure.
        while (m_fenster->Tagesblaetter().Beschaeftigt() && uhr.elapsed() < 30000) {
            QCoreApplication::processEvents();
            if (auto* d = m_fenster->findChild<QProgressDialog*>(QStringLiteral("Tagesblattfortschritt")))
                fortschritt = {d->maximum(), d->isVisible(), d->windowModality() == Qt::WindowModal};
        }
    }
    std::vector<std::string> Blaetter(const TestOrdner& ordner) const
    {
        // A folder that has not been created yet counts as an archive without sheets.
        const auto archiv = TagesblattOrdner(ordner.Ordner());
        return std::filesystem::exists(archiv) ? Dateien(archiv) : std::vector<std::string>{};
    }

    // The start values mean that no dialog was seen.
    struct Fortschritt {
        int anzahl = 0;
        bool sichtbar = false;
        bool modal = false;
    } fortschritt;
    TestOrdner t;
    TestOrdner zweiter;
    FakeLaufwerke laufwerke;
    FakeDateiauswahl auswahl;
    FakeFahrplanperiode fahrplanperiode;
    Testdienste dienste{t, fahrplanperiode};
    std::unique_ptr<CTagesweiserDlg> m_fenster;
};

TEST_F(TagesblaetterImFenster, TheRebuildDoesNotWaitAndTheDueSheetsFollowWithTheirProgress)
{
    m_fenster = std::make_unique<CTagesweiserDlg>(t.Ordner(), dienste.Dienste());
    // The start's rebuild is done and its backups are made; the sheets come after it.
    EXPECT_FALSE(m_fenster->Zeilen().empty());
    // The event loop has not run since the constructor, so the check is pending and no sheet can
    // exist yet.
    EXPECT_TRUE(m_fenster->Tagesblaetter().Beschaeftigt());
    EXPECT_EQ(Blaetter(t), std::vector<std::string>{});

    Abwarten();
    const std::vector<std::string> tage = {"Adorf Af 2026-12-10.pdf", "Adorf Af 2026-12-11.pdf",
                                           "Adorf Af 2026-12-12.pdf", "Adorf Af 2026-12-13.pdf"};
    EXPECT_EQ(Blaetter(t), tage);
    EXPECT_EQ(Blaetter(zweiter), tage);
    // The dialog's maximum is the number of sheets due, here the four days from 10. to 13.12.
    EXPECT_EQ(fortschritt.anzahl, 4);
    EXPECT_TRUE(fortschritt.sichtbar);
    EXPECT_TRUE(fortschritt.modal);
    // The dialog must be deleted, not merely hidden, or the search by name would still find it.
    EXPECT_EQ(m_fenster->findChild<QProgressDialog*>(QStringLiteral("Tagesblattfortschritt")), nullptr);
    EXPECT_TRUE(m_fenster->findChild<QLabel*>(QStringLiteral("1062"))->isHidden());
    EXPECT_TRUE(t.meldungen.nachrichten.empty());

    // Next day: one sheet, without a dialog.
    t.uhr.Stellen(COleDateTime::Parse("16.12.2026 09:00"));
    // Without this reset the 4 of the first run would remain and hide that no dialog appeared.
    fortschritt = {};
    // Rebuilding the list starts the archive check again, now with the new date.
    m_fenster->TageslisteAufbauen();
    Abwarten();
    // The last sheet due lies two days back: on 15.12. that was 13.12., on 16.12. it is 14.12. One
    // sheet joins the four.
    EXPECT_EQ(Blaetter(t).size(), 5u);
    EXPECT_EQ(fortschritt.anzahl, 0);
}

TEST_F(TagesblaetterImFenster, AFailedSheetShowsTheWarningLine)
{
    // A plain file occupies the name of the archive folder, so the folder cannot be created and
    // writing the sheets fails.
    t.Schreiben(L1("Tagesblätter"), "");
    m_fenster = std::make_unique<CTagesweiserDlg>(t.Ordner(), dienste.Dienste());
    Abwarten();
    auto* warnzeile = m_fenster->findChild<QLabel*>(QStringLiteral("1062"));
    EXPECT_FALSE(warnzeile->isHidden());
    // The warning names 10.12., the first of the days due.
    EXPECT_TRUE(warnzeile->text().contains(QString::fromUtf8("Das Tagesblatt vom 10.12.2026")))
        << warnzeile->text().toStdString();
    EXPECT_TRUE(m_fenster->findChild<QLabel*>(QStringLiteral("1061"))->isHidden());
}

} // namespace
