#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "form/Anzeigetext.h"
#include "form/Formularfelder.h"
#include "masterlists/Stammlisten.h"
#include "store/Einlegung.h"
#include "store/Zeichenpruefung.h"

class Formularoberflaeche;

// The form's record and its exchange with the controls: read takes what they hold, show puts the record back. A
// text the record cannot hold (outside ISO 8859-1) and a date typed unfinished are kept as the controls held them,
// so that showing again does not replace them and save can refuse them. Reading and showing count as the form's own
// work on its controls (the shared event lock).
class Formularzustand {
public:
    // The first text field that cannot be stored, by row of Formularfelder, and why.
    struct Befund {
        std::size_t feld;
        Zeichenbefund zeichen;
    };

    Formularzustand(Formularoberflaeche& oberflaeche, const Auswahllisten& auswahl, int& sperre);

    void Lesen();
    void Zeigen();

    // The first text field whose text cannot be stored; only Zugnummer when nurZugnummer.
    std::optional<Befund> NichtSpeicherbaresFeld(bool nurZugnummer) const;
    // 'Feld "<name>": <reason>' and the line that tells what was not done.
    static std::string FeldZeichenMeldung(const Befund& befund, const char* folge);
    // A date picker's text while it shows no date it holds (see Formularwerte); empty otherwise.
    const Anzeigetext& AmOffen() const { return m_amOffen; }
    const Anzeigetext& BisOffen() const { return m_bisOffen; }

    Einlegung satz;

private:
    struct Rohtext {
        bool gesetzt = false;
        std::string latin1;  // what the field got
        Anzeigetext gezeigt; // what the control held
    };

    Formularoberflaeche& m_oberflaeche;
    const Auswahllisten& m_auswahl;
    int& m_sperre;
    std::array<Rohtext, Formularfeldzahl> m_rohtexte; // by row of Formularfelder; texts only
    Anzeigetext m_amOffen;
    Anzeigetext m_bisOffen;
};
