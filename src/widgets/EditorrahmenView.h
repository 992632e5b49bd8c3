#pragma once

#include <functional>

class CEditableListCtrl;
class QAction;
class QContextMenuEvent;
class QDialog;
class QDialogButtonBox;
class QMenu;
class QMenuBar;

// What the two list editors share: the menu " " with "löschen" (32794) as menu bar and context menu, and the
// buttons "Speichern" (1, the default) and "Abbrechen" (2).
struct Editormenue {
    QMenuBar* leiste;
    QMenu* menue;
    QAction* loeschen;
};

// The menu bar of the dialog; "löschen" also on the Delete key (the in-place editor keeps that key for itself).
Editormenue EditormenueAnlegen(QDialog* dialog, std::function<void()> loeschen);
// Shows the menu at the pointer, or for the context-menu key and Shift+F10 at the list's current row.
void EditormenueZeigen(const Editormenue& menue, CEditableListCtrl* liste, const QContextMenuEvent* ereignis);
// "Speichern" runs `speichern`, "Abbrechen" closes without writing.
QDialogButtonBox* EditorknoepfeAnlegen(QDialog* dialog, std::function<void()> speichern);
// Selects the row, or the last one when the row is beyond the list.
void ZeileWaehlen(CEditableListCtrl* liste, int zeile);
