/*
 * Runs the backup check once without a window: the register is read, the check makes its copies,
 * and their results decide the output and the exit status.
 */
#include "cli/BackupBefehl.h"

#include <iostream>

#include "backup/Datensicherung.h"
#include "backup/GepruefteKopie.h"
#include "common/Dateiauswahl.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"

namespace {

int sichern(Umgebung& umgebung, const Befehlszeile&)
{
    KeineDateiauswahl keineAuswahl;
    Datensicherung sicherung(umgebung, keineAuswahl);
    sicherung.RegisterLesen();
    sicherung.SicherungenPruefen();
    bool fehlerfrei = true;
    for (const Datensicherung::Kopie& kopie : sicherung.Kopien()) {
        // Any result but Gleich counts as a failure, yet the loop goes on so that each copy is
        // told. With no copies the run counts as free of failures.
        if (kopie.ergebnis == Kopierergebnis::Gleich) {
            std::cout << kopie.ziel.u8string() << '\n';
        } else {
            fehlerfrei = false;
            std::cerr << "tagesweiser-cli: " << kopie.ziel.u8string() << " Fehlercode:" << Ergebniszahl(kopie.ergebnis)
                      << '\n';
        }
    }
    if (!fehlerfrei)
        std::cerr << Utf8AusLatin1(sicherung.Zweites().Anzeige().text) << '\n';
    // Flushed before the stream is tested, so that output that could not be written also gives
    // status 1.
    std::cout.flush();
    return fehlerfrei && std::cout ? 0 : 1;
}

} // namespace

Befehl BackupBefehl()
{
    return Befehl{Befehlsform{"backup", {}, {}, 0}, sichern};
}
