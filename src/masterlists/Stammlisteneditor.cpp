/*
 * Keeps a master list in memory as sorted ISO 8859-1 items and writes it back as a whole. The
 * constructor only sets the path, so Laden has to run before anything is edited. Renaming and
 * deleting touch the items alone, while m_datei keeps the file's state as last read or written;
 * Speichern hands that state over together with the new text.
 */
#include "masterlists/Stammlisteneditor.h"

#include <algorithm>
#include <string_view>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"

std::string StammlistenTitel(Stammliste liste)
{
    switch (liste) {
    case Stammliste::Zugmeldestellen: return "Zugmeldestellen bearbeiten";
    case Stammliste::Via: return "Via-Stationen bearbeiten";
    case Stammliste::Fahrzeuge: return "Fahrzeuge bearbeiten";
    case Stammliste::Firma: return "Firmen bearbeiten";
    }
    return std::string();
}

Stammlisteneditor::Stammlisteneditor(Umgebung& umgebung, Stammliste liste)
    : m_umgebung(umgebung), m_titel(StammlistenTitel(liste))
{
    m_datei.pfad = umgebung.Pfad(StammlistenDatei(liste));
}

void Stammlisteneditor::Laden()
{
    m_datei = EditordateiLesen(m_datei.pfad);
    m_eintraege.clear();
    std::size_t anfang = 0;
    std::string_view zeile;
    // zeile only points into m_datei.inhalt; emplace_back makes a string of its own from it.
    while (NaechsteZeile(m_datei.inhalt, anfang, zeile))
        if (!zeile.empty())
            m_eintraege.emplace_back(zeile);
    std::stable_sort(m_eintraege.begin(), m_eintraege.end(), AuswahlVor);
}

Zeichenbefund Stammlisteneditor::Umbenennen(std::size_t& stelle, const std::string& utf8)
{
    const Zeichenbefund befund = ZeichenPruefen(utf8);
    if (!befund.speicherbar || stelle >= m_eintraege.size())
        return befund;
    // The item is taken out before the search, so the place found needs no correction: renaming A
    // to D in A, C, E leaves C, E, and D goes to place 1.
    m_eintraege.erase(m_eintraege.begin() + static_cast<std::ptrdiff_t>(stelle));
    const std::string text = Latin1AusUtf8(utf8);
    const auto neu = std::upper_bound(m_eintraege.begin(), m_eintraege.end(), text, AuswahlVor);
    stelle = static_cast<std::size_t>(neu - m_eintraege.begin());
    m_eintraege.insert(neu, text);
    return befund;
}

void Stammlisteneditor::Loeschen(std::size_t stelle)
{
    if (stelle < m_eintraege.size())
        m_eintraege.erase(m_eintraege.begin() + static_cast<std::ptrdiff_t>(stelle));
}

bool Stammlisteneditor::Speichern()
{
    std::string inhalt;
    for (const std::string& eintrag : m_eintraege)
        inhalt += eintrag + "\r\n";
    if (!EditordateiSchreiben(m_umgebung, m_datei, inhalt))
        return false;
    // After a successful write, the new text becomes the known state for the next save; after a
    // failure, the old one stays.
    m_datei.vorhanden = true;
    m_datei.inhalt = inhalt;
    return true;
}
