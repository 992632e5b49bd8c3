#include "app/DatendateiWaechterView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include "common/Umgebung.h"
#include "widgets/Umwandlung.h"

namespace {

// A writer replaces a file by a rename after writing a temporary one; the notices of one change come together.
constexpr int Sammelzeit = 50;
// While a dialog or a menu is open the list is not rebuilt under it; it is tried again after this time.
constexpr int Wartezeit = 250;

} // namespace

DatendateiWaechterView::DatendateiWaechterView(const Umgebung& umgebung, QAbstractItemModel* liste, QObject* parent)
    : QObject(parent), m_umgebung(umgebung), m_waechter(new QFileSystemWatcher(this)), m_verzoegerung(new QTimer(this))
{
    m_verzoegerung->setSingleShot(true);
    m_verzoegerung->setInterval(Sammelzeit);
    connect(m_verzoegerung, &QTimer::timeout, this, &DatendateiWaechterView::pruefen);
    connect(m_waechter, &QFileSystemWatcher::fileChanged, this, &DatendateiWaechterView::gemeldet);
    connect(m_waechter, &QFileSystemWatcher::directoryChanged, this, &DatendateiWaechterView::gemeldet);
    connect(liste, &QAbstractItemModel::modelAboutToBeReset, this, &DatendateiWaechterView::neuAufgebaut);
    neuAufgebaut();
}

void DatendateiWaechterView::neuAufgebaut()
{
    m_stand = Datendateistand::Lesen(m_umgebung);
    beobachten();
}

void DatendateiWaechterView::beobachten()
{
    // A file replaced by a rename, or made anew, is a new file: its path is watched again. The folder tells of a
    // file that did not exist before.
    QStringList pfade{QPfad(m_umgebung.Ordner())};
    for (const std::filesystem::path& datei : Datendateien(m_umgebung))
        pfade << QPfad(datei);
    QStringList beobachtet = m_waechter->files() + m_waechter->directories();
    for (const QString& alt : beobachtet)
        if (!pfade.contains(alt))
            m_waechter->removePath(alt);
    for (const QString& pfad : pfade)
        if (!beobachtet.contains(pfad) && QFile::exists(pfad))
            m_waechter->addPath(pfad);
}

void DatendateiWaechterView::gemeldet()
{
    m_verzoegerung->start(Sammelzeit);
}

void DatendateiWaechterView::pruefen()
{
    beobachten();
    if (Datendateistand::Lesen(m_umgebung) == m_stand)
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_verzoegerung->start(Wartezeit);
        return;
    }
    // The rebuild takes the new state through the model's reset.
    emit Geaendert();
}
