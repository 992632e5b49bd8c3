#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

// Widget tests need a QApplication; they run on the offscreen platform unless another one is asked for.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Arial")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
