#include <QApplication>

#include <gtest/gtest.h>

#include "app/CTagesweiserApp.h"

// Widget tests need a QApplication set up as the program's; they run on the offscreen platform unless another one
// is asked for.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CTagesweiserApp::Einrichten(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
