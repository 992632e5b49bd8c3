#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Message boxes as the logic asks for them; the window shows real ones, tests answer with a fake.
// Texts are ISO 8859-1.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    // A box with one OK button and no icon. ohneBesitzer: not owned by the main window (failures of data files).
    virtual void Nachricht(const std::string& text, const std::string& titel, bool ohneBesitzer = false) = 0;
    // A yes/no question; true for "Ja".
    virtual bool Frage(const std::string& text, const std::string& titel) = 0;
    // A warning that asks before something is overwritten: error icon, OK and Cancel; true for OK.
    virtual bool Bestaetigen(const std::string& text, const std::string& titel) { return Frage(text, titel); }
    // A notice the user may still back out of: no icon, OK and Abbrechen; true for OK.
    virtual bool HinweisMitAbbrechen(const std::string& text, const std::string& titel)
    {
        Nachricht(text, titel);
        return true;
    }
    // A question with buttons of its own, in this order; the number of the one pressed. The last is the way back
    // ("Abbrechen"): it is the default button, and Escape and the close box give it. Where nobody can answer (the
    // companion), the way back is taken.
    virtual std::size_t Auswahl(const std::string& text, const std::string& titel,
                                const std::vector<std::string>& knoepfe)
    {
        static_cast<void>(text);
        static_cast<void>(titel);
        return knoepfe.empty() ? 0 : knoepfe.size() - 1;
    }
};

// The caption of the program's own message boxes: the executable's name without extension.
inline const char* const Programmname = "Tagesweiser";
