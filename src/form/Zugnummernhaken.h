#pragma once

class Formular;

// The train-number check and the "Bedarfszug" tick box are built apart from the form (ondemand/); the form calls
// them here at the moments they belong to.
class Zugnummernhaken {
public:
    virtual ~Zugnummernhaken() = default;
    // After every change of the train number by the user and after the period changed.
    virtual void ZugnummerPruefen(Formular& formular) = 0;
    // After the check box "Bedarfszug" was clicked (it shows its new state).
    virtual void BedarfszugAnkreuzen(Formular& formular) = 0;
};
