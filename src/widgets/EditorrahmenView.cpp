/*
 * Gives a list dialog one way to delete and one to open its menu. The menu entry, its key and the
 * context menu share a single action, so `loeschen` runs the same whichever is used. The shortcut
 * made here only sends the dialog a context-menu event; EditormenueZeigen then works out the place
 * from the event's reason.
 */
#include "widgets/EditorrahmenView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "widgets/CEditableListCtrl.h"

// The dialog owns the bar and the shortcut, the bar its menu and the menu its action, so the
// returned pointers are good only as long as the dialog lives.
Editormenue EditormenueAnlegen(QDialog* dialog, std::function<void()> loeschen)
{
    Editormenue m;
    m.leiste = new QMenuBar(dialog);
    m.leiste->setObjectName(QStringLiteral("134"));
    m.menue = m.leiste->addMenu(QStringLiteral(" "));
    m.menue->setAccessibleName(QStringLiteral("Bearbeiten"));
    m.loeschen = m.menue->addAction(QString::fromUtf8("löschen"));
    m.loeschen->setObjectName(QStringLiteral("32794"));
    m.loeschen->setShortcut(QKeySequence::Delete);
    m.loeschen->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(m.loeschen, &QAction::triggered, dialog, std::move(loeschen));
    // Shift+F10 opens the context menu, as the context-menu key does.
    auto* kontext = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), dialog);
    QObject::connect(kontext, &QShortcut::activated, dialog, [dialog] {
        // The positions are empty, so a handler must go by the Keyboard reason and not by
        // globalPos.
        QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(dialog, &ereignis);
    });
    return m;
}

void EditormenueZeigen(const Editormenue& menue, CEditableListCtrl* liste, const QContextMenuEvent* ereignis)
{
    QPoint ort = ereignis->globalPos();
    if (ereignis->reason() == QContextMenuEvent::Keyboard) {
        const QRect zeile = liste->visualRect(liste->currentIndex());
        // visualRect answers in viewport coordinates, hence the mapping through the viewport.
        // Without a current row the menu opens at the viewport's top left corner.
        ort = liste->viewport()->mapToGlobal(zeile.isValid() ? zeile.center() : QPoint(0, 0));
    }
    menue.menue->exec(ort);
}

QDialogButtonBox* EditorknoepfeAnlegen(QDialog* dialog, std::function<void()> speichern)
{
    auto* knoepfe = new QDialogButtonBox(dialog);
    auto* speichernKnopf = knoepfe->addButton(QStringLiteral("Speichern"), QDialogButtonBox::AcceptRole);
    speichernKnopf->setObjectName(QStringLiteral("1"));
    speichernKnopf->setAccessibleName(QStringLiteral("Speichern"));
    speichernKnopf->setDefault(true);
    auto* abbrechenKnopf = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechenKnopf->setObjectName(QStringLiteral("2"));
    abbrechenKnopf->setAccessibleName(QStringLiteral("Abbrechen"));
    // Nothing here closes the dialog after saving; that is left to `speichern` and the caller.
    QObject::connect(speichernKnopf, &QPushButton::clicked, dialog, std::move(speichern));
    QObject::connect(abbrechenKnopf, &QPushButton::clicked, dialog, &QDialog::reject);
    return knoepfe;
}

void ZeileWaehlen(CEditableListCtrl* liste, int zeile)
{
    const int zahl = liste->model() ? liste->model()->rowCount() : 0;
    if (zahl == 0)
        return;
    // After the last of five rows is deleted, row 4 of 4 left gives min(4, 3) = 3, the new last
    // row.
    const QModelIndex index = liste->model()->index(std::min(zeile, zahl - 1), 0);
    liste->setCurrentIndex(index);
    liste->scrollTo(index);
}
