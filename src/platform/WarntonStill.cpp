#include "platform/Warnton.h"

// Built where no sound library was found: the warnings are shown without a sound.
std::unique_ptr<Warnton> SystemWarnton()
{
    return std::make_unique<StillerWarnton>();
}
