#pragma once

#include <QFont>
#include <QString>

#include "zeichnen/Zeichenflaeche.h"

class QPainter;

// The canvas on a QPainter: a window, a printer page or an image. Coordinates are the painter's logical units; a
// font's height is the cell height (ascent plus descent) in those units.
class QtZeichenflaeche : public Zeichenflaeche {
public:
    // einpassen: a text too large for its rectangle is narrowed, and made smaller where narrowing is not enough,
    // until it fits (the printed sheet); without it the text is cut off at the rectangle (the window).
    explicit QtZeichenflaeche(QPainter& maler, bool einpassen = false);
    ~QtZeichenflaeche() override;

    void Strich(const Strecke& strecke, const Stift& stift) override;
    void Kasten(const Rechteck& kasten, const Stift& stift) override;
    void Text(const Rechteck& zelle, const std::string& text, const Schrift& schrift, Farbe textfarbe,
              Farbe hintergrund, Textlage lage) override;
    int Textbreite(const std::string& text, const Schrift& schrift) override;
    void TextUtf8(const Rechteck& zelle, const std::string& utf8, const Schrift& schrift, Farbe textfarbe,
                  Farbe hintergrund, Textlage lage) override;
    int TextbreiteUtf8(const std::string& utf8, const Schrift& schrift) override;

    // The font whose cell height is schrift.hoehe. "Arial" is Liberation Sans, its metric twin, where Arial is
    // missing.
    static QFont Schriftart(const Schrift& schrift);

private:
    // True when the painter draws onto a printer or a PDF.
    bool aufPapier() const;
    const QFont& schriftart(const Schrift& schrift);
    void stiftSetzen(const Stift& stift);
    void textZeichnen(const Rechteck& zelle, const QString& inhalt, const Schrift& schrift, Farbe textfarbe,
                      Farbe hintergrund, Textlage lage);
    int breite(const QString& inhalt, const Schrift& schrift);

    QPainter& m_maler;
    bool m_einpassen;
    // The last font made: drawing asks for the same one many times in a row.
    Schrift m_letzteSchrift;
    QFont m_letzteSchriftart;
    bool m_hatSchriftart = false;
};
