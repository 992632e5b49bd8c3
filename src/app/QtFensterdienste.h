#pragma once

#include <memory>

#include "app/Fensterdienste.h"

// The services of the program's own window: the system clock and drives, the desktop's warning sound and text
// editor, and the message boxes, choosers and dialogs of Qt, which open over the window once it stands. Made before
// the window and kept until it is gone.
class QtFensterdienste {
public:
    QtFensterdienste();
    ~QtFensterdienste();
    QtFensterdienste(const QtFensterdienste&) = delete;
    QtFensterdienste& operator=(const QtFensterdienste&) = delete;

    // The services for the window's constructor.
    Fensterdienste Dienste();

private:
    struct Teile;
    std::unique_ptr<Teile> m_teile;
};
