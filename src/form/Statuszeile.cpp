/*
 * Shows a message and sounds a warning only if its text differs from the one shown before and
 * Sound is on.
 */
#include "form/Statuszeile.h"

#include "common/Einstellungen.h"
#include "form/Formularoberflaeche.h"

void Statuszeile::Zeigen(const Statusmeldung& meldung)
{
    m_oberflaeche.StatuszeileSetzen(meldung.text().utf8());
    if (meldung.warnton() && meldung.text() != m_gezeigt && m_einstellungen.Sound)
        m_oberflaeche.Warnton();
    m_gezeigt = meldung.text();
}
