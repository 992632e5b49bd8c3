/*
 * Checks the name and initials of a dispatcher taking over, records the handover as an event and
 * turns such an event back into its parts. DienstUebernehmen writes and AlsDienstuebergabe reads
 * the same text form, so a change to one needs the same change in the other. The initials in
 * Umgebung are the state changed here.
 */
#include "store/Dienstuebergabe.h"

#include <cstring>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Schreibsperre.h"

namespace {

bool buchstabe(unsigned char c)
{
    // ISO 8859-1 letters: A-Z, a-z, 0xC0-0xFF without the signs of multiplication and division.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

} // namespace

bool NamenszeichenGueltig(const std::string& namenszeichen)
{
    if (namenszeichen.empty() || namenszeichen.size() > 6)
        return false;
    for (const char c : namenszeichen)
        if (!buchstabe(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::optional<std::string> DienstAblehnung(const std::string& name, const std::string& namenszeichen)
{
    if (name.empty() || name.size() > 60)
        return L1("Bitte den Namen eingeben (höchstens 60 Zeichen).");
    // Without the cast, a signed char would make every letter above 0x7F negative, and umlauts
    // would be refused as control characters.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return L1("Der Name darf keine Steuerzeichen enthalten.");
    if (!NamenszeichenGueltig(namenszeichen))
        return L1("Das Namenszeichen besteht aus 1 bis 6 Buchstaben.");
    return std::nullopt;
}

bool DienstUebernehmen(Umgebung& umgebung, const std::string& name, const std::string& namenszeichen)
{
    if (const auto grund = DienstAblehnung(name, namenszeichen)) {
        umgebung.meldungen.Nachricht(*grund, "Dienst " + L1("übernehmen"), true);
        return false;
    }
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return false;
    // The initials are set before the event is written, so the old ones are kept to be put back if
    // recording fails.
    const std::string vorher = umgebung.namenszeichen;
    // The handover's own event carries the initials of the one taking over.
    umgebung.namenszeichen = namenszeichen;
    Nachweisschreiber nachweis(umgebung);
    if (!nachweis.Vermerken(std::string(DienstVorgang) + " (" + name + ")")) {
        umgebung.namenszeichen = vorher;
        return false;
    }
    return true;
}

std::optional<Dienstuebergabe> AlsDienstuebergabe(const Nachweiseintrag& e)
{
    const std::string anfang = std::string(DienstVorgang) + " (";
    // BeginntMit must come before back(), which needs a text that is not empty.
    if (e.unvollstaendig || !BeginntMit(e.vorgang, anfang) || e.vorgang.back() != ')')
        return std::nullopt;
    Dienstuebergabe d;
    d.eintrag = e.nr;
    d.zeit = e.zeit;
    // Only the last bracket is cut off, so a name with brackets of its own survives: "(Muster
    // (B))" gives "Muster (B)".
    d.name = e.vorgang.substr(anfang.size(), e.vorgang.size() - anfang.size() - 1);
    d.namenszeichen = e.namenszeichen;
    return d;
}
