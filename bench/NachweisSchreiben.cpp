// Writes the generated register and a sealed change record for it into a program folder, for measuring the
// companion's history and verify on it: tw_nachweis_schreiben DIR [EREIGNISSE]. Prints the train number that the
// most events name.
#include <cstdlib>
#include <iostream>

#include "Benchordner.h"
#include "Nachweisgenerator.h"
#include "common/Datei.h"
#include "Registergenerator.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "Aufruf: tw_nachweis_schreiben ORDNER [EREIGNISSE]\n";
        return 2;
    }
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 100000;
    FesteUhr uhr(COleDateTime::Parse("15.12.2026 09:00"));
    StilleMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(argv[1], uhr, meldungen, laufwerke);
    umgebung.einstellungen.Stellwerk = "Adorf Af";
    const bool gut = DateiErsetzen(umgebung.StellwerkPfad("Tagesweiser.dat"), RegisterErzeugen(uhr.Heute(), 10000)) &&
                     DateiErsetzen(umgebung.Pfad("Tagesweiser.cfg"),
                                   "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=31.12.2030\r\n"
                                   "Sortierung=nachAnkunft\r\nFahrzeugvorZugnummer=FzVorSpalte1\r\nVorschautage=365\r\n");
    if (!gut)
        return 1;
    NachweisErzeugen(umgebung, anzahl);
    std::cout << NachweisBeispielzug() << '\n';
    return 0;
}
