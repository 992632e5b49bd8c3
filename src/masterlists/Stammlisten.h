#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class Umgebung;

// The four master lists of names that the form offers in its drop-down boxes. Each is a file in the program folder
// holding one name per line (no signal-box prefix).
enum class Stammliste { Firma, Fahrzeuge, Zugmeldestellen, Via };

// The five drop-down boxes of the form; "von" and "nach" both show the reporting points.
enum class Auswahlfeld { Von, Nach, Via, Fahrzeug, Firma };
inline constexpr std::size_t Auswahlfeldzahl = 5;

// "Firma.dat", "Fahrzeuge.dat", "Zugmeldestellen.dat" or "VIA.dat".
const char* StammlistenDatei(Stammliste liste);
// The boxes filled from a list.
std::vector<Auswahlfeld> AuswahlfelderDerListe(Stammliste liste);

// The non-empty lines of a list file, sorted (Auswahlordnung). A missing or unreadable file is an empty list.
std::vector<std::string> StammlisteLesen(const Umgebung& umgebung, Stammliste liste);

// The order of the drop-down boxes: by text without regard to case, umlauts and accents beside their base letter;
// texts that differ only there are ordered by their bytes. Texts are ISO 8859-1.
bool AuswahlVor(const std::string& a, const std::string& b);

// The items of the five boxes as the form shows them, each kept sorted.
class Auswahllisten {
public:
    // Replaces a box's items (empty texts are left out) and sorts them.
    void Setzen(Auswahlfeld feld, std::vector<std::string> eintraege);
    // Fills the boxes of a list from its file.
    void Laden(const Umgebung& umgebung, Stammliste liste);
    const std::vector<std::string>& Eintraege(Auswahlfeld feld) const { return m_listen[index(feld)]; }

    // Adds a text at its sorted place and returns that place; nothing for an empty text or one the box already
    // holds exactly, so a value that cannot be written to its file does not pile up in the box.
    std::optional<std::size_t> Hinzufuegen(Auswahlfeld feld, const std::string& text);

    // What the box shows for a field text: "Firma", "Via" and "Fahrzeug" show the first item that begins with the
    // text (case not counted); "von" and "nach", an empty text and a text no item begins with show the text itself.
    std::string Anzeigetext(Auswahlfeld feld, const std::string& text) const;

private:
    static std::size_t index(Auswahlfeld feld) { return static_cast<std::size_t>(feld); }
    std::array<std::vector<std::string>, Auswahlfeldzahl> m_listen;
};
