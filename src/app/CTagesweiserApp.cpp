#include "app/CTagesweiserApp.h"

#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/CTagesweiserDlg.h"
#include "app/Programmsperre.h"
#include "app/QtFensterdienste.h"
#include "app/QtMeldungen.h"
#include "common/Programmversion.h"
#include "widgets/Umwandlung.h"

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
    // Arial as the window was designed with; where it is missing, Liberation Sans, its metric twin (fontconfig picks it
    // by itself, Windows does not).
    QString familie = QStringLiteral("Arial");
    if (!QFontDatabase::hasFamily(familie) && QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        familie = QStringLiteral("Liberation Sans");
    QFont schrift(familie);
    schrift.setPointSize(8);
    QApplication::setFont(schrift);
    // German dates, month names and standard buttons, whatever the desktop's language. Qt's texts come from the
    // folder "translations" beside the program where it brings its own (Windows), else from Qt's installation.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&app);
    for (const QString& ordner : {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"), ordner)) {
            QApplication::installTranslator(uebersetzung);
            break;
        }
    }
}

std::filesystem::path CTagesweiserApp::Programmordner() const
{
    // The system's own separators, as the paths in messages and in the log read on Windows.
    return StdPfad(QDir::toNativeSeparators(applicationDirPath()));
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
