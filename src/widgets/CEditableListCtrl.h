#pragma once

#include <optional>

#include <QPointer>
#include <QTableView>

#include "widgets/CInPlaceEdit.h"

// A list in report view whose single cells are edited in place: a click on a cell (or, with
// BearbeitenBeiDoppelklick, a double click) lays a CInPlaceEdit over exactly that cell. F2 edits the current
// cell from the keyboard. The list's own editing is off; the dialog takes the text of a finished edit.
class CEditableListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CEditableListCtrl(QWidget* eltern = nullptr);
    ~CEditableListCtrl() override;

    // The editor over a cell with the cell's text, or nothing when the cell does not exist or is too narrow.
    CInPlaceEdit* TeilzeileBearbeiten(int zeile, int spalte);
    // The open editor, if any.
    CInPlaceEdit* Bearbeitung() const { return m_bearbeitung; }
    // Ends an open edit, taking its text.
    void BearbeitungBeenden();

    void BearbeitenBeiDoppelklick(bool doppelklick) { m_doppelklick = doppelklick; }
    // The selected row, -1 when there is none.
    int Auswahl() const;

signals:
    void BearbeitungBeendet(int zeile, int spalte, std::optional<QString> text);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void angeklickt(const QModelIndex& index, bool doppelklick);

    QPointer<CInPlaceEdit> m_bearbeitung;
    bool m_doppelklick = false;
};
