#include <windows.h>

#include "platform/Warnton.h"

namespace {

// The system's exclamation sound, which plays in the background.
class WindowsWarnton : public Warnton {
public:
    void Abspielen() override { MessageBeep(MB_ICONWARNING); }
};

} // namespace

std::unique_ptr<Warnton> SystemWarnton()
{
    return std::make_unique<WindowsWarnton>();
}
