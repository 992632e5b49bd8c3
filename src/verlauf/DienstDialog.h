#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class Umgebung;

// "Dienst übernehmen…": the dispatcher taking over enters name and Namenszeichen; OK records the handover. Input the
// record refuses is told in the window, which stays open for the correction.
class DienstDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog, modally; after a handover the changes since the shift began are offered once. True when the
    // handover was recorded.
    static bool Zeigen(QWidget* eltern, Umgebung& umgebung);

    DienstDialog(QWidget* eltern, Umgebung& umgebung);

    // OK: the handover recorded and the dialog closed, or the refusal shown.
    void accept() override;

private:
    void ablehnen(const QString& grund);

    Umgebung& m_umgebung;
    QLineEdit* m_name;
    QLineEdit* m_zeichen;
    QLabel* m_ablehnung;
};
