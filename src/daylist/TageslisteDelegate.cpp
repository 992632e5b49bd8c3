#include "daylist/TageslisteDelegate.h"

#include <QColor>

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
