/*
 * Runs a QPainter on a paged device it does not own and lends out a canvas scaled to 0.1 mm. The
 * canvas pointer holds until DokumentBeenden or the destructor.
 */
#include "print/QtDrucker.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

namespace {

// Tenths of a millimetre in an inch.
constexpr qreal ZehntelmmJeZoll = 254.0;

} // namespace

QtDrucker::QtDrucker(QPagedPaintDevice& geraet, bool farbig) : m_geraet(geraet), m_farbig(farbig) {}

QtDrucker::~QtDrucker()
{
    m_flaeche.reset();
    if (m_maler.isActive())
        m_maler.end();
}

Druckformat QtDrucker::Format() const
{
    const QRectF bereich = m_geraet.pageLayout().paintRect(QPageLayout::Millimeter);
    return Druckformat{bereich.width(), bereich.height(), m_farbig};
}

Zeichenflaeche* QtDrucker::DokumentBeginnen(const std::string&)
{
    if (!m_maler.begin(&m_geraet))
        return nullptr;
    // At 1200 dpi the factor is 1200 / 254, about 4.72 device units for each 0.1 mm.
    m_maler.scale(m_geraet.logicalDpiX() / ZehntelmmJeZoll, m_geraet.logicalDpiY() / ZehntelmmJeZoll);
    m_flaeche = std::make_unique<QtZeichenflaeche>(m_maler, true);
    return m_flaeche.get();
}

void QtDrucker::NeueSeite()
{
    m_geraet.newPage();
}

bool QtDrucker::DokumentBeenden()
{
    // The canvas draws on m_maler, so it goes before the painter ends.
    m_flaeche.reset();
    return m_maler.end();
}
