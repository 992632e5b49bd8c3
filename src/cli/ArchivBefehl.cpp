#include "cli/ArchivBefehl.h"

#include <iostream>
#include <memory>

#include <QGuiApplication>

#include "backup/Dateiauswahl.h"
#include "backup/Tagesblattarchiv.h"
#include "backup/Zweitsicherung.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "print/PdfArchivdrucker.h"

namespace {

// Qt's notes about its surroundings stay out of the command's output; its errors do not.
void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::cerr << text.toLocal8Bit().constData() << '\n';
}

int archivieren(Umgebung& umgebung, const Befehlszeile&)
{
    // Fonts and the PDF writer need a Qt application; without a display it runs on the offscreen platform.
    qInstallMessageHandler(qtMeldung);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tagesweiser-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> anwendung;
    if (!QCoreApplication::instance())
        anwendung = std::make_unique<QGuiApplication>(argc, argv);

    KeineDateiauswahl keineAuswahl;
    Zweitsicherung zweites(umgebung, keineAuswahl);
    PdfArchivdruckerwahl drucker;
    Tagesblattarchiv archiv(umgebung, drucker, zweites);
    const bool fehlerfrei = archiv.Pruefen();
    for (const std::filesystem::path& pfad : archiv.Geschrieben())
        std::cout << pfad.u8string() << '\n';
    if (!fehlerfrei)
        std::cerr << "tagesweiser-cli: " << Utf8AusLatin1(zweites.Anzeige().text) << '\n';
    std::cout.flush();
    return fehlerfrei && std::cout ? 0 : 1;
}

} // namespace

Befehl ArchivBefehl()
{
    return Befehl{Befehlsform{"archive", {}, {}, 0}, archivieren};
}
