#pragma once

#include <QFont>

#include "print/Zeichenflaeche.h"

class QPainter;

// The canvas on a QPainter: a window, a printer page or an image. Coordinates are the painter's logical units; a
// font's height is the cell height (ascent plus descent) in those units.
class QtZeichenflaeche : public Zeichenflaeche {
public:
    explicit QtZeichenflaeche(QPainter& maler);
    ~QtZeichenflaeche() override;

    void Linie(const Strecke& strecke, Farbe farbe) override;
    void TextZentriert(const Rechteck& zelle, const std::string& text, const Schrift& schrift,
                       Farbe hintergrund) override;

    // The font of the painter's device whose cell height is schrift.hoehe.
    static QFont Schriftart(const Schrift& schrift);

private:
    QPainter& m_maler;
    // The last font made: drawing asks for the same one many times in a row.
    Schrift m_letzteSchrift;
    QFont m_letzteSchriftart;
    bool m_hatSchriftart = false;
};
