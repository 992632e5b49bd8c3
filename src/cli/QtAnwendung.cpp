#include "cli/QtAnwendung.h"

#include <iostream>

#include <QFile>
#include <QGuiApplication>

namespace {

void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::cerr << text.toLocal8Bit().constData() << '\n';
}

} // namespace

std::unique_ptr<QGuiApplication> QtAnwendungStarten()
{
    qInstallMessageHandler(qtMeldung);
    // No window is ever shown. On Linux the offscreen platform needs no display and takes the fonts from fontconfig.
    // On Windows only the system's own platform knows the installed fonts (offscreen has none there), and with its
    // FreeType engine: the GDI engine gives every style of a family one name, so a PDF would carry the first style
    // drawn (bold) for all text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
#ifdef _WIN32
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    }
    static int argc = 1;
    static char name[] = "tagesweiser-cli";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return nullptr;
    return std::make_unique<QGuiApplication>(argc, argv);
}

QString Dateiname(const std::string& text)
{
#ifdef _WIN32
    return QString::fromStdString(text);
#else
    return QFile::decodeName(text.c_str());
#endif
}
