// Reads arbitrary bytes as the configuration file and writes it back.
#include <cstdint>
#include <fstream>
#include <unistd.h>

#include "common/Umgebung.h"
#include "config/Konfiguration.h"

namespace {

class StilleMeldungen : public Meldungen {
public:
    void Nachricht(const std::string&, const std::string&, bool) override {}
    bool Frage(const std::string&, const std::string&) override { return false; }
};

std::filesystem::path arbeitsordner()
{
    static const std::filesystem::path ordner = [] {
        std::string vorlage = (std::filesystem::temp_directory_path() / "tw-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(vorlage.data()));
    }();
    return ordner;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FesteUhr uhr(COleDateTime::Datum(2026, 12, 15, 9, 0));
    StilleMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(arbeitsordner(), uhr, meldungen, laufwerke);
    {
        std::ofstream datei(umgebung.Pfad("Tagesweiser.cfg"), std::ios::binary | std::ios::trunc);
        datei.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    KonfigurationLesen(umgebung);
    const Einstellungen gelesen = umgebung.einstellungen;
    KonfigurationSchreiben(umgebung);
    KonfigurationLesen(umgebung);
    if (umgebung.einstellungen.Aufbewahrung != gelesen.Aufbewahrung)
        __builtin_trap();
    return 0;
}
