#pragma once

#include <string>

// Drive queries of the operating system.
class Laufwerke {
public:
    virtual ~Laufwerke() = default;
    // Whether the folder lies on a removable drive that is plugged in now.
    virtual bool IstWechsellaufwerk(const std::string& ordner) const = 0;
};

// Answers "not removable" for every folder.
class KeineWechsellaufwerke : public Laufwerke {
public:
    bool IstWechsellaufwerk(const std::string&) const override { return false; }
};
