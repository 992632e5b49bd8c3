#pragma once

#include <string>
#include <vector>

// A removable drive that is mounted now: where its files are and the name it carries (ISO 8859-1).
struct Wechsellaufwerk {
    std::string ordner;
    std::string bezeichnung;
};

// Drive queries of the operating system. Folders are texts as the settings hold them (ISO 8859-1).
class Laufwerke {
public:
    virtual ~Laufwerke() = default;
    // Whether the folder lies on a removable drive that is plugged in now. A missing folder is not.
    virtual bool IstWechsellaufwerk(const std::string& ordner) const = 0;
    // Whether the two folders lie on the same drive, so that one damaged drive would take both.
    virtual bool GleichesLaufwerk(const std::string& ordner1, const std::string& ordner2) const = 0;
    // The removable drives mounted now, to be offered when a folder for the second backup is chosen.
    virtual std::vector<Wechsellaufwerk> Eingesteckte() const { return {}; }
};

// Answers "not removable" for every folder and "same drive" only for the same text.
class KeineWechsellaufwerke : public Laufwerke {
public:
    bool IstWechsellaufwerk(const std::string&) const override { return false; }
    bool GleichesLaufwerk(const std::string& ordner1, const std::string& ordner2) const override
    {
        return ordner1 == ordner2;
    }
};
