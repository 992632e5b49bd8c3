#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "common/Uhr.h"
#include "daylist/Listenaufbau.h"
#include "store/Einlegung.h"

// The entries file, read once for a rebuild. A line without a train number (an empty line, a line without "#")
// and a line cut short are passed over, so a damaged line never hides the orders after it. The period and running days of every record
// are known from the start; the full record is read from its line only when a day needs it.
class Einlegungsregister {
public:
    // Reads the file; false when it cannot be opened (the register is then empty).
    bool Lesen(const std::filesystem::path& datei);
    // The register of a file's content.
    void Setzen(std::string inhalt);

    // Records in file order.
    size_t Anzahl() const { return m_saetze.size(); }
    const COleDateTime& Bis(size_t i) const { return m_saetze[i].bis; }
    const Einlegung& Eintrag(size_t i);

    // The day loop of a rebuild: every record that may give a row on a day goes to the builder, the days in
    // ascending order and within a day in file order, so the rows are those of a pass over the whole file for
    // every day. A day's work grows with the records valid around it, not with the file.
    void TageDurchlaufen(Listenaufbau& aufbau, const COleDateTime& tag, const Tagesbereich& bereich, const Uhr& uhr);

private:
    struct Satz {
        size_t anfang;
        size_t laenge;
        COleDateTime bis;
        COleDateTime amMitternacht;
        COleDateTime bisTagesende;
        // Rows are only possible on days whose value lies from erster to letzter (the period, widened by the
        // day after it for trains departing after midnight, with a margin).
        double erster;
        double letzter;
        std::uint8_t tage; // running days, bit 0 = Sonntag ... bit 6 = Samstag; 0 when no row is possible
    };
    void satzAufnehmen(size_t anfang, size_t laenge);

    std::string m_inhalt;
    std::vector<Satz> m_saetze;
    std::vector<std::unique_ptr<Einlegung>> m_eintraege;
};
