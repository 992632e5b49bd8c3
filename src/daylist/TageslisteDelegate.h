#pragma once

#include <vector>

#include <QStyledItemDelegate>

#include "common/Einstellungen.h"
#include "daylist/Listenzeile.h"

// Paints a cell of the day list with the text and background colours the list drawing rules give its row, and shows
// the whole text of a cut cell as its tooltip. It reads the rows and the settings the window holds; nothing is
// copied, so a changed colour setting shows at the next paint.
class TageslisteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TageslisteDelegate(const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                       QObject* parent = nullptr);

    // A cell whose text the list cuts at its width ("…") shows the whole text as its tooltip; others show none.
    bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The cell, and on the number of an order changed since the current shift began its mark: a triangle in the
    // top-left corner, seen at a glance whatever the row's colours.
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const std::vector<Listenzeile>& m_zeilen;
    const Einstellungen& m_einstellungen;
};
