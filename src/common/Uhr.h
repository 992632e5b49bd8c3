#pragma once

#include <cstdint>

#include "common/COleDateTime.h"

// The computer's clock as the logic sees it: current local date and time. Tests hand in a set clock.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual COleDateTime Jetzt() const = 0;

    // Today at 00:00.
    COleDateTime Heute() const { return Jetzt().Mitternacht(); }
};

// The system's local time.
class SystemUhr : public Uhr {
public:
    COleDateTime Jetzt() const override;
};

// The local date and time of a moment given in seconds since 1970 (UTC), e.g. a file's last change; invalid when
// the system cannot convert it.
COleDateTime Ortszeit(std::int64_t sekundenSeit1970);

// A clock that stands still at a set time until it is set or advanced.
class FesteUhr : public Uhr {
public:
    explicit FesteUhr(COleDateTime jetzt) : m_jetzt(jetzt) {}
    COleDateTime Jetzt() const override { return m_jetzt; }
    void Stellen(COleDateTime jetzt) { m_jetzt = jetzt; }
    void Vorstellen(double tage) { m_jetzt = m_jetzt + tage; }

private:
    COleDateTime m_jetzt;
};
