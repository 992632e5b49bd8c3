#pragma once

#include <filesystem>

#include <QApplication>

// The application: finds the program folder (the folder of the executable), holds the folder's lock file and runs
// the main window until it is closed.
class CTagesweiserApp : public QApplication {
    Q_OBJECT
public:
    CTagesweiserApp(int& argc, char** argv);

    // The font the window is laid out for (Arial, 8 point) and German dates and standard buttons.
    static void Einrichten(QApplication& app);

    // Runs the main window; 1 when another program already works in the folder.
    int Ausfuehren();

    std::filesystem::path Programmordner() const;
};
