#include "app/CTagesweiserApp.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/CTagesweiserDlg.h"
#include "app/Programmsperre.h"
#include "app/QtFensterdienste.h"
#include "app/QtMeldungen.h"
#include "common/Programmversion.h"

CTagesweiserApp::CTagesweiserApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tagesweiser"));
    setApplicationVersion(QString::fromLatin1(Programmversion));
    // Lets the desktop match the window with the entry of its application menu.
    setDesktopFileName(QStringLiteral("tagesweiser"));
    Einrichten(*this);
}

void CTagesweiserApp::Einrichten(QApplication& app)
{
    // Arial as the window was designed with; fontconfig puts a metric-compatible face in its place.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(8);
    QApplication::setFont(schrift);
    // German dates, month names and standard buttons, whatever the desktop's language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(uebersetzung);
}

std::filesystem::path CTagesweiserApp::Programmordner() const
{
    return std::filesystem::path(QFile::encodeName(applicationDirPath()).toStdString());
}

int CTagesweiserApp::Ausfuehren()
{
    const std::filesystem::path ordner = Programmordner();
    Programmsperre sperre(ordner);
    QtMeldungen meldungen(nullptr);
    if (!sperre.Holen(meldungen))
        return 1;
    QtFensterdienste dienste;
    CTagesweiserDlg fenster(ordner, dienste.Dienste());
    fenster.show();
    exec();
    // Every change was written when it was made; how the window was closed does not matter.
    return 0;
}
