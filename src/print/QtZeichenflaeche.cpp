/*
 * Draws lines and centred cell texts on a borrowed QPainter. The constructor saves the painter's
 * state and the destructor restores it, so the canvas must be destroyed while the painter is still
 * active. TextZentriert takes its font from Schriftart and keeps the last one for the cells that
 * follow.
 */
#include "print/QtZeichenflaeche.h"

#include <algorithm>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace {

QColor qFarbe(Farbe f)
{
    return QColor(f.rot, f.gruen, f.blau);
}

} // namespace

QtZeichenflaeche::QtZeichenflaeche(QPainter& maler) : m_maler(maler)
{
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
}

QtZeichenflaeche::~QtZeichenflaeche()
{
    m_maler.restore();
}

void QtZeichenflaeche::Linie(const Strecke& s, Farbe farbe)
{
    QPen stift(qFarbe(farbe));
    stift.setStyle(Qt::SolidLine);
    // The width is in the painter's logical units, so the line grows with the painter's scale.
    stift.setWidth(1);
    m_maler.setPen(stift);
    m_maler.drawLine(s.x1, s.y1, s.x2, s.y2);
}

QFont QtZeichenflaeche::Schriftart(const Schrift& schrift)
{
    QFont f(QString::fromLatin1(schrift.familie.data(), static_cast<qsizetype>(schrift.familie.size())));
    f.setStyleHint(QFont::SansSerif);
    // QFont accepts weights from 1 to 1000 only.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(schrift.gewicht, 1, 1000)));
    f.setItalic(schrift.kursiv);
    // Pixel sizes scale linearly, so one measurement gives the size whose ascent plus descent is the cell height.
    QFont probe = f;
    probe.setPixelSize(100);
    const qreal probehoehe = QFontMetricsF(probe).height();
    const int hoehe = std::max(1, schrift.hoehe);
    // If the probe at 100 pixels is 117 high, a height of 40 gives 40 * 100 / 117 = 34.2, so 34
    // pixels. A probe without height falls back to the cell height itself, and the size never
    // drops below 1, as QFont refuses 0.
    f.setPixelSize(probehoehe > 0 ? std::max(1, qRound(hoehe * 100.0 / probehoehe)) : hoehe);
    return f;
}

void QtZeichenflaeche::TextZentriert(const Rechteck& zelle, const std::string& text, const Schrift& schrift,
                                     Farbe hintergrund)
{
    const QRect rechteck(zelle.links, zelle.oben, zelle.rechts - zelle.links, zelle.unten - zelle.oben);
    if (rechteck.isEmpty())
        return;
    // Schriftart measures a probe font on each call, so it runs only when a field of the font
    // differs from the previous text. The flag covers the first call, when there is nothing to
    // compare with.
    const bool gleicheSchrift = m_hatSchriftart && schrift.familie == m_letzteSchrift.familie &&
                                schrift.hoehe == m_letzteSchrift.hoehe && schrift.gewicht == m_letzteSchrift.gewicht &&
                                schrift.kursiv == m_letzteSchrift.kursiv;
    if (!gleicheSchrift) {
        m_letzteSchrift = schrift;
        m_letzteSchriftart = Schriftart(schrift);
        m_hatSchriftart = true;
    }
    m_maler.save();
    // Intersecting keeps a clip the caller has set; text too long for the cell is cut at its
    // edges. The restore at the end takes back clip, font, pen and background together.
    m_maler.setClipRect(rechteck, Qt::IntersectClip);
    m_maler.setFont(m_letzteSchriftart);
    m_maler.setPen(QColor(Qt::black));
    // Opaque: the text's own extent gets the background, the rest of the cell stays as it is.
    m_maler.setBackgroundMode(Qt::OpaqueMode);
    m_maler.setBackground(qFarbe(hintergrund));
    m_maler.drawText(rechteck, Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    m_maler.restore();
}
