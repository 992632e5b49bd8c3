#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "print/Nachweisstempel.h"

class Archivdruckerwahl;
class Texteditor;
class Umgebung;
class Zweitsicherung;

// The archive of day sheets: the folder "Tagesblätter" holds one PDF/A per signal box and day, the sheet exactly as
// "Drucken" prints it on a colour printer, stamped with where the record of changes stood when it was made. A day is
// archived once no run mark of it can change any more (two days before today), from the first day the archive knows on;
// a sheet once written is never rewritten or removed. With a second backup folder in use, every sheet is copied (and
// compared) into "Tagesblätter" there too.
class Tagesblattarchiv {
public:
    // zweites records and shows failures as it does for the backups.
    Tagesblattarchiv(Umgebung& umgebung, Archivdruckerwahl& drucker, Zweitsicherung& zweites);

    // The days whose sheet, or its copy in the second folder, is missing, in date order. The first check of a signal
    // box notes today as the archive's first day, so a new folder makes no sheets for the past. Under the placeholder
    // name of a folder without configuration nothing is due and no first day is noted.
    std::vector<COleDateTime> FaelligeTage();
    // Makes the sheet of one day (and its second copy); nothing under the placeholder name. A failure is logged,
    // recorded in the error file and shown in the warning line; the day stays due and is tried again at the next check.
    bool TagArchivieren(const COleDateTime& tag);
    // Every due day in date order; stops at the first failure.
    bool Pruefen();
    // The files the archive wrote since it was made: sheets and their second copies.
    const std::vector<std::filesystem::path>& Geschrieben() const { return m_geschrieben; }
    // "Tagesblätter anzeigen": the archive folder, made first when it is missing, in the desktop's file manager; a
    // folder that cannot be made or opened is told.
    void OrdnerZeigen(Texteditor& dateimanager);

private:
    std::optional<std::filesystem::path> ordnerAnlegen();
    std::optional<COleDateTime> beginnLesen();
    bool vorhanden(const COleDateTime& tag) const;
    bool blattSchreiben(const COleDateTime& tag, const std::filesystem::path& blatt);
    bool blattDrucken(const COleDateTime& tag, std::string& pdf);
    // Where the record of changes stands now; none before it exists.
    std::optional<Nachweisstempel> nachweisstempel() const;
    // The verified copy of a sheet into the second folder; a failure is recorded as the backups' are.
    bool zweitkopie(const std::filesystem::path& blatt, const std::filesystem::path& kopie, const COleDateTime& tag);
    void fehlerMelden(const std::filesystem::path& pfad, int code, const std::string& warnung);
    void fehlerEntfernen(const std::string& name);

    Umgebung& m_umgebung;
    Archivdruckerwahl& m_drucker;
    Zweitsicherung& m_zweites;
    std::vector<std::filesystem::path> m_geschrieben;
    // What the last check found, so a check with nothing due touches no file: the box and second folder it was for,
    // the first day, and the last day up to which every sheet was there.
    std::string m_stellwerk;
    std::string m_zweiterOrdner;
    std::optional<COleDateTime> m_beginn;
    bool m_beginnLesen = true; // false once the first-day file was found unreadable, until the box changes
    std::optional<COleDateTime> m_vollstaendigBis;
};

// The archive folder "Tagesblätter" below a folder.
std::filesystem::path TagesblattOrdner(const std::filesystem::path& ordner);
// "<signal box> YYYY-MM-DD.pdf" (ISO 8859-1), so the sheets sort by date.
std::string Tagesblattname(const std::string& stellwerk, const COleDateTime& tag);
// "Anordnungen über den Zugverkehr <signal box> DD.MM.YYYY".
std::string Tagesblatttitel(const std::string& stellwerk, const COleDateTime& tag);
// The file that holds the first day of the archive of the signal box in use.
std::filesystem::path ArchivbeginnPfad(const Umgebung& umgebung);
// The first day the archive of a new name of the box covers when the register of `alt` is taken over: the first day
// from `beginn` (the old first day) on whose sheet under the old name is missing, so it is made under the new one;
// else the first day not yet due. The old sheets keep their names: each was made under the name it carries.
COleDateTime ArchivbeginnFuerNeuenNamen(const Umgebung& umgebung, const std::string& alt, const COleDateTime& beginn);
