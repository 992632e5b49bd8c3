#include "cli/QtAnwendung.h"

#include <iostream>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tagesweiser-cli";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return nullptr;
    return std::make_unique<QGuiApplication>(argc, argv);
}
