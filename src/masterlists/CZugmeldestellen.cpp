/*
 * Shows one master list as a single-column table and passes the user's changes to m_editor, which
 * holds the items. The model is given functions that read those items, so after a rename or a
 * deletion it has to be told with Neu before a row is selected again. The file is written only in
 * speichern; leaving the dialog any other way drops the changes.
 */
#include "masterlists/CZugmeldestellen.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widgets/CEditableListCtrl.h"
#include "widgets/ZellenModel.h"

namespace {

// The width of the list's one column.
constexpr int spaltenbreite = 500;

// The length is passed along, so a zero byte inside the text does not cut it short.
QString qText(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

} // namespace

CZugmeldestellen::CZugmeldestellen(Umgebung& umgebung, Stammliste liste, QWidget* eltern)
    : QDialog(eltern), m_editor(umgebung, liste), m_liste(new CEditableListCtrl(this))
{
    setObjectName(QStringLiteral("137"));
    setWindowTitle(qText(m_editor.Titel()));
    m_editor.Laden();

    m_model = new ZellenModel(
        {qText(m_editor.Titel())}, [this] { return static_cast<int>(m_editor.Eintraege().size()); },
        [this](int z, int) -> const std::string& { return m_editor.Eintraege()[static_cast<std::size_t>(z)]; }, this);
    m_liste->setObjectName(QStringLiteral("1054"));
    m_liste->setAccessibleName(qText(m_editor.Titel()));
    m_liste->setModel(m_model);
    m_liste->horizontalHeader()->hide();
    m_liste->setColumnWidth(0, spaltenbreite);
    m_liste->BearbeitenBeiDoppelklick(true);
    connect(m_liste, &CEditableListCtrl::BearbeitungBeendet, this,
            [this](int zeile, int, const std::optional<QString>& text) { umbenennen(zeile, text); });

    m_menue = EditormenueAnlegen(this, [this] { loeschen(); });
    auto* aussen = new QVBoxLayout(this);
    aussen->setMenuBar(m_menue.leiste);
    aussen->addWidget(m_liste);
    aussen->addWidget(EditorknoepfeAnlegen(this, [this] { speichern(); }));

    // The window gets the column width plus frame, scroll bar and margins, so the column fits
    // without scrolling sideways.
    const int rand = m_liste->frameWidth() * 2 + m_liste->verticalScrollBar()->sizeHint().width() +
                     aussen->contentsMargins().left() + aussen->contentsMargins().right();
    resize(spaltenbreite + rand, 420);
}

CZugmeldestellen::~CZugmeldestellen()
{
    // An edit still open ends while the children go; its notice must not reach this half-destroyed dialog.
    m_liste->disconnect(this);
}

void CZugmeldestellen::contextMenuEvent(QContextMenuEvent* ereignis)
{
    EditormenueZeigen(m_menue, m_liste, ereignis);
}

void CZugmeldestellen::umbenennen(int zeile, const std::optional<QString>& text)
{
    // Without a text there is nothing to take over, and the item stays as it was.
    if (!text)
        return;
    // Umbenennen changes this value to the new place: if the first of three items is renamed so
    // that it sorts last, 0 becomes 2. A refused text leaves it unchanged.
    std::size_t stelle = static_cast<std::size_t>(zeile);
    m_editor.Umbenennen(stelle, text->toUtf8().toStdString());
    // The item moved to its sorted place; it stays the selected one.
    m_model->Neu();
    ZeileWaehlen(m_liste, static_cast<int>(stelle));
}

void CZugmeldestellen::loeschen()
{
    // An open edit is ended first, because its text can still re-sort the list; the row read
    // afterwards has to match the new order.
    m_liste->BearbeitungBeenden();
    const int zeile = m_liste->Auswahl();
    if (zeile < 0)
        return;
    m_editor.Loeschen(static_cast<std::size_t>(zeile));
    m_model->Neu();
    ZeileWaehlen(m_liste, zeile);
}

void CZugmeldestellen::speichern()
{
    // Ending the edit first lets a text still being typed go into the saved list.
    m_liste->BearbeitungBeenden();
    if (m_editor.Speichern())
        accept();
}
