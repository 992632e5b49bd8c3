#pragma once

#include "config/GanzzahlDialog.h"

// "Schriftgröße in %": the size of the window's heading and list fonts (arrows 30 to 200).
class CSchriftgroesse : public GanzzahlDialog {
    Q_OBJECT
public:
    CSchriftgroesse(Meldungen& meldungen, QWidget* parent);
};
