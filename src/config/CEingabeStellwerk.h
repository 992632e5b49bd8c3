#pragma once

#include <QDialog>

#include "config/Einstellungsdialoge.h"

class QLineEdit;

// "Stellwerk angeben": the signal-box name in one edit, "OK" (default) and "Abbrechen".
class CEingabeStellwerk : public QDialog, public Textdialog {
    Q_OBJECT
public:
    explicit CEingabeStellwerk(QWidget* parent);
    bool Oeffnen(std::string& text) override;

private:
    QLineEdit* m_name = nullptr;
};
