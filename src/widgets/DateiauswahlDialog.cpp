#include "widgets/DateiauswahlDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUrl>

#include "widgets/Umwandlung.h"

std::string DateiauswahlDialog::OrdnerWaehlen()
{
    const QString ordner = QFileDialog::getExistingDirectory(m_besitzer, QString());
    // A folder whose name the settings cannot hold becomes a name with "?", which no drive has: it is refused.
    return Latin1Text(ordner);
}

std::optional<std::filesystem::path> DateiauswahlDialog::DateiWaehlen(const std::filesystem::path& startordner,
                                                                      const std::string& filtername,
                                                                      const std::string& muster)
{
    QFileDialog dialog(m_besitzer);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(QFile::decodeName(startordner.c_str()));
    dialog.setNameFilter(QText(filtername) + QStringLiteral(" (") + QText(muster) + QStringLiteral(")"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}

std::string WechsellaufwerksordnerWaehlen(QWidget* besitzer, const QString& titel,
                                          const std::vector<Wechsellaufwerk>& laufwerke, const std::string& start)
{
    QFileDialog dialog(besitzer, titel);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(start.empty() ? QDir::homePath() : QText(start));
    QList<QUrl> seiten;
    for (const Wechsellaufwerk& l : laufwerke)
        seiten << QUrl::fromLocalFile(QText(l.ordner));
    seiten << QUrl::fromLocalFile(QDir::homePath()) << QUrl::fromLocalFile(QDir::rootPath());
    dialog.setSidebarUrls(seiten);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    // A folder whose name the settings cannot hold becomes a name with "?", which no drive has: it is refused.
    return Latin1Text(dialog.selectedFiles().constFirst());
}
