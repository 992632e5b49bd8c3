/*
 * Serves the day list's rows to Qt views as a flat table, reading them on each request from a
 * vector owned elsewhere. Since nothing is copied, whoever changes that vector has to tell the
 * views, either by making the change inside Aendern or by calling ZeilenNeu afterwards. Cell texts
 * are Latin-1 and become QString here, while the column titles are UTF-8.
 */
#include "daylist/TageslisteModel.h"

#include <array>

#include "daylist/Listenzeichnung.h"

// Only a reference is kept, so the vector must outlive the model.
TageslisteModel::TageslisteModel(const std::vector<Listenzeile>& zeilen, QObject* parent)
    : QAbstractTableModel(parent), m_zeilen(zeilen)
{
}

int TageslisteModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int TageslisteModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Spaltenzahl;
}

QVariant TageslisteModel::data(const QModelIndex& index, int role) const
{
    // A view may paint while the rows are being rebuilt (a message box of the rebuild runs the event loop).
    if (!index.isValid() || index.row() >= static_cast<int>(m_zeilen.size()) || index.column() >= Spaltenzahl)
        return {};
    if (role == Qt::DisplayRole) {
        const std::string& text = Zelltext(m_zeilen[static_cast<std::size_t>(index.row())], index.column());
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    if (role == Qt::TextAlignmentRole) {
        const bool mittig = index.column() == SpalteVerkehrt || index.column() == SpalteFaelltAus;
        return QVariant::fromValue(Qt::AlignVCenter | (mittig ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    if (role == Qt::AccessibleTextRole) {
        const Listenzeile& zeile = m_zeilen[static_cast<std::size_t>(index.row())];
        const std::string& text = Zelltext(zeile, index.column());
        QString gesagt = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        // The mark is otherwise only painted, so it is added to the spoken text: a marked 4711
        // reads "4711, geändert seit Dienstbeginn".
        if (Markenspalte(zeile) == index.column())
            gesagt += QStringLiteral(", ") + QString::fromUtf8(Markenname);
        return gesagt;
    }
    return {};
}

QVariant TageslisteModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Spaltenzahl)
        return {};
    if (role == Qt::DisplayRole)
        return Spaltentitel(section);
    if (role == Qt::TextAlignmentRole) {
        const bool mittig = section == SpalteVerkehrt || section == SpalteFaelltAus;
        return QVariant::fromValue(Qt::AlignVCenter | (mittig ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    return {};
}

void TageslisteModel::Aendern(const std::function<void()>& aenderung)
{
    // The reset is announced before the rows change, so views drop their indexes and selection
    // instead of keeping positions in the old list.
    beginResetModel();
    aenderung();
    endResetModel();
}

void TageslisteModel::ZeilenNeu()
{
    beginResetModel();
    endResetModel();
}

QString TageslisteModel::Spaltentitel(int spalte)
{
    // The position in the array is the column number, so a title must move together with its
    // column constant.
    static const std::array<const char*, Spaltenzahl> titel{
        "", "verkehrt", "fällt aus",   "an", "ab",  "Von",        "Nach", "Gleis",         "",     "",
        "", "gefahren", "Bemerkungen", "U",  "Min", "von Stelle", "Name", "Namenszeichen", "Datum"};
    if (spalte < 0 || spalte >= Spaltenzahl)
        return {};
    return QString::fromUtf8(titel[static_cast<std::size_t>(spalte)]);
}
