#pragma once

#include "form/Zugnummernhaken.h"

// The train-number check of the entry form: looks the form's train and period up in the on-demand trains file and in
// the entries file and says what the form is to show and what the next save will do; and the "Bedarfszug" tick box,
// which prepares the form for a new on-demand train.
class Zugnummernpruefung : public Zugnummernhaken {
public:
    // A template covering the period fills the form (keeping the period) and offers "Bedarfszug einlegen", with a
    // warning when none of the period's days is one of its running days; an entry covering the period overrides it,
    // offers "Einlegung ändern" and brings the day list to the period's start with the train's row selected. The
    // period labels show the span found, the status line the warnings. With neither found, a ticked "Bedarfszug" box
    // (a new on-demand train being set up) stays ticked and keeps "Bedarfszug anlegen" and its instruction.
    std::optional<Zugnummernbefund> ZugnummerPruefen(const Umgebung& umgebung, const Einlegung& satz) override;
    // Ticked without a template: the period becomes today to the end of the timetable period (the form's period is
    // kept for the first save to restore) and the status line tells the two saves. Ticked with a template: the next
    // save inserts the train. Cleared: a plain save.
    std::optional<Ankreuzbefund> BedarfszugAnkreuzen(const Umgebung& umgebung, const Einlegung& satz) override;
};
