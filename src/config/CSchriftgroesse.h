#pragma once

#include "config/GanzzahlDialog.h"

// "Schriftgröße in %": the size of the window's heading and list fonts, 30 to 300.
class CSchriftgroesse : public GanzzahlDialog {
    Q_OBJECT
public:
    CSchriftgroesse(Meldungen& meldungen, QWidget* parent);
};
