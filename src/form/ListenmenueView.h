#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QObject>

#include "form/Zugmarkierung.h"

class Formular;
class QAction;
class QMenu;
class QPoint;
class TageslisteView;
class Umgebung;

// The day list's own context menu (131: "Zug gefahren", "Zug NICHT gefahren", "Verlauf…"): opened by a right click on
// a row, or from the keyboard (the context-menu key, Shift+F10) on the selected row. The first two mark the row's train
// run or not run, rebuild the list and say what they did in the status line; "Verlauf…" shows the history of the
// row's train number.
class ListenmenueView : public QObject {
    Q_OBJECT
public:
    // The outcome of each command goes to the form's status line. verlaufZeigen shows the history of a train number
    // (ISO 8859-1); the window's, as its windows are above the form.
    ListenmenueView(TageslisteView* liste, Umgebung& umgebung, std::function<void()> tageslisteAufbauen,
                    Formular& formular, std::function<void(const std::string&)> verlaufZeigen);

    QMenu* Menue() const { return m_menue; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // A request at a point of the list's viewport: selects the row under it and opens the menu there.
    void menueAnfordern(const QPoint& punkt);
    void zugGefahren();
    void zugNichtGefahren();
    void verlaufZeigen();
    void melden(Markierergebnis ergebnis, bool gefahren, const std::optional<Listenzeile>& zeile);

    TageslisteView* m_liste;
    Umgebung& m_umgebung;
    std::function<void()> m_tageslisteAufbauen;
    Formular& m_formular;
    std::function<void(const std::string&)> m_verlaufZeigen;
    QMenu* m_menue;
    QAction* m_gefahren;
    QAction* m_nichtGefahren;
    QAction* m_verlauf;
};
