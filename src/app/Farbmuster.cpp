/*
 * Shows one rule's two colours on a label: the text colour goes into the palette, while the
 * background colour is kept in a member and painted behind the text alone.
 */
#include "app/Farbmuster.h"

#include <QPainter>

#include "config/Zugnummernfarben.h"

namespace {

QColor QFarbe(const Farbe& farbe)
{
    return QColor(farbe.rot, farbe.gruen, farbe.blau);
}

} // namespace

Farbmuster::Farbmuster(const char* id, const QString& text, int regel, QWidget* flaeche)
    : QLabel(text, flaeche), m_regel(regel)
{
    setObjectName(QString::fromLatin1(id));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
}

void Farbmuster::FarbenZeigen(const Einstellungen& einstellungen)
{
    const auto [schrift, hintergrund] = Regelfarben(einstellungen, m_regel);
    const QColor textfarbe = QFarbe(schrift);
    if (palette().color(QPalette::WindowText) != textfarbe) {
        QPalette farben = palette();
        farben.setColor(QPalette::WindowText, textfarbe);
        setPalette(farben);
    }
    // A fresh m_hintergrund is an invalid colour, so the first call always stores one. The palette
    // doesn't hold it, hence the explicit update().
    if (QFarbe(hintergrund) != m_hintergrund) {
        m_hintergrund = QFarbe(hintergrund);
        update();
    }
}

void Farbmuster::paintEvent(QPaintEvent* ereignis)
{
    // The label draws its frame and text over the background of the text's extent.
    if (!text().isEmpty()) {
        // Cut to contentsRect(), so a text wider than the label doesn't colour the frame.
        const QRect flaeche = fontMetrics()
                                  .boundingRect(contentsRect(), static_cast<int>(alignment()), text())
                                  .intersected(contentsRect());
        // This painter must end with the block, before QLabel opens its own on the same widget.
        QPainter maler(this);
        maler.fillRect(flaeche, m_hintergrund);
    }
    QLabel::paintEvent(ereignis);
}
