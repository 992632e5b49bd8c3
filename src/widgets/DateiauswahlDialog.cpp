#include "widgets/DateiauswahlDialog.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include "widgets/Umwandlung.h"

namespace {

// The columns of the file dialog's detail view.
constexpr int nameSpalte = 0;
constexpr int groessenSpalte = 1;
constexpr int artSpalte = 2;
constexpr int datumSpalte = 3;

// The file list of the open-file dialog: the date column sorts backups by the moment their name tells (else their
// last change), the size column by size, the others by name; folders stay before the files in either order.
class SicherungenSortiert : public QSortFilterProxyModel {
public:
    SicherungenSortiert(QObject* eltern, NeuereDatei neuer) : QSortFilterProxyModel(eltern), m_neuer(std::move(neuer))
    {
    }

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override
    {
        const auto* dateien = static_cast<const QFileSystemModel*>(sourceModel());
        const bool ordnerLinks = dateien->isDir(links);
        if (ordnerLinks != dateien->isDir(rechts))
            return (sortOrder() == Qt::AscendingOrder) == ordnerLinks;
        // The model's file name is the text of the index's column: the name is that of the first.
        const QString nameLinks = dateien->fileName(links.siblingAtColumn(nameSpalte));
        const QString nameRechts = dateien->fileName(rechts.siblingAtColumn(nameSpalte));
        if (links.column() == datumSpalte)
            return m_neuer(Latin1Text(nameRechts), OleDatumZeit(dateien->lastModified(rechts)), Latin1Text(nameLinks),
                           OleDatumZeit(dateien->lastModified(links)));
        if (links.column() == groessenSpalte && dateien->size(links) != dateien->size(rechts))
            return dateien->size(links) < dateien->size(rechts);
        return QString::compare(nameLinks, nameRechts, Qt::CaseInsensitive) < 0;
    }

private:
    NeuereDatei m_neuer;
};

// Fits every column to its contents (the name column to the longest name shown) and widens the dialog, as far as
// the screen allows, until they all fit beside the side bar: the names of the backups differ only at their end.
void einpassen(QFileDialog& dialog, QTreeView& liste)
{
    const QHeaderView* kopf = liste.header();
    int noetig = 0;
    for (int i = 0; i < kopf->count(); ++i) {
        if (kopf->isSectionHidden(i))
            continue;
        liste.resizeColumnToContents(i);
        noetig += kopf->sectionSize(i);
    }
    const int fehlt = noetig - liste.viewport()->width();
    if (fehlt <= 0)
        return;
    const QRect bildschirm = dialog.screen()->availableGeometry();
    const int rahmen = dialog.frameGeometry().width() - dialog.width();
    const int breite = std::min(dialog.width() + fehlt, bildschirm.width() - rahmen);
    if (breite <= dialog.width())
        return;
    // The side bar keeps its width; the list gets all that is added.
    auto* teiler = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    const int seitenleiste = teiler && teiler->count() == 2 ? teiler->sizes().constFirst() : -1;
    const int mitte = dialog.frameGeometry().center().x();
    dialog.resize(breite, dialog.height());
    if (seitenleiste >= 0) {
        const QList<int> teile = teiler->sizes();
        teiler->setSizes({seitenleiste, teile.constFirst() + teile.constLast() - seitenleiste});
    }
    // Centred where it was, within the screen.
    const int aussen = dialog.frameGeometry().width();
    const int links =
        std::clamp(mitte - aussen / 2, bildschirm.left(), std::max(bildschirm.left(), bildschirm.right() + 1 - aussen));
    dialog.move(links, dialog.y());
}

// Widens the side bar to its longest entry, so that a stick's label shows whole ("TW-STICK (E:)"), up to half the
// dialog; the folder list gets the rest.
void seitenleisteEinpassen(QFileDialog& dialog)
{
    auto* leiste = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* teiler = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (leiste == nullptr || teiler == nullptr || teiler->count() != 2)
        return;
    const QList<int> teile = teiler->sizes();
    const int gesamt = teile.constFirst() + teile.constLast();
    const int noetig = leiste->sizeHintForColumn(0) + 2 * leiste->frameWidth() + leiste->spacing() * 2;
    const int breite = std::min(noetig, gesamt / 2);
    if (breite > teile.constFirst())
        teiler->setSizes({breite, gesamt - breite});
}

// The folder and the names of the drives are read in the background: the side bar and the list are fitted once the
// dialog is shown and again after every change of what they show.
void laufendEinpassen(QFileDialog& dialog)
{
    auto* nachLaden = new QTimer(&dialog);
    nachLaden->setSingleShot(true);
    nachLaden->setInterval(0);
    QObject::connect(nachLaden, &QTimer::timeout, &dialog, [&dialog] {
        seitenleisteEinpassen(dialog);
        if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
            einpassen(dialog, *liste);
    });
    auto starten = [nachLaden] { nachLaden->start(); };
    for (const QString& name : {QStringLiteral("sidebar"), QStringLiteral("treeView")}) {
        const auto* ansicht = dialog.findChild<QAbstractItemView*>(name);
        if (ansicht == nullptr)
            continue;
        const QAbstractItemModel* modell = ansicht->model();
        QObject::connect(modell, &QAbstractItemModel::rowsInserted, nachLaden, starten);
        QObject::connect(modell, &QAbstractItemModel::layoutChanged, nachLaden, starten);
        QObject::connect(modell, &QAbstractItemModel::modelReset, nachLaden, starten);
        QObject::connect(modell, &QAbstractItemModel::dataChanged, nachLaden, starten);
    }
    nachLaden->start();
}

} // namespace

std::string DateiauswahlDialog::OrdnerWaehlen()
{
    const std::vector<Wechsellaufwerk> laufwerke = m_laufwerke.Eingesteckte();
    return WechsellaufwerksordnerWaehlen(m_besitzer, laufwerke,
                                         laufwerke.empty() ? std::string() : laufwerke.front().ordner);
}

std::optional<std::filesystem::path> DateiauswahlDialog::DateiWaehlen(const std::filesystem::path& startordner,
                                                                      const std::string& filtername,
                                                                      const std::string& muster)
{
    QFileDialog dialog(m_besitzer);
    dialog.setObjectName(QStringLiteral("Dateiauswahl"));
    // Qt's own dialog on every system, so the list can be sized and sorted as below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(QPfad(startordner));
    dialog.setNameFilter(QText(filtername) + QStringLiteral(" (") + QText(muster) + QStringLiteral(")"));

    auto* sortiert = new SicherungenSortiert(&dialog, m_neuer);
    dialog.setProxyModel(sortiert);
    if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        liste->setTextElideMode(Qt::ElideRight);
        liste->header()->setSectionHidden(artSpalte, true);
        liste->header()->setSortIndicator(datumSpalte, Qt::DescendingOrder); // newest first
    }
    laufendEinpassen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return StdPfad(dialog.selectedFiles().constFirst());
}

std::string WechsellaufwerksordnerWaehlen(QWidget* besitzer, const std::vector<Wechsellaufwerk>& laufwerke,
                                          const std::string& start)
{
    QFileDialog dialog(besitzer, QString::fromUtf8("Ordner für das zweite Backup wählen"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(start.empty() ? QDir::homePath() : QText(start));
    QList<QUrl> seiten;
    for (const Wechsellaufwerk& l : laufwerke)
        seiten << QUrl::fromLocalFile(QText(l.ordner));
    seiten << QUrl::fromLocalFile(QDir::homePath()) << QUrl::fromLocalFile(QDir::rootPath());
    dialog.setSidebarUrls(seiten);
    laufendEinpassen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    // A folder whose name the settings cannot hold becomes a name with "?", which no drive has: it is refused. The
    // system's separators, as the settings have always held the folder ("E:\\..." on Windows).
    return Latin1Text(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}
