#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "backup/Sicherungsnamen.h"
#include "common/Latin1.h"
#include "support/TestUmgebung.h"
#include "widgets/DateiauswahlDialog.h"
#include "widgets/Umwandlung.h"

namespace {

// The restore's file dialog over a folder of backups whose names differ only at their end, opened by `bedienen` as
// soon as its list holds every backup and has been fitted.
class Wiederherstellungsauswahl : public ::testing::Test {
protected:
    Wiederherstellungsauswahl()
    {
        // The dialog keeps its state in the user's Qt settings: here in a folder of the test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_qtEinstellungen.path());
        // Written oldest first, but each changed last the later the older it is (as a set copied back from the
        // stick in any order): the dates in the names decide.
        const auto jetzt = std::filesystem::file_time_type::clock::now();
        for (size_t i = 0; i < neuesteZuerst.size(); ++i) {
            t.Schreiben(neuesteZuerst[i], "4711#01.12.2026#31.12.2026\r\n");
            std::filesystem::last_write_time(t.umgebung.Pfad(neuesteZuerst[i]), jetzt - std::chrono::hours(10 - i));
        }
        t.Schreiben("Adorf AfTagesweiser.dat", "4711#01.12.2026#31.12.2026\r\n");
    }

    std::optional<std::filesystem::path> Waehlen(const std::function<void(QFileDialog&, QTreeView&)>& bedienen)
    {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* liste = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(liste, nullptr);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return liste->model()->rowCount(liste->rootIndex()) == static_cast<int>(neuesteZuerst.size()) &&
                           liste->columnWidth(0) >= static_cast<QAbstractItemView*>(liste)->sizeHintForColumn(0);
                },
                5000));
            QTest::qWait(20);
            bedienen(*dialog, *liste);
            if (dialog->isVisible())
                dialog->reject();
        });
        const KeineWechsellaufwerke laufwerke;
        DateiauswahlDialog auswahl(nullptr, laufwerke, NeuereSicherung);
        return auswahl.DateiWaehlen(t.Ordner(), "Backups", "*.bak");
    }

    const std::vector<std::string> neuesteZuerst{
        L1("Backup_Adorf Af_vor Zurücklesen_2026-12-15_09-14-05.bak"),
        "Backup_Adorf Af_t1Montag15.12.2026.bak",
        "Backup_Adorf Af_t7Sonntag14.12.2026.bak",
        "Backup_Adorf Af_t6Samstag13.12.2026.bak",
        "Backup_Adorf Af_t5Freitag12.12.2026.bak",
        "Backup_Adorf Af_m11November01.12.2026.bak",
        "Backup_Adorf Af_m10Oktober01.11.2026.bak",
    };
    QTemporaryDir m_qtEinstellungen;
    TestOrdner t;
};

TEST_F(Wiederherstellungsauswahl, EveryNameShowsWholeNewestFirst)
{
    const auto gewaehlt = Waehlen([&](QFileDialog& dialog, QTreeView& liste) {
        const QAbstractItemModel* modell = liste.model();
        std::vector<std::string> gezeigt;
        for (int zeile = 0; zeile < modell->rowCount(liste.rootIndex()); ++zeile)
            gezeigt.push_back(Latin1Text(modell->index(zeile, 0, liste.rootIndex()).data().toString()));
        EXPECT_EQ(gezeigt, neuesteZuerst);

        // The name column is as wide as its longest name and lies whole in the list, no scrolling needed.
        const QFontMetrics schrift(liste.font());
        for (const std::string& name : neuesteZuerst)
            EXPECT_GT(liste.columnWidth(0), schrift.horizontalAdvance(QText(name)) + liste.iconSize().width()) << name;
        EXPECT_LE(liste.columnViewportPosition(0) + liste.columnWidth(0), liste.viewport()->width());
        EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());

        // Chosen with the keyboard: the top row is the newest.
        liste.setFocus();
        QTest::keyClick(&liste, Qt::Key_End);
        QTest::keyClick(&liste, Qt::Key_Home);
        QTest::keyClick(&liste, Qt::Key_Return);
    });
    ASSERT_TRUE(gewaehlt.has_value());
    EXPECT_EQ(*gewaehlt, t.umgebung.Pfad(neuesteZuerst.front()));
}

// The sticks plugged in now, as the drive query names them.
class Sticks : public Laufwerke {
public:
    explicit Sticks(std::vector<Wechsellaufwerk> sticks) : m_sticks(std::move(sticks)) {}
    bool IstWechsellaufwerk(const std::string&) const override { return true; }
    bool GleichesLaufwerk(const std::string& a, const std::string& b) const override { return a == b; }
    std::vector<Wechsellaufwerk> Eingesteckte() const override { return m_sticks; }

private:
    std::vector<Wechsellaufwerk> m_sticks;
};

// The chooser of "Backupordner festlegen" offers the plugged-in sticks first and starts on the first; the folder
// chosen comes with the system's separators, a cancelled chooser gives the empty text.
TEST(Backupordnerauswahl, OffersThePluggedInSticksFirst)
{
    QTemporaryDir qtEinstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtEinstellungen.path());
    QTemporaryDir erster(QDir::tempPath() + QStringLiteral("/Stick mit einem recht langen Namen-XXXXXX"));
    QTemporaryDir zweiter;
    ASSERT_TRUE(QDir(erster.path()).mkdir(QStringLiteral("Tagesweiser-Backup")));
    const Sticks sticks({{Latin1Text(QDir::toNativeSeparators(erster.path())), "BACKUP"},
                         {Latin1Text(QDir::toNativeSeparators(zweiter.path())), "3A1F-09C2"}});
    const QString ziel = erster.path() + QStringLiteral("/Tagesweiser-Backup");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Ordner für das zweite Backup wählen"));
        const QList<QUrl> seiten = dialog->sidebarUrls();
        ASSERT_GE(seiten.size(), 2);
        EXPECT_EQ(seiten[0].toLocalFile(), erster.path());
        EXPECT_EQ(seiten[1].toLocalFile(), zweiter.path());
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(erster.path()).absolutePath());
        // The side bar shows its entries whole.
        auto* leiste = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(leiste, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return leiste->viewport()->width() >= leiste->sizeHintForColumn(0); }, 2000));
        dialog->selectFile(ziel);
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
    EXPECT_EQ(DateiauswahlDialog(nullptr, sticks, NeuereSicherung).OrdnerWaehlen(),
              Latin1Text(QDir::toNativeSeparators(ziel)));

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_EQ(DateiauswahlDialog(nullptr, sticks, NeuereSicherung).OrdnerWaehlen(), "");
}

} // namespace
