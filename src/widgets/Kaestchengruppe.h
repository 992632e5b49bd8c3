#pragma once

#include <vector>

#include <QObject>

class QCheckBox;

// Check boxes that Tab passes as one stop, as the groups of a Windows dialog do: Tab and Shift+Tab reach the first,
// the arrow keys move among them (Up and Left back, Down and Right on, round), Space ticks the one with the focus. A
// click still focuses any of them.
class Kaestchengruppe : public QObject {
public:
    Kaestchengruppe(std::vector<QCheckBox*> kaestchen, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::vector<QCheckBox*> m_kaestchen;
};
