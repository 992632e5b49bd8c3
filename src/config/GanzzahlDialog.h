#pragma once

#include <optional>

#include <QDialog>
#include <QStringList>

#include "config/Einstellungsdialoge.h"

class Meldungen;
class ZahlenfeldView;

// A modal dialog with fixed texts, one integer edit with its up-down control, "OK" (default) and "Abbrechen". OK
// with a text that is no integer, or a number outside the range it takes, says so and keeps the dialog open. The
// dialog is wide enough for its whole caption. The settings dialogs of retention and font size are made of it.
class GanzzahlDialog : public QDialog, public Zahlendialog {
    Q_OBJECT
public:
    struct Aufbau {
        const char* id;
        QString titel;
        QStringList texte; // above the edit
        QString einheit;   // after the edit, may be empty
        QString feldname;  // the edit's accessible name
        const char* feldId;
        const char* drehId;
        Drehbereich bereich;
        std::optional<Drehbereich> gueltig; // the numbers OK takes; none: any integer
    };
    GanzzahlDialog(const Aufbau& aufbau, Meldungen& meldungen, QWidget* parent);

    bool Oeffnen(int& wert) override;
    ZahlenfeldView* Zahlenfeld() const { return m_zahl; }

private:
    void okGeklickt();

    std::optional<Drehbereich> m_gueltig;
    Meldungen& m_meldungen;
    ZahlenfeldView* m_zahl = nullptr;
    int m_wert = 0;
};
