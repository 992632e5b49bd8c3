/*
 * Fills in the texts, control numbers and range of a whole-number dialog and hands them to
 * GanzzahlDialog, which does all the rest; nothing is added to its behaviour here.
 */
#include "config/AufbewahrungsdauerDialog.h"

namespace {

GanzzahlDialog::Aufbau aufbau()
{
    GanzzahlDialog::Aufbau a;
    a.id = "135";
    a.titel = QStringLiteral("Aufbewahrungsdauer");
    a.texte = {QStringLiteral("Hier wird die Anzahl der Tage eingestellt, die die Eintragungen"),
               QStringLiteral("über den letzten Gültigkeitstag hinaus gespeichert bleiben."),
               QStringLiteral("Nach Ablauf dieser Tage wird die Eintragung unwiderruflich gelöscht!")};
    a.feldname = QStringLiteral("Aufbewahrungsdauer in Tagen");
    a.feldId = "1032";
    a.drehId = "1049";
    // The limits come from this shared constant, so they are changed there and not in the dialog.
    a.bereich = AufbewahrungBereich;
    return a;
}

} // namespace

AufbewahrungsdauerDialog::AufbewahrungsdauerDialog(Meldungen& meldungen, QWidget* parent)
    : GanzzahlDialog(aufbau(), meldungen, parent)
{
}
