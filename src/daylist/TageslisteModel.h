#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>

#include "daylist/Listenzeile.h"

// Shows the rows of the day list, held by the logic, in the list view: 19 text columns, the hidden state and date
// columns 11 and 18 included, each cell with the text the list shows (Zelltext: a heading's or Betra's text in the
// first column of its span). Screen readers get that whole text, however narrow the column, and after the number
// of an order changed since the current shift began "geändert seit Dienstbeginn". The model keeps no copy;
// the rows are read from the vector it was given.
class TageslisteModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TageslisteModel(const std::vector<Listenzeile>& zeilen, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Runs a change of the rows between the view's reset notices, so the view never reads a half-built list.
    void Aendern(const std::function<void()>& aenderung);
    // The rows were replaced outside Aendern.
    void ZeilenNeu();

    // What the screen reader hears after the number of a row marked as changed since the current shift began.
    static constexpr const char* Markenname = "geändert seit Dienstbeginn";

    // The column titles ("verkehrt", "fällt aus", ...); empty for the unnamed columns.
    static QString Spaltentitel(int spalte);

private:
    const std::vector<Listenzeile>& m_zeilen;
};
