#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/Nachweiseintrag.h"

class Umgebung;

// The shift handover ("Dienst übernehmen"): the dispatcher taking over gives name and initials; it is an event of
// the change record of its own, and every later event of the same writer carries the initials (Umgebung's
// namenszeichen) until the next handover or the end of the run.

// The Vorgang of a handover, followed by " (" name ")": "Dienst übernommen (Erika Muster)" (ISO 8859-1).
inline constexpr const char* DienstVorgang = "Dienst \xfc"
                                             "bernommen";

// A handover as the record holds it. Texts ISO 8859-1.
struct Dienstuebergabe {
    std::uint64_t eintrag = 0; // the event's number
    std::string zeit;          // "DD.MM.YYYY HH:MM:SS"
    std::string name;
    std::string namenszeichen;
};

// Initials: 1 to 6 letters (A-Z, a-z and the letters of ISO 8859-1).
bool NamenszeichenGueltig(const std::string& namenszeichen);

// Why name and initials cannot be taken (one German sentence, ISO 8859-1), or nothing. The name: 1 to 60
// characters without control characters, blanks around it taken off by the caller.
std::optional<std::string> DienstAblehnung(const std::string& name, const std::string& namenszeichen);

// The handover as an event: under the writer lock the record is brought in step and the event appended; then the
// environment carries the initials. False, with the user told, when the lock or the record failed or the input is
// refused (nothing recorded, the initials as before).
bool DienstUebernehmen(Umgebung& umgebung, const std::string& name, const std::string& namenszeichen);

// The handover an event records, or nothing for any other event.
std::optional<Dienstuebergabe> AlsDienstuebergabe(const Nachweiseintrag& e);
