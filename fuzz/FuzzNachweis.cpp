// Reads arbitrary bytes as the change record: the reader (whole, for the chain only, event by event), the tail the
// writer reads, the check at the start that brings the record in step with the data files (and keeps a damaged one
// away), and the next save's event. None of them may crash or read out of bounds.
#include <cstdint>
#include <filesystem>

#include "FuzzHilfen.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/Nachweispruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    NachweisZerlegen(bytes, true);
    NachweisZerlegen(bytes, false);
    NachweisDurchgehen(bytes, [](Nachweiseintrag& e) { e.entfernt.swap(e.hinzugefuegt); });
    AbgebrochenerAnfang(bytes, 1);

    FesteUhr uhr(COleDateTime::Datum(2026, 12, 15, 9, 0));
    StilleMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(Arbeitsordner(), uhr, meldungen, laufwerke);
    umgebung.einstellungen.Stellwerk = "Adorf Af";
    const std::string zeile = "815#14.12.2026#16.12.2026#10:00#10:05#Adorf#Bedorf####Sonderzug######\r\n";
    DateiSchreiben(umgebung.StellwerkPfad("Tagesweiser.dat"), reinterpret_cast<const uint8_t*>(zeile.data()),
                   zeile.size());
    DateiSchreiben(NachweisPfad(umgebung), daten, groesse);
    NachweisstandLesen(umgebung);
    NachweisPruefen(umgebung, Pruefart::Abgleichen);
    Einlegung g = EinlegungAusZeile(zeile.substr(0, zeile.size() - 2));
    g.Bemerkungen = "geaendert";
    DatenbankAktualisieren(umgebung, Aktualisierung::Schreiben, g);
    // A damaged record was kept under a name of its own: removed, so that the folder does not fill up.
    for (const auto& eintrag : std::filesystem::directory_iterator(umgebung.Ordner()))
        if (eintrag.path().filename().string().find("_beschaedigt_") != std::string::npos)
            std::filesystem::remove(eintrag.path());
    return 0;
}
