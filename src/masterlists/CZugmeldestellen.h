#pragma once

#include <optional>

#include <QDialog>

#include "masterlists/Stammlisteneditor.h"
#include "widgets/EditorrahmenView.h"

class CEditableListCtrl;
class Umgebung;
class ZellenModel;

// The editor of one master list: its items sorted, renamed in place (double click or F2), removed with "löschen"
// (menu bar, context menu, Delete key). "Speichern" writes the list file, "Abbrechen" and Escape discard the
// changes. New items come only from saving entries in the form.
class CZugmeldestellen : public QDialog {
    Q_OBJECT
public:
    // Loads the list from its file at once.
    CZugmeldestellen(Umgebung& umgebung, Stammliste liste, QWidget* eltern = nullptr);
    ~CZugmeldestellen() override;

    CEditableListCtrl* Liste() const { return m_liste; }

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void umbenennen(int zeile, const std::optional<QString>& text);
    void loeschen();
    void speichern();

    Stammlisteneditor m_editor;
    CEditableListCtrl* m_liste;
    ZellenModel* m_model;
    Editormenue m_menue;
};
