#pragma once

#include "common/Meldungen.h"

class QWidget;

// The program's message boxes as Qt shows them: no icon, the given caption, one OK button or Yes and No.
class QtMeldungen : public Meldungen {
public:
    // Boxes are owned by this window unless a failure asks for a box without owner.
    explicit QtMeldungen(QWidget* besitzer) : m_besitzer(besitzer) {}
    void Nachricht(const std::string& text, const std::string& titel, bool ohneBesitzer = false) override;
    // "Nein" is the default button, so an Enter pressed by mistake changes nothing.
    bool Frage(const std::string& text, const std::string& titel) override;
    // Error icon, OK and "Abbrechen"; "Abbrechen" is the default button.
    bool Bestaetigen(const std::string& text, const std::string& titel) override;
    // No icon, OK (the default) and "Abbrechen".
    bool HinweisMitAbbrechen(const std::string& text, const std::string& titel) override;
    // No icon, one button per answer; the last is the default and Escape's.
    std::size_t Auswahl(const std::string& text, const std::string& titel,
                        const std::vector<std::string>& knoepfe) override;

private:
    QWidget* m_besitzer;
};
