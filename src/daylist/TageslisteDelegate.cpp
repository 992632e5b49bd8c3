#include "daylist/TageslisteDelegate.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QColor>
#include <QHelpEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>

#include "daylist/Listenzeichnung.h"

TageslisteDelegate::TageslisteDelegate(const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                                       QObject* parent)
    : QStyledItemDelegate(parent), m_zeilen(zeilen), m_einstellungen(einstellungen)
{
}

void TageslisteDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A whole row is selected; a focus frame around one of its cells would only confuse.
    option->state &= ~QStyle::State_HasFocus;
    // The view may paint while the rows are rebuilt.
    if (!index.isValid() || index.row() >= static_cast<int>(m_zeilen.size()))
        return;
    const Zellfarben f =
        ZellfarbenBestimmen(m_zeilen[static_cast<std::size_t>(index.row())], index.column(), m_einstellungen);
    option->backgroundBrush = QColor(f.hintergrund.rot, f.hintergrund.gruen, f.hintergrund.blau);
    option->palette.setColor(QPalette::Text, QColor(f.schrift.rot, f.schrift.gruen, f.schrift.blau));
}

void TageslisteDelegate::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(maler, option, index);
    if (!index.isValid() || index.row() >= static_cast<int>(m_zeilen.size()) ||
        Markenspalte(m_zeilen[static_cast<std::size_t>(index.row())]) != index.column())
        return;
    const QRect r = option.rect;
    const int seite = std::max(6, r.height() * 2 / 3);
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    maler->setPen(Qt::NoPen);
    maler->setBrush(QColor(Markenfarbe.rot, Markenfarbe.gruen, Markenfarbe.blau));
    maler->drawPolygon(QPolygon({r.topLeft(), r.topLeft() + QPoint(seite, 0), r.topLeft() + QPoint(0, seite)}));
    maler->restore();
}

bool TageslisteDelegate::helpEvent(QHelpEvent* ereignis, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (ereignis == nullptr || view == nullptr || ereignis->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(ereignis, view, option, index);
    QStyleOptionViewItem zelle = option;
    initStyleOption(&zelle, index);
    // Measured only when asked, as the style does before it cuts the text: the rebuild of the list stays as it is.
    QStyle* stil = view->style();
    const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int platz = stil->subElementRect(QStyle::SE_ItemViewItemText, &zelle, view).width() - 2 * rand;
    if (zelle.text.isEmpty() || zelle.fontMetrics.horizontalAdvance(zelle.text) <= platz) {
        QToolTip::hideText();
        ereignis->ignore();
        return true;
    }
    // Rich text, so a long remark wraps in the tooltip; escaped, so it shows as typed.
    QToolTip::showText(ereignis->globalPos(), QStringLiteral("<p>%1</p>").arg(zelle.text.toHtmlEscaped()),
                       view->viewport(), zelle.rect);
    return true;
}
