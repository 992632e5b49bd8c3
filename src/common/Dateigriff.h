#pragma once

#include <cstdint>

#include "common/Dateiergebnis.h"

// An open file of the system (a descriptor, or a Windows handle) that closes itself. Closing is the system's own
// (DateiPosix.cpp, DateiWindows.cpp).
class Dateigriff {
public:
    static constexpr std::intptr_t Keiner = -1;

    Dateigriff() = default;
    explicit Dateigriff(std::intptr_t wert) : m_wert(wert) {}
    ~Dateigriff() { Schliessen(); }
    Dateigriff(Dateigriff&& anderer) noexcept : m_wert(anderer.m_wert) { anderer.m_wert = Keiner; }
    Dateigriff& operator=(Dateigriff&& anderer) noexcept
    {
        if (this != &anderer) {
            Schliessen();
            m_wert = anderer.m_wert;
            anderer.m_wert = Keiner;
        }
        return *this;
    }
    Dateigriff(const Dateigriff&) = delete;
    Dateigriff& operator=(const Dateigriff&) = delete;

    bool Offen() const { return m_wert != Keiner; }
    std::intptr_t Wert() const { return m_wert; }
    // Closes the file; the result of the close (success when none was open).
    Dateiergebnis Schliessen();

private:
    std::intptr_t m_wert = Keiner;
};
