#pragma once

#include "common/Meldungen.h"

// Message boxes of the companion command: the text goes to standard error; questions are answered "Nein".
class KonsolenMeldungen : public Meldungen {
public:
    void Nachricht(const std::string& text, const std::string& titel, bool ohneBesitzer) override;
    bool Frage(const std::string& text, const std::string& titel) override;
    bool hatteNachricht = false;
};
