#pragma once

#include "config/GanzzahlDialog.h"

// "Aufbewahrungsdauer": how many days entries are kept after their last day of validity (arrows 34 to 366).
class AufbewahrungsdauerDialog : public GanzzahlDialog {
    Q_OBJECT
public:
    AufbewahrungsdauerDialog(Meldungen& meldungen, QWidget* parent);
};
