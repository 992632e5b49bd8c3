#include "widgets/CEditableListCtrl.h"

#include <algorithm>
#include <optional>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "widgets/CInPlaceEdit.h"

namespace {

// Narrower columns are not edited: the box would be unusable.
constexpr int kleinsteSpaltenbreite = 5;

} // namespace

CEditableListCtrl::CEditableListCtrl(QWidget* eltern) : QTableView(eltern)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as tall as the edit box needs, so the box covers its cell without cutting the text.
    QLineEdit probe;
    probe.setFont(font());
    verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 6, probe.minimumSizeHint().height()));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { angeklickt(i, false); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { angeklickt(i, true); });
}

CEditableListCtrl::~CEditableListCtrl()
{
    // The open editor goes with the viewport; its end is no longer anybody's news.
    if (m_bearbeitung)
        m_bearbeitung->disconnect(this);
}

int CEditableListCtrl::Auswahl() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList zeilen = selectionModel()->selectedRows();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

void CEditableListCtrl::angeklickt(const QModelIndex& index, bool doppelklick)
{
    if (!index.isValid() || doppelklick != m_doppelklick)
        return;
    // The view selected and focused the row on the press; a row that did not take it is only selected now.
    if (currentIndex().row() != index.row()) {
        setCurrentIndex(index);
        return;
    }
    TeilzeileBearbeiten(index.row(), index.column());
}

CInPlaceEdit* CEditableListCtrl::TeilzeileBearbeiten(int zeile, int spalte)
{
    if (!model() || zeile < 0 || zeile >= model()->rowCount() || spalte < 0 || spalte >= model()->columnCount())
        return nullptr;
    if (isColumnHidden(spalte) || columnWidth(spalte) < kleinsteSpaltenbreite)
        return nullptr;
    BearbeitungBeenden();
    const QModelIndex index = model()->index(zeile, spalte);
    scrollTo(index);
    setCurrentIndex(index);
    QRect zelle = visualRect(index);
    if (zelle.isEmpty())
        return nullptr;
    // The box stays inside the visible part of the list.
    zelle.setRight(std::min(zelle.right(), viewport()->width() - 1));
    const auto ausrichtung =
        Qt::Alignment(model()->data(index, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    auto* box = new CInPlaceEdit(viewport(), zeile, spalte, model()->data(index).toString(),
                                 ausrichtung ? ausrichtung : Qt::AlignLeft);
    box->setGeometry(zelle);
    connect(box, &CInPlaceEdit::BearbeitungBeendet, this, [this](int z, int s, const std::optional<QString>& text) {
        m_bearbeitung = nullptr;
        emit BearbeitungBeendet(z, s, text);
    });
    m_bearbeitung = box;
    return box;
}

void CEditableListCtrl::BearbeitungBeenden()
{
    if (m_bearbeitung)
        m_bearbeitung->Beenden();
    m_bearbeitung = nullptr;
}

void CEditableListCtrl::keyPressEvent(QKeyEvent* ereignis)
{
    // Enter stays with the dialog's default button, as in every dialog; but Enter held down repeats itself, and
    // after the press that ended an edit the repeats reach the list: they press nothing.
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (enter && ereignis->isAutoRepeat()) {
        ereignis->accept();
        return;
    }
    if (ereignis->key() == Qt::Key_F2 && currentIndex().isValid()) {
        TeilzeileBearbeiten(currentIndex().row(), currentIndex().column());
        return;
    }
    QTableView::keyPressEvent(ereignis);
}
