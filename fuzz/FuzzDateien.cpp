// Reads arbitrary bytes as the smaller files of the program folder: the on-demand trains file in its editor and in
// the train-number check's lookup, a master list in its editor, the backup register, the error file, and a backup
// chosen for a restore (its orders counted, its date read from its name). None of them may crash or read out of
// bounds, and saving what was read must not either.
#include <cstdint>

#include "FuzzHilfen.h"
#include "backup/Backupfehler.h"
#include "backup/Backupregister.h"
#include "backup/Sicherungsnamen.h"
#include "backup/Zuruecklesen.h"
#include "common/Umgebung.h"
#include "form/EinlegungSuchen.h"
#include "masterlists/Stammlisteneditor.h"
#include "ondemand/Bedarfszugtabelle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FesteUhr uhr(COleDateTime::Datum(2026, 12, 15, 9, 0));
    StilleMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(Arbeitsordner(), uhr, meldungen, laufwerke);
    for (const char* name : {"Bedarfszug.dat", "Zugmeldestellen.dat", "Backup.dat", "Backupfehler.dat"})
        DateiSchreiben(umgebung.Pfad(name), daten, groesse);

    Bedarfszugtabelle tabelle(umgebung);
    tabelle.Laden();
    if (!tabelle.Zeilen().empty()) {
        tabelle.ZelleUebernehmen(0, groesse % Bedarfszugspaltenzahl, std::string("12:34"));
        tabelle.Speichern();
    }
    Einlegung referenz;
    referenz.Zugnummer = "815";
    referenz.Am = referenz.Bis = uhr.Heute();
    EinlegungSuchen(umgebung.Pfad("Bedarfszug.dat"), referenz);

    Stammlisteneditor liste(umgebung, Stammliste::Zugmeldestellen);
    liste.Laden();
    liste.Speichern();

    RegisterLesen(umgebung);
    BackupfehlerPruefen(umgebung);
    BackupfehlerEntfernen(umgebung, "Backup_");

    ZuruecklesenVorschau(umgebung, umgebung.Pfad("Backup.dat"));
    ZeitpunktAusName(std::string(reinterpret_cast<const char*>(daten), groesse));
    return 0;
}
