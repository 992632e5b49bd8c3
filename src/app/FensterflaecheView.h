#pragma once

#include <QWidget>

struct Einstellungen;
class TageslisteView;

// The client area of the main window below the menu bar, in the window's colour. It paints the paper form's column
// headings above the day list, at the column edges the list gives, over the list's width only, so that a heading
// scrolled sideways does not run beside the list; the other controls lie on top. It tells the window when its
// controls need placing anew.
class FensterflaecheView : public QWidget {
    Q_OBJECT
public:
    explicit FensterflaecheView(QWidget* fenster);

    // The list the heading goes with, and the settings that say whether it shows whole or reduced.
    void FormkopfZeigen(const TageslisteView& liste, const Einstellungen& einstellungen);

signals:
    // The size changed.
    void Vergroessert();
    // The font changed (also the application's).
    void SchriftGeaendert();
    // A label got a new text and asks for room.
    void LayoutVerlangt();

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const TageslisteView* m_liste = nullptr;
    const Einstellungen* m_einstellungen = nullptr;
};
