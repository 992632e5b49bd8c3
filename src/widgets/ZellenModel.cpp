/*
 * Answers a view from two callbacks and keeps no cells itself, so each call shows the state the
 * logic has at that moment. The model cannot notice a change: whoever changes the logic must
 * report it through ZelleGeaendert or Neu.
 */
#include "widgets/ZellenModel.h"

ZellenModel::ZellenModel(QStringList ueberschriften, Zeilenzahl zeilenzahl, Zelle zelle, QObject* eltern)
    : QAbstractTableModel(eltern), m_ueberschriften(std::move(ueberschriften)), m_zeilenzahl(std::move(zeilenzahl)),
      m_zelle(std::move(zelle))
{
}

int ZellenModel::rowCount(const QModelIndex& eltern) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return eltern.isValid() ? 0 : m_zeilenzahl();
}

int ZellenModel::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_ueberschriften.size());
}

QVariant ZellenModel::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid())
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole) {
        // Bound by reference: the callback must name a string that outlives the call, not a
        // temporary.
        const std::string& text = m_zelle(index.row(), index.column());
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    if (rolle == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant ZellenModel::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < m_ueberschriften.size())
        return m_ueberschriften.at(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

void ZellenModel::ZelleGeaendert(int zeile, int spalte)
{
    const QModelIndex i = index(zeile, spalte);
    emit dataChanged(i, i);
}

void ZellenModel::Neu()
{
    // The row count may already be the new one here, so the whole model is reset; views lose their
    // current row and selection.
    beginResetModel();
    endResetModel();
}
