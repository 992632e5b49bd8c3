#include "daylist/TageslisteView.h"

#include <algorithm>

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

#include "daylist/Listenzeichnung.h"
#include "daylist/TageslisteDelegate.h"
#include "zeichnen/QtZeichenflaeche.h"

namespace {

// The cell boxes as the view lays them out now.
class Sichtgeometrie : public Zellgeometrie {
public:
    explicit Sichtgeometrie(const TageslisteView& view) : m_view(view) {}
    Rechteck Zelle(int zeile, int spalte) const override { return m_view.Zellrechteck(zeile, spalte); }

private:
    const TageslisteView& m_view;
};

} // namespace

TageslisteView::TageslisteView(const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                               QWidget* parent)
    : QTableView(parent), m_zeilen(zeilen), m_einstellungen(einstellungen),
      m_delegate(new TageslisteDelegate(zeilen, einstellungen, this))
{
    setItemDelegate(m_delegate);
    // The painted form heading above the list takes the place of a header row.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
}

const Listenzeile* TageslisteView::AusgewaehlteZeile() const
{
    if (selectionModel() == nullptr)
        return nullptr;
    const QModelIndexList gewaehlt = selectionModel()->selectedIndexes();
    if (gewaehlt.isEmpty())
        return nullptr;
    const auto zeile = static_cast<std::size_t>(gewaehlt.first().row());
    return zeile < m_zeilen.size() ? &m_zeilen[zeile] : nullptr;
}

Rechteck TageslisteView::Zellrechteck(int zeile, int spalte) const
{
    int links = columnViewportPosition(spalte);
    if (links < 0 && spalte > 0) {
        // A column without a place of its own (hidden) sits at the right edge of the one before it.
        const Rechteck davor = Zellrechteck(zeile, spalte - 1);
        links = davor.rechts;
    }
    const int rechts = links + (isColumnHidden(spalte) ? 0 : columnWidth(spalte));
    const int hoehe = verticalHeader()->defaultSectionSize();
    int oben = rowViewportPosition(zeile);
    if (oben < 0 && zeile >= 0)
        oben = (zeile - std::max(0, rowAt(0))) * hoehe;
    return {links, oben, rechts, oben + (zeile >= 0 && zeile < model()->rowCount() ? rowHeight(zeile) : hoehe)};
}

Listenlage TageslisteView::Kopflage(const QWidget* bezug) const
{
    Listenlage lage;
    const QPoint ecke = viewport()->mapTo(bezug, QPoint(0, 0));
    lage.oben = mapTo(bezug, QPoint(0, 0)).y();
    // The heading counts 2 pixels for the list's border; the viewport's own offset takes its place.
    lage.links = ecke.x() - 2;
    for (std::size_t k = 0; k < lage.spaltenLinks.size(); ++k) {
        const Rechteck r = Zellrechteck(0, static_cast<int>(k));
        lage.spaltenLinks[k] = r.links;
        lage.spaltenRechts[k] = r.rechts;
    }
    return lage;
}

void TageslisteView::reset()
{
    QTableView::reset();
    clearSpans();
    if (!model())
        return;
    const int anzahl = std::min(model()->rowCount(), static_cast<int>(m_zeilen.size()));
    for (int zeile = 0; zeile < anzahl; ++zeile)
        if (TextInSpanne(m_zeilen[static_cast<std::size_t>(zeile)]))
            setSpan(zeile, SpanneErste, 1, SpanneLetzte - SpanneErste + 1);
}

void TageslisteView::paintEvent(QPaintEvent* ereignis)
{
    QTableView::paintEvent(ereignis);
    if (!model())
        return;
    // While the rows are being rebuilt the model and the rows may differ in number; only rows both know are drawn.
    const int anzahl = std::min(model()->rowCount(), static_cast<int>(m_zeilen.size()));
    if (anzahl == 0)
        return;
    const int erste = std::max(0, rowAt(0));
    int letzte = rowAt(viewport()->height() - 1);
    if (letzte < 0 || letzte >= anzahl)
        letzte = anzahl - 1;

    QPainter maler(viewport());
    maler.setClipRegion(ereignis->region());
    QtZeichenflaeche flaeche(maler);
    const Sichtgeometrie geometrie(*this);
    for (int zeile = erste; zeile <= letzte; ++zeile)
        for (const Listenlinie& linie : ZeilenLinien(m_zeilen, zeile, geometrie, viewport()->height(), m_einstellungen))
            flaeche.Linie(linie.strecke, linie.farbe);
}
