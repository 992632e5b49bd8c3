#pragma once

#include <memory>

// The desktop's standard warning sound, asked for by the status line when a new warning appears.
class Warnton {
public:
    virtual ~Warnton() = default;
    // Starts the sound and returns at once; where no sound can be played nothing happens.
    virtual void Abspielen() = 0;
};

// No sound at all: for tests, and for builds without a sound library.
class StillerWarnton : public Warnton {
public:
    void Abspielen() override {}
};

// The warning sound of this platform.
std::unique_ptr<Warnton> SystemWarnton();
