#pragma once

#include <filesystem>

#include "common/Umgebung.h"

// Message boxes that tell nobody and answer "no".
class StilleMeldungen : public Meldungen {
public:
    void Nachricht(const std::string&, const std::string&, bool) override {}
    bool Frage(const std::string&, const std::string&) override { return false; }
};

// A program folder in the temporary directory holding a generated register of `anzahl` entries around
// 15.12.2026 (the clock stands at 09:00 that day) for the signal box "Adorf Af"; removed at the end.
class Benchordner {
public:
    explicit Benchordner(int anzahl = 10000);
    ~Benchordner();
    Benchordner(const Benchordner&) = delete;
    Benchordner& operator=(const Benchordner&) = delete;

    FesteUhr uhr;
    Umgebung umgebung;

private:
    static std::filesystem::path neuerOrdner();

    StilleMeldungen m_meldungen;
    KeineWechsellaufwerke m_laufwerke;
};
