#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "config/Zugnummernfarben.h"

class QCheckBox;
class QComboBox;
class QLabel;
class Umgebung;

// "Zugnummernhintergründe": the colours of Kopfmacher and via train numbers, the four via stations and the rules
// which marking wins. Works on the settings directly: colour buttons, the check boxes 1119 to 1122 and via box 1112
// take effect at once (and are announced by Geaendert, so the window shows them); everything else with OK.
// "Abbrechen", Escape and the close box put back every setting as it was at the opening. The caller writes the
// configuration after OK.
class CHintergrundfarbe : public QDialog {
    Q_OBJECT
public:
    // wahl: the colour chooser; the system's when none is given.
    CHintergrundfarbe(Umgebung& umgebung, QWidget* parent, Farbwahl* wahl = nullptr);
    ~CHintergrundfarbe() override;

    // Fills the via boxes from "VIA.dat", shows the settings and runs the dialog; true after OK.
    bool Oeffnen();

    // Also the end by Escape and the close box.
    void reject() override;

signals:
    // A setting changed while the dialog is open, or was put back by its cancelling.
    void Geaendert();

private:
    void anlegen();
    Farbsteuerung lesen() const;
    void zeigen();
    void uebernehmen();
    void farbknopf(int knopf);
    void beschriftungenFaerben();

    Umgebung& m_umgebung;
    std::unique_ptr<Farbwahl> m_eigeneWahl;
    Farbwahl& m_wahl;
    bool m_zeigt = false;
    Farbstand m_stand{};
    std::array<QComboBox*, 4> m_via{};
    std::array<QCheckBox*, 6> m_regeln{};
};
