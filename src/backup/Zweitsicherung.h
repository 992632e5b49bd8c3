#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "backup/Warnzeile.h"

class Dateiauswahl;
class Umgebung;

// The second backup on a removable drive: the choice of its folder, the drive checks, the error file of failed
// backups and the warning line that says when the program may not replace the paper register (no folder, the drive
// not plugged in, the folder on the program's own drive, or a backup that failed).
class Zweitsicherung {
public:
    Zweitsicherung(Umgebung& umgebung, Dateiauswahl& auswahl);
    // Writes the error entries still kept back because another program held the lock (BackupfehlerNachtragen).
    ~Zweitsicherung();
    Zweitsicherung(const Zweitsicherung&) = delete;
    Zweitsicherung& operator=(const Zweitsicherung&) = delete;

    const Warnzeile& Anzeige() const { return m_anzeige; }
    // Called after every change of the warning line, so the window can show it.
    void BeiAnzeige(std::function<void()> anzeigen) { m_anzeigen = std::move(anzeigen); }
    // No failed backup of this signal box is on record.
    bool Korrekt() const { return m_korrekt; }

    // At start-up, after the configuration and the backup register were read: takes the error state, then checks the
    // folder, or asks for one when none is chosen and a second backup is wanted. A folder chosen on a stick that is
    // not plugged in is no missing folder: nothing is asked, the warning says it cannot be reached.
    void Startpruefung();
    // A drive was plugged in or removed: the configuration is read again and the warning line refreshed. True when
    // the chosen folder can be reached again (or for the first time since the start): the copies left out while it
    // could not are due now.
    bool Geraetewechsel();
    // Shows the warning that fits the folder and the error state, or the title when all is well.
    void StatusAktualisieren();
    // "Backupordner festlegen": only a folder on a removable drive other than the program's is taken; taking it
    // switches the second backup on ("Kein zweites Backup" no longer marked). True when a folder was taken.
    bool BackupordnerFestlegen();
    // "Kein zweites Backup": switches the wish for a second backup off (with a warning) or on again.
    void ZweitesBackupUmschalten();

    // The chosen folder stays a setting while its stick is out; whether it can be reached is asked anew here.
    bool OrdnerErreichbar() const;
    // The folder the second copies go to now: the chosen one while its drive can be reached, else empty (the copies
    // are then left out, and made once it is back).
    std::string ErreichbarerOrdner() const;

    // A failed backup: recorded in the error file under its full path, then the warning line refreshed.
    void FehlerHinzufuegen(const std::filesystem::path& pfad, int code);
    // A backup succeeded: the entries of its kind leave the error file, the error state is taken anew.
    void FehlerEntfernen(const std::string& text);
    // A check found nothing to back up yet (a new program folder): the error state is taken from the error file
    // alone, and a warning of failed backups goes when none is on record.
    void NichtsZuSichern();
    // Shows a text in the warning line in place of the title.
    void Warnen(const std::string& text);

private:
    void entwarnen();
    bool aufProgrammlaufwerk(const std::string& ordner) const;
    // The folder the user chooses, with the separator appended; empty when cancelled.
    std::string ordnerWaehlen();

    Umgebung& m_umgebung;
    Dateiauswahl& m_auswahl;
    bool m_korrekt = false;
    // Whether the folder could be reached at the last check (start, device change, choice).
    bool m_erreichbar = false;
    Warnzeile m_anzeige;
    std::function<void()> m_anzeigen;
};
