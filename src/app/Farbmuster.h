#pragma once

#include <QColor>
#include <QLabel>

#include "common/Einstellungen.h"

// A colour sample of the top area: a via station's name, or "Kopf", in the text colour of its rule on its
// background colour, as the list draws its trains. Only the text's own extent gets the background colour.
class Farbmuster : public QLabel {
    Q_OBJECT
public:
    // Rule 0 is the Kopfmacher's, 1 to 4 are via 1 to via 4.
    Farbmuster(const char* id, const QString& text, int regel, QWidget* flaeche);

    // The colours of the rule as the settings hold them now.
    void FarbenZeigen(const Einstellungen& einstellungen);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int m_regel;
    QColor m_hintergrund;
};
