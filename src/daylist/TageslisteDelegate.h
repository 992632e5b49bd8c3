#pragma once

#include <vector>

#include <QStyledItemDelegate>

#include "common/Einstellungen.h"
#include "daylist/Listenzeile.h"

// Paints a cell of the day list with the text and background colours the list drawing rules give its row. It reads
// the rows and the settings the window holds; nothing is copied, so a changed colour setting shows at the next paint.
class TageslisteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TageslisteDelegate(const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                       QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const std::vector<Listenzeile>& m_zeilen;
    const Einstellungen& m_einstellungen;
};
