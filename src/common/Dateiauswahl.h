#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/COleDateTime.h"

// Whether the file named nameA (last changed aenderungA) is a newer backup than nameB: the order of the open-file
// dialog, given by the backups that know their names.
using NeuereDatei = std::function<bool(const std::string& nameA, const COleDateTime& aenderungA,
                                       const std::string& nameB, const COleDateTime& aenderungB)>;

// The system's folder chooser and open-file dialog as the backup commands ask for them; the window shows real
// ones, tests answer with a fake.
class Dateiauswahl {
public:
    virtual ~Dateiauswahl() = default;
    // The chosen folder as text (ISO 8859-1), without a separator at its end; empty when cancelled.
    virtual std::string OrdnerWaehlen() = 0;
    // An existing file chosen in a dialog that starts in `startordner` and shows the files matching `muster` under
    // the filter name, newest backup first (in the order the chooser was given) and each name whole; nothing when cancelled.
    virtual std::optional<std::filesystem::path> DateiWaehlen(const std::filesystem::path& startordner,
                                                              const std::string& filtername,
                                                              const std::string& muster) = 0;
};

// Cancels every choice: for runs without a user (the companion, tests that do not drive a chooser).
class KeineDateiauswahl : public Dateiauswahl {
public:
    std::string OrdnerWaehlen() override { return std::string(); }
    std::optional<std::filesystem::path> DateiWaehlen(const std::filesystem::path&, const std::string&,
                                                      const std::string&) override
    {
        return std::nullopt;
    }
};
