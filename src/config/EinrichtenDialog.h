#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "common/Laufwerke.h"
#include "config/Einrichtung.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class DatumsfeldView;

// "Tagesweiser einrichten": the first dialog in a program folder without a configuration. Asks for the signal-box
// name, the end of the timetable period and the folder of the second backup (or none), and says what the program
// keeps where. Every change runs the logic's checks: the reason stands below its field, and OK is enabled only
// when all answers can be taken.
class EinrichtenDialog : public QDialog, public Einrichtungsdialog {
    Q_OBJECT
public:
    // The folder chooser: gets the removable drives mounted now and the folder to start in; returns the chosen
    // folder (ISO 8859-1) or the empty text when cancelled.
    using Ordnerwahl = std::function<std::string(const std::vector<Wechsellaufwerk>&, const std::string& start)>;

    EinrichtenDialog(const Umgebung& umgebung, QWidget* parent);
    std::optional<Einrichtungswerte> Oeffnen(const Einrichtungswerte& vorschlag) override;

    // The answers as the controls show them now.
    Einrichtungswerte Werte() const;
    // Tests answer the folder chooser themselves.
    void OrdnerwahlSetzen(Ordnerwahl wahl) { m_ordnerwahl = std::move(wahl); }
    // Offers the removable drives mounted now; the folder chosen stays chosen.
    void LaufwerkeAnbieten();

private:
    void anlegen();
    void zeigen(const Einrichtungswerte& werte);
    void pruefen();
    void hoeheAnpassen();
    void ordnerWaehlen();
    // Selects the folder in the drop-down box, adding it when it is not offered yet.
    void ordnerSetzen(const std::string& ordner);

    const Umgebung& m_umgebung;
    Ordnerwahl m_ordnerwahl;
    QLineEdit* m_stellwerk = nullptr;
    DatumsfeldView* m_fahrplanende = nullptr;
    QComboBox* m_ordner = nullptr;
    QPushButton* m_waehlen = nullptr;
    QCheckBox* m_keinBackup = nullptr;
    QLabel* m_stellwerkGrund = nullptr;
    QLabel* m_fahrplanendeGrund = nullptr;
    QLabel* m_ordnerGrund = nullptr;
    QPushButton* m_ok = nullptr;
};
