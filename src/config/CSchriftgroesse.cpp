/*
 * Supplies the number dialog for the font size with its texts, control ids and limits.
 */
#include "config/CSchriftgroesse.h"

namespace {

GanzzahlDialog::Aufbau aufbau()
{
    GanzzahlDialog::Aufbau a;
    a.id = "140";
    a.titel = QStringLiteral("Schriftgröße in %");
    a.einheit = QStringLiteral("%");
    a.feldname = QStringLiteral("Schriftgröße in %");
    a.feldId = "1032";
    a.drehId = "1075";
    a.bereich = SchriftgroesseBereich;
    // The same constant as bereich, so the two limits cannot drift apart.
    a.gueltig = SchriftgroesseBereich;
    return a;
}

} // namespace

CSchriftgroesse::CSchriftgroesse(Meldungen& meldungen, QWidget* parent) : GanzzahlDialog(aufbau(), meldungen, parent) {}
