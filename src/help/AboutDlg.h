#pragma once

#include <QDialog>

// The about box "Info über Tagesweiser": the program icon, name and version, and an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
