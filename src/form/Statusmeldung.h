#pragma once

#include <string>
#include <utility>

#include "form/Anzeigetext.h"

// A message for the status line under the form, with whether it sounds: a warning sounds once (until another text
// or a success is shown), a success and the empty line never, and after them the next warning sounds again.
class Statusmeldung {
public:
    static Statusmeldung Erfolg(Anzeigetext text) { return Statusmeldung(std::move(text), false); }
    // An empty line is no warning.
    static Statusmeldung Warnung(Anzeigetext text)
    {
        const bool warnton = !text.leer();
        return Statusmeldung(std::move(text), warnton);
    }
    static Statusmeldung Leer() { return Erfolg(Anzeigetext()); }
    // A literal of the source, UTF-8.
    static Statusmeldung Erfolg(const char* utf8) { return Erfolg(Anzeigetext::Utf8(utf8)); }
    static Statusmeldung Warnung(const char* utf8) { return Warnung(Anzeigetext::Utf8(utf8)); }

    const Anzeigetext& text() const { return m_text; }
    bool warnton() const { return m_warnton; }

private:
    Statusmeldung(Anzeigetext text, bool warnton) : m_text(std::move(text)), m_warnton(warnton) {}
    Anzeigetext m_text;
    bool m_warnton;
};
