/*
 * Makes a set of check boxes a single stop for the Tab key, with the arrow keys moving the focus
 * inside it. The constructor installs the group as event filter on each box, and the filter turns
 * an arrow key into a focus change without touching any check state.
 */
#include "widgets/Kaestchengruppe.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QCheckBox>
#include <QKeyEvent>

Kaestchengruppe::Kaestchengruppe(std::vector<QCheckBox*> kaestchen, QObject* eltern)
    : QObject(eltern), m_kaestchen(std::move(kaestchen))
{
    for (std::size_t i = 0; i < m_kaestchen.size(); ++i) {
        if (i > 0)
            m_kaestchen[i]->setFocusPolicy(Qt::ClickFocus);
        m_kaestchen[i]->installEventFilter(this);
    }
}

bool Kaestchengruppe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return QObject::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    int schritt = 0;
    switch (taste->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: schritt = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: schritt = 1; break;
    default: return QObject::eventFilter(objekt, ereignis);
    }
    // Arrows from the numeric keypad carry KeypadModifier and count as plain ones; combinations
    // with Shift, Ctrl or Alt go on to the box.
    if (taste->modifiers() != Qt::NoModifier && taste->modifiers() != Qt::KeypadModifier)
        return QObject::eventFilter(objekt, ereignis);
    const auto stelle = std::find(m_kaestchen.begin(), m_kaestchen.end(), objekt);
    if (stelle == m_kaestchen.end())
        return QObject::eventFilter(objekt, ereignis);
    const auto anzahl = static_cast<std::ptrdiff_t>(m_kaestchen.size());
    // Adding anzahl keeps the left side of % from going negative: with three boxes, Up on the
    // first gives (0 - 1 + 3) % 3 = 2, the last.
    const std::ptrdiff_t naechstes = (std::distance(m_kaestchen.begin(), stelle) + schritt + anzahl) % anzahl;
    m_kaestchen[static_cast<std::size_t>(naechstes)]->setFocus(schritt > 0 ? Qt::TabFocusReason
                                                                           : Qt::BacktabFocusReason);
    return true;
}
