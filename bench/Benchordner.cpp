/*
 * Sets up a throwaway program folder with fixed settings and a generated entries file, and deletes
 * it when the object is destroyed.
 */
#include "Benchordner.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "Registergenerator.h"

std::filesystem::path Benchordner::neuerOrdner()
{
    std::string vorlage = (std::filesystem::temp_directory_path() / "tagesweiser-bench-XXXXXX").string();
    // mkdtemp replaces the six X in place, so vorlage then holds the name of the folder it
    // created.
    if (!mkdtemp(vorlage.data()))
        throw std::runtime_error("kein temporärer Ordner");
    return vorlage;
}

Benchordner::Benchordner(int anzahl)
    : uhr(COleDateTime::Parse("15.12.2026 09:00")), umgebung(neuerOrdner(), uhr, m_meldungen, m_laufwerke)
{
    Einstellungen& e = umgebung.einstellungen;
    e.Stellwerk = "Adorf Af";
    e.Fahrplanperiode = COleDateTime::Parse("31.12.2030");
    e.sortierung = Sortierung::nachAnkunft;
    e.FahrzeugvorZugnummer = true;
    e.Vorschautage = 365;
    std::ofstream datei(umgebung.StellwerkPfad("Tagesweiser.dat"), std::ios::binary);
    datei << RegisterErzeugen(uhr.Heute(), anzahl);
}

Benchordner::~Benchordner()
{
    std::error_code fehler;
    // With an error_code a failed removal does not throw; an exception leaving a destructor would
    // end the program.
    std::filesystem::remove_all(umgebung.Ordner(), fehler);
}
