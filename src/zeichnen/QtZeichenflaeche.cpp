#include "zeichnen/QtZeichenflaeche.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTransform>

namespace {

// A narrowed text keeps at least this share of its width per height; beyond it the text is made smaller too.
constexpr qreal SchmalsteSchrift = 0.75;
constexpr qreal Seitenrand = 2.0;

QColor qFarbe(Farbe f)
{
    return QColor(f.rot, f.gruen, f.blau);
}

QString qText(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

QString familie(const std::string& name)
{
    const QString gewuenscht = qText(name);
    static const bool arialFehlt = !QFontDatabase::hasFamily(QStringLiteral("Arial"));
    if (arialFehlt && gewuenscht == QLatin1String("Arial") &&
        QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        return QStringLiteral("Liberation Sans");
    return gewuenscht;
}

int qtAusrichtung(Textlage lage)
{
    switch (lage) {
    case Textlage::obenZentriert: return Qt::AlignHCenter | Qt::AlignTop;
    case Textlage::links: return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    case Textlage::zentriert: break;
    }
    return Qt::AlignCenter | Qt::TextSingleLine;
}

// The point a narrowed text keeps in place: where its alignment holds it.
QPointF anker(const QRectF& r, Textlage lage)
{
    switch (lage) {
    case Textlage::obenZentriert: return {r.center().x(), r.top()};
    case Textlage::links: return {r.left(), r.center().y()};
    case Textlage::zentriert: break;
    }
    return r.center();
}

// How a text is squeezed into its rectangle: narrowed by sx, made lower by sy.
struct Einpassung {
    qreal sx = 1.0;
    qreal sy = 1.0;
};

Einpassung einpassen(const QFontMetricsF& masse, const QRectF& ziel, const QString& inhalt, Textlage lage)
{
    const QStringList zeilen = lage == Textlage::obenZentriert ? inhalt.split(QLatin1Char('\n')) : QStringList{inhalt};
    qreal breite = 0;
    for (const QString& z : zeilen)
        breite = std::max(breite, masse.horizontalAdvance(z));
    const qreal hoehe = masse.height() + static_cast<qreal>(zeilen.size() - 1) * masse.lineSpacing();
    // A squeezed text keeps a little off the lines at the sides of its cell.
    const qreal platz = std::max(1.0, ziel.width() - 2 * Seitenrand);
    const qreal breitenanteil = breite > platz ? platz / breite : 1.0;
    Einpassung e;
    e.sy = std::min(1.0, breitenanteil / SchmalsteSchrift);
    if (hoehe > ziel.height())
        e.sy = std::min(e.sy, ziel.height() / hoehe);
    e.sx = std::min(breitenanteil, e.sy);
    return e;
}

} // namespace

QtZeichenflaeche::QtZeichenflaeche(QPainter& maler, bool einpassen) : m_maler(maler), m_einpassen(einpassen)
{
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
}

QtZeichenflaeche::~QtZeichenflaeche()
{
    m_maler.restore();
}

void QtZeichenflaeche::stiftSetzen(const Stift& stift)
{
    QPen pen(qFarbe(stift.farbe));
    pen.setWidth(std::max(1, stift.breite));
    if (stift.gepunktet) {
        // Short dashes with wider gaps, in pen widths: at 0.1 mm a grey line of dots.
        pen.setDashPattern({2.0, 3.0});
        pen.setCapStyle(Qt::FlatCap);
    }
    pen.setJoinStyle(Qt::MiterJoin);
    m_maler.setPen(pen);
}

void QtZeichenflaeche::Strich(const Strecke& s, const Stift& stift)
{
    stiftSetzen(stift);
    m_maler.drawLine(s.x1, s.y1, s.x2, s.y2);
}

void QtZeichenflaeche::Kasten(const Rechteck& k, const Stift& stift)
{
    stiftSetzen(stift);
    m_maler.setBrush(Qt::white);
    m_maler.drawRect(QRectF(k.links, k.oben, k.rechts - k.links, k.unten - k.oben));
    m_maler.setBrush(Qt::NoBrush);
}

bool QtZeichenflaeche::aufPapier() const
{
    // Printers and PDF writers are the paged devices.
    return dynamic_cast<const QPagedPaintDevice*>(m_maler.device()) != nullptr;
}

QFont QtZeichenflaeche::Schriftart(const Schrift& schrift)
{
    QFont f(familie(schrift.familie));
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(static_cast<QFont::Weight>(std::clamp(schrift.gewicht, 1, 1000)));
    f.setItalic(schrift.kursiv);
    // Pixel sizes scale linearly, so one measurement gives the size whose ascent plus descent is the cell height.
    QFont probe = f;
    probe.setPixelSize(100);
    const qreal probehoehe = QFontMetricsF(probe).height();
    const int hoehe = std::max(1, schrift.hoehe);
    f.setPixelSize(probehoehe > 0 ? std::max(1, qRound(hoehe * 100.0 / probehoehe)) : hoehe);
    return f;
}

const QFont& QtZeichenflaeche::schriftart(const Schrift& schrift)
{
    if (!m_hatSchriftart || !(schrift == m_letzteSchrift)) {
        m_letzteSchrift = schrift;
        m_letzteSchriftart = Schriftart(schrift);
        // On paper the glyphs keep their design widths, so a sheet is laid out alike on every system and font engine.
        if (aufPapier())
            m_letzteSchriftart.setHintingPreference(QFont::PreferNoHinting);
        m_hatSchriftart = true;
    }
    return m_letzteSchriftart;
}

void QtZeichenflaeche::Text(const Rechteck& zelle, const std::string& text, const Schrift& schrift, Farbe textfarbe,
                            Farbe hintergrund, Textlage lage)
{
    textZeichnen(zelle, qText(text), schrift, textfarbe, hintergrund, lage);
}

void QtZeichenflaeche::TextUtf8(const Rechteck& zelle, const std::string& utf8, const Schrift& schrift,
                                Farbe textfarbe, Farbe hintergrund, Textlage lage)
{
    textZeichnen(zelle, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), schrift, textfarbe,
                 hintergrund, lage);
}

void QtZeichenflaeche::textZeichnen(const Rechteck& zelle, const QString& inhalt, const Schrift& schrift,
                                    Farbe textfarbe, Farbe hintergrund, Textlage lage)
{
    const QRect rechteck(zelle.links, zelle.oben, zelle.rechts - zelle.links, zelle.unten - zelle.oben);
    if (rechteck.isEmpty() || inhalt.isEmpty())
        return;
    const QFont& font = schriftart(schrift);
    m_maler.save();
    m_maler.setClipRect(rechteck, Qt::IntersectClip);
    m_maler.setFont(font);
    m_maler.setPen(qFarbe(textfarbe));
    // Opaque: the text's own extent gets the background, the rest of the cell stays as it is.
    m_maler.setBackgroundMode(Qt::OpaqueMode);
    m_maler.setBackground(qFarbe(hintergrund));
    QRectF ziel(rechteck);
    const int ausrichtung = qtAusrichtung(lage);
    if (m_einpassen) {
        const Einpassung e = einpassen(QFontMetricsF(font), ziel, inhalt, lage);
        if (e.sx < 1.0 || e.sy < 1.0)
            ziel.adjust(Seitenrand, 0, -Seitenrand, 0);
        if (e.sx < 1.0 || e.sy < 1.0) {
            const QPointF a = anker(ziel, lage);
            QTransform t;
            t.translate(a.x(), a.y());
            t.scale(e.sx, e.sy);
            t.translate(-a.x(), -a.y());
            ziel = t.inverted().mapRect(ziel);
            m_maler.setTransform(t, true);
        }
    }
    m_maler.drawText(ziel, ausrichtung, inhalt);
    m_maler.restore();
}

int QtZeichenflaeche::Textbreite(const std::string& text, const Schrift& schrift)
{
    return breite(qText(text), schrift);
}

int QtZeichenflaeche::TextbreiteUtf8(const std::string& utf8, const Schrift& schrift)
{
    return breite(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), schrift);
}

int QtZeichenflaeche::breite(const QString& inhalt, const Schrift& schrift)
{
    return static_cast<int>(std::ceil(QFontMetricsF(schriftart(schrift)).horizontalAdvance(inhalt)));
}
