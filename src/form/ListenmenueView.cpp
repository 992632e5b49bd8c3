/*
 * Builds the day list's context menu and carries out its commands. A mouse request and Shift+F10
 * both end in menueAnfordern, which selects the row and enables just one of the two marking
 * actions before the menu opens. A marking command then reads the selection again, has the stored
 * entry changed, hands the event number to the form, rebuilds the list and reports through melden.
 * The rebuild invalidates the row pointer, so the row is copied beforehand.
 */
#include "form/ListenmenueView.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "daylist/TageslisteView.h"
#include "form/Formular.h"
#include "form/Statusmeldung.h"
#include "form/Zugmarkierung.h"

// The list is the QObject parent of this object and of the menu, so both are deleted with it.
// umgebung and formular are kept as references and must outlive this object.
ListenmenueView::ListenmenueView(TageslisteView* liste, Umgebung& umgebung, std::function<void()> tageslisteAufbauen,
                                 Formular& formular, std::function<void(const std::string&)> verlaufZeigen)
    : QObject(liste), m_liste(liste), m_umgebung(umgebung), m_tageslisteAufbauen(std::move(tageslisteAufbauen)),
      m_formular(formular), m_verlaufZeigen(std::move(verlaufZeigen)), m_menue(new QMenu(liste))
{
    m_menue->setObjectName(QStringLiteral("131"));
    m_gefahren = m_menue->addAction(QStringLiteral("Zug gefahren"));
    m_gefahren->setObjectName(QStringLiteral("32781"));
    m_nichtGefahren = m_menue->addAction(QStringLiteral("Zug NICHT gefahren"));
    m_nichtGefahren->setObjectName(QStringLiteral("32782"));
    m_menue->addSeparator();
    m_verlauf = m_menue->addAction(QString::fromUtf8("&Verlauf…"));
    m_verlauf->setObjectName(QStringLiteral("32837"));
    connect(m_verlauf, &QAction::triggered, this, &ListenmenueView::verlaufZeigen);
    connect(m_gefahren, &QAction::triggered, this, &ListenmenueView::zugGefahren);
    connect(m_nichtGefahren, &QAction::triggered, this, &ListenmenueView::zugNichtGefahren);

    // Without this policy Qt would not emit customContextMenuRequested for the list.
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the viewport's coordinates; from the context-menu key it is the current row's centre.
    connect(m_liste, &QWidget::customContextMenuRequested, this, &ListenmenueView::menueAnfordern);
    m_liste->installEventFilter(this);
}

bool ListenmenueView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Shift+F10 opens the menu as the context-menu key does: on the selected row.
    if (objekt == m_liste && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // The modifiers must equal Shift exactly, so Ctrl+Shift+F10 goes on to the list.
        if (taste->key() == Qt::Key_F10 && taste->modifiers() == Qt::ShiftModifier) {
            const QModelIndex aktuell = m_liste->currentIndex();
            if (aktuell.isValid())
                menueAnfordern(m_liste->visualRect(aktuell).center());
            // The key is consumed even when no row is current and no menu opens.
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void ListenmenueView::menueAnfordern(const QPoint& punkt)
{
    const QModelIndex index = m_liste->indexAt(punkt);
    if (!index.isValid())
        return;
    // The selection is how the clicked row reaches the commands, which take no row of their own.
    // It moves even when no menu follows, as on a day heading.
    m_liste->selectRow(index.row());
    const Zeilenmenue menue = ZeilenmenueFuer(m_liste->AusgewaehlteZeile());
    if (menue == Zeilenmenue::Keines)
        return;
    m_gefahren->setEnabled(menue == Zeilenmenue::ZugGefahren);
    m_nichtGefahren->setEnabled(menue == Zeilenmenue::ZugNichtGefahren);
    // popup returns at once; the commands run later, through the triggered signals.
    m_menue->popup(m_liste->viewport()->mapToGlobal(punkt));
}

void ListenmenueView::zugGefahren()
{
    const Listenzeile* zeile = m_liste->AusgewaehlteZeile();
    const std::vector<Listenzeile>& zeilen = m_liste->Zeilen();
    if (zeile == nullptr && !zeilen.empty())
        zeile = &zeilen.front();
    // The row goes with the rebuild: its train and day are kept for the message.
    const std::optional<Listenzeile> markiert = zeile ? std::optional<Listenzeile>(*zeile) : std::nullopt;
    // Stays 0 when the command ends before anything is written.
    std::uint64_t eintrag = 0;
    const Markierergebnis ergebnis = ZugGefahren(m_umgebung, zeile, &eintrag);
    m_formular.AenderungMerken(eintrag);
    // A refusal has changed nothing, so the rows stay as they are.
    if (ergebnis != Markierergebnis::Abgelehnt)
        m_tageslisteAufbauen();
    melden(ergebnis, true, markiert);
}

void ListenmenueView::zugNichtGefahren()
{
    const Listenzeile* zeile = m_liste->AusgewaehlteZeile();
    const std::optional<Listenzeile> markiert = zeile ? std::optional<Listenzeile>(*zeile) : std::nullopt;
    std::uint64_t eintrag = 0;
    const Markierergebnis ergebnis = ZugNichtGefahren(m_umgebung, zeile, &eintrag);
    m_formular.AenderungMerken(eintrag);
    // Runs after a refusal too, unlike in zugGefahren.
    m_tageslisteAufbauen();
    melden(ergebnis, false, markiert);
}

void ListenmenueView::melden(Markierergebnis ergebnis, bool gefahren, const std::optional<Listenzeile>& zeile)
{
    const Markiermeldung meldung = MarkiermeldungFuer(ergebnis, gefahren, zeile ? &*zeile : nullptr);
    // After a refusal the text is empty, and an empty success message goes to the form.
    const Anzeigetext text = Anzeigetext::AusLatin1(meldung.text);
    m_formular.StatusMelden(meldung.warnung ? Statusmeldung::Warnung(text) : Statusmeldung::Erfolg(text));
}

void ListenmenueView::verlaufZeigen()
{
    // The menu opens on train rows only.
    if (const Listenzeile* zeile = m_liste->AusgewaehlteZeile())
        m_verlaufZeigen(zeile->zugnummer);
}
