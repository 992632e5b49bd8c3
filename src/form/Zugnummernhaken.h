#pragma once

#include <optional>
#include <string>

#include "common/COleDateTime.h"
#include "store/Einlegung.h"

class Umgebung;

// What the train-number check found for the form's record; the form applies it.
struct Zugnummernbefund {
    // The form's record after the check: a template or entry found is copied in, the form's period stays.
    Einlegung satz;
    // The save button's caption: what the next save will do.
    std::string beschriftung;
    // The span found, as the period labels show it; empty when nothing was found.
    std::string labelAm;
    std::string labelBis;
    // The status line.
    std::string meldung;
    // An entry covers the period: the day list goes to the period's start and selects the train.
    bool eintragGefunden = false;
};

// What a click on "Bedarfszug" does to the form.
struct Ankreuzbefund {
    std::string beschriftung;
    // The status line; nothing leaves it as it is.
    std::optional<std::string> meldung;
    // Ticked without a template: the period becomes this span (the timetable's) and the form keeps its own period for
    // the first save to restore.
    bool fahrplanspanne = false;
    COleDateTime spanneAm;
    COleDateTime spanneBis;
};

// The train-number check and the "Bedarfszug" tick box are built apart from the form (ondemand/); the form reads its
// controls, asks them here at the moments they belong to and applies what they return. Nothing leaves the form as
// it is.
class Zugnummernhaken {
public:
    virtual ~Zugnummernhaken() = default;
    // After every change of the train number by the user and after the period changed.
    virtual std::optional<Zugnummernbefund> ZugnummerPruefen(const Umgebung& umgebung, const Einlegung& satz) = 0;
    // After the check box "Bedarfszug" was clicked (the record holds its new state).
    virtual std::optional<Ankreuzbefund> BedarfszugAnkreuzen(const Umgebung& umgebung, const Einlegung& satz) = 0;
};
