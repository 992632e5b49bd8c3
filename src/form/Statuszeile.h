#pragma once

#include "form/Anzeigetext.h"
#include "form/Statusmeldung.h"

struct Einstellungen;
class Formularoberflaeche;

// The status line under the form: shows each message and sounds a warning as the message says, when the settings
// allow a sound.
class Statuszeile {
public:
    Statuszeile(Formularoberflaeche& oberflaeche, const Einstellungen& einstellungen)
        : m_oberflaeche(oberflaeche), m_einstellungen(einstellungen)
    {
    }
    void Zeigen(const Statusmeldung& meldung);

private:
    Formularoberflaeche& m_oberflaeche;
    const Einstellungen& m_einstellungen;
    // What the line shows now: the same warning again does not sound again.
    Anzeigetext m_gezeigt;
};
