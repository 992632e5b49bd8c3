// Writes the generated register into a program folder, for measuring the companion command on it:
// tw_register_schreiben DIR [ANZAHL]
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Registergenerator.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "Aufruf: tw_register_schreiben ORDNER [ANZAHL]\n";
        return 2;
    }
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 10000;
    std::ofstream datei(std::string(argv[1]) + "/Adorf AfTagesweiser.dat", std::ios::binary);
    datei << RegisterErzeugen(COleDateTime::Parse("15.12.2026"), anzahl);
    std::ofstream konfiguration(std::string(argv[1]) + "/Tagesweiser.cfg", std::ios::binary);
    konfiguration << "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=31.12.2030\r\nSortierung=nachAnkunft\r\n"
                     "FahrzeugvorZugnummer=FzVorSpalte1\r\nVorschautage=365\r\n";
    return datei && konfiguration ? 0 : 1;
}
