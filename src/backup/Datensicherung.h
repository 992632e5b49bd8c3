#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "backup/Backupregister.h"
#include "backup/GepruefteKopie.h"
#include "backup/Zuruecklesen.h"
#include "backup/Zweitsicherung.h"
#include "common/Dateistand.h"
#include "daylist/Sicherungspruefung.h"

class Dateiauswahl;
class Umgebung;
struct Zuruecklesevorschau;

// The backups of the register: the daily and monthly copies of the entries file in the program folder and in the
// second folder, the register of when they were last made, and the backup commands of the menu. With every backup made
// on the second folder the record of changes is copied there too. Every rebuild of
// the day list runs the check first, so the first rebuild of a day makes that day's backups.
class Datensicherung : public Sicherungspruefung {
public:
    Datensicherung(Umgebung& umgebung, Dateiauswahl& auswahl);

    Zweitsicherung& Zweites() { return m_zweites; }
    const Zweitsicherung& Zweites() const { return m_zweites; }
    const Backupregister& Register() const { return m_register; }

    // Reads the register (at start-up, before the first rebuild); creates it when it is missing.
    void RegisterLesen();

    // Makes the backups that are due by the register. Failed backups are recorded and shown, and retried at the
    // next check; the rebuild always goes on. A recorded date after today counts as due (logged once). A new program
    // folder without an entries file has nothing to back up yet: that is no failure, and the register keeps its
    // dates, so the first check after the first save makes the backups.
    bool SicherungenPruefen() override;
    // The backups of the day and of the month, and the weekly mark; the result is that of the last copy made.
    Kopierergebnis Tagesbackup();
    Kopierergebnis Monatsbackup();
    void Wochenmarke();

    // "Tagesbackup(gestern) erstellen": the daily backup at once, whatever the register says.
    void TagesbackupErstellen();
    // "Backup zurücklesen": after the warning, the file dialog and one question (Nein by default) that names the
    // backup with its date and the orders it holds against those of the register now, the chosen backup replaces the
    // entries file byte for byte; the register it replaces is kept first (BackupZuruecklesen). A file that is no
    // register is refused with its reason before the question.
    Zuruecklesebericht Zuruecklesen();
    // "Backups auf Externes Laufwerk kopieren" and "Backups vom Externen Laufwerk kopieren".
    void AufExternesKopieren();
    void VomExternenKopieren();

    // Every copy the last check made: target and result of its verified copy.
    struct Kopie {
        std::filesystem::path ziel;
        Kopierergebnis ergebnis;
    };
    const std::vector<Kopie>& Kopien() const { return m_kopien; }

private:
    Kopierergebnis backup(const std::string& kuerzel, COleDateTime Backupregister::*datum,
                          const std::string& fehlerImProgramm, const std::string& fehlerImZweiten);
    Kopierergebnis kopieren(const std::filesystem::path& ziel);
    void zukunftBerichtigen(const COleDateTime& heute, const COleDateTime& wochenanfang,
                            const COleDateTime& monatsanfang);
    bool nochKeineEintraege() const;
    enum class Satzrichtung { AufExternes, VomExternen };
    void satzKopieren(Satzrichtung richtung);
    // The record of changes onto the second folder (NachweisZweitkopieren); a failure or refusal is recorded and
    // shown as a failed backup, and its entry goes with the next copy that succeeds.
    void nachweisKopieren();
    std::string zuruecklesenFrage(const std::filesystem::path& datei, const Zuruecklesevorschau& v) const;

    Umgebung& m_umgebung;
    Dateiauswahl& m_auswahl;
    Zweitsicherung m_zweites;
    Backupregister m_register;
    std::vector<Kopie> m_kopien;
    // The entries file and each target as they were after the last copy that compared equal: while neither changed,
    // the copy still holds what it must, and a rebuild does not read and compare the register again.
    struct Gepruefte {
        Dateistand quelle;
        Dateistand ziel;
    };
    std::map<std::filesystem::path, Gepruefte> m_gepruefte;
};

// Copies every backup of the signal box ("Backup_" + name + "*.bak") from one folder to another, each as a verified
// copy; files of the target that are not in the source stay.
Backupsatzkopie BackupsatzKopieren(Umgebung& umgebung, const std::filesystem::path& quelle, const std::filesystem::path& ziel);
