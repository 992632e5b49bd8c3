#pragma once

#include <optional>

#include "common/COleDateTime.h"

// The reminder that the timetable period ends within three days: the dialog "Fahrplanperiode" asks for a new end.
class Fahrplanperiodenfrage {
public:
    virtual ~Fahrplanperiodenfrage() = default;
    // The date confirmed with OK; nothing when the dialog was cancelled. bisher is the setting's current end of the
    // period (the dialog itself keeps the date of its last opening).
    virtual std::optional<COleDateTime> NeuesEnde(const COleDateTime& bisher) = 0;
};

// Answers every reminder with "Abbrechen" (the companion command opens no dialog).
class FahrplanperiodeAbbrechen : public Fahrplanperiodenfrage {
public:
    std::optional<COleDateTime> NeuesEnde(const COleDateTime&) override { return std::nullopt; }
};
