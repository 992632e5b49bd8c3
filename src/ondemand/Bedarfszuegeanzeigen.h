#pragma once

#include <optional>

#include <QDialog>

#include "ondemand/Bedarfszugtabelle.h"
#include "widgets/EditorrahmenView.h"

class CEditableListCtrl;
class Umgebung;
class ZellenModel;

// The dialog "Bedarfszüge": every on-demand train template as a row, corrected cell by cell in place, removed with
// "löschen" (menu bar, context menu, Delete key). "Speichern" writes the table into the on-demand trains file,
// "Abbrechen" and Escape discard the changes.
class Bedarfszuegeanzeigen : public QDialog {
    Q_OBJECT
public:
    // Loads the table from the file at once.
    explicit Bedarfszuegeanzeigen(Umgebung& umgebung, QWidget* eltern = nullptr);
    ~Bedarfszuegeanzeigen() override;

    CEditableListCtrl* Liste() const { return m_liste; }

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void zelleUebernehmen(int zeile, int spalte, const std::optional<QString>& text);
    void loeschen();
    void speichern();

    Bedarfszugtabelle m_tabelle;
    CEditableListCtrl* m_liste;
    ZellenModel* m_model;
    Editormenue m_menue;
};
