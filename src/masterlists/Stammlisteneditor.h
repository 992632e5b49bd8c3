#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "masterlists/Stammlisten.h"
#include "store/Editordatei.h"
#include "store/Zeichenpruefung.h"

class Umgebung;

// The editor title of a list, e.g. "Zugmeldestellen bearbeiten".
std::string StammlistenTitel(Stammliste liste);

// The items of one master list while its editor is open: read from the file, kept sorted as the form's boxes are,
// renamed or deleted, and written back as a whole. The editor cannot add items.
class Stammlisteneditor {
public:
    Stammlisteneditor(Umgebung& umgebung, Stammliste liste);

    // Reads the file; empty lines are left out, a missing file is an empty list.
    void Laden();
    const std::vector<std::string>& Eintraege() const { return m_eintraege; }
    const std::string& Titel() const { return m_titel; }

    // Gives the item at `stelle` the typed text (UTF-8) and moves it to its sorted place, which `stelle` then
    // holds. An empty text is accepted. A text the file cannot hold is refused and the item stays.
    Zeichenbefund Umbenennen(std::size_t& stelle, const std::string& utf8);
    // Removes the item; a place beyond the list does nothing.
    void Loeschen(std::size_t stelle);

    // Writes every item as one line in list order (an emptied item as an empty line). False when nothing was
    // written; the user has then been told why.
    bool Speichern();

private:
    Umgebung& m_umgebung;
    std::string m_titel;
    Editordatei m_datei;
    std::vector<std::string> m_eintraege;
};
