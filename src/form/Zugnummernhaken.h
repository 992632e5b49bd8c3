#pragma once

class Formular;

// The train-number check and the "Bedarfszug" tick box are built apart from the form; the form calls them here at
// the moments they belong to. Until they are built these calls do nothing.
class Zugnummernhaken {
public:
    virtual ~Zugnummernhaken() = default;
    // After every change of the train number by the user and after the period changed.
    virtual void ZugnummerPruefen(Formular& /*formular*/) {}
    // After the check box "Bedarfszug" was clicked (it shows its new state).
    virtual void BedarfszugAnkreuzen(Formular& /*formular*/) {}
};

// The hooks as long as neither the check nor the tick box is built: nothing happens.
class OhneZugnummernpruefung : public Zugnummernhaken {};
