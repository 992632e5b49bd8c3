#pragma once

#include <optional>
#include <string>

#include "common/COleDateTime.h"

// Names of the backup files. A backup holds the state at the end of the day or month before today, so its code
// names that day or month, and the date in the name tells when it was made:
// "Backup_" + signal-box name + "_" + code + "dd.mm.yyyy" + ".bak".

// "t7Sonntag" on a Monday ... "t6Samstag" on a Sunday.
std::string Wochentagskuerzel(const COleDateTime& heute);
// "m12Dezember" in January ... "m11November" in December.
std::string Monatskuerzel(const COleDateTime& heute);

// "Backup_" + signal-box name + "_" + code: the part of a backup name that stays the same from one backup of this
// kind to the next.
std::string Backuppraefix(const std::string& stellwerk, const std::string& kuerzel);
std::string Backupname(const std::string& stellwerk, const std::string& kuerzel, const COleDateTime& heute);

// The files an older backup of the same kind may have: the name with its date and ".bak" replaced by "*.bak".
std::string Rotationsmuster(const std::string& name);
// The whole backup set of a signal box in a folder: daily and monthly backups, and the registers kept by restores.
std::string Backupsatzmuster(const std::string& stellwerk);

// The register a restore replaced, kept in the program folder: "Backup_" + signal-box name + "_vor Zurücklesen_" +
// "yyyy-mm-dd_hh-mm-ss" + ".bak". It belongs to the backup set, so it travels to and from the stick and can be
// restored itself; its code matches no rotation pattern, so no backup ever removes it, and its names sort by time.
std::string Aufbewahrungsname(const std::string& stellwerk, const COleDateTime& jetzt);
// The name a backup of the signal box `alt` takes for the box `neu`: a daily or monthly backup or a kept register of
// `alt` with the box's name replaced. Nothing for any other name, also not for that of a box whose name merely
// begins with `alt` and "_".
std::optional<std::string> BackupnameFuerNeuenNamen(const std::string& name, const std::string& alt,
                                                    const std::string& neu);
// When a backup was made, as its name tells it ("dd.mm.yyyy" of a daily or monthly backup, date and time of a kept
// register); an invalid date when the name carries none.
COleDateTime ZeitpunktAusName(const std::string& name);
// Whether file a was made after file b, for lists of backups newest first: by the moment its name tells, else by its
// last change; the same moment is decided by the last change, then by name. Invalid dates count as oldest.
bool NeuereSicherung(const std::string& nameA, const COleDateTime& aenderungA, const std::string& nameB,
                     const COleDateTime& aenderungB);

// What every error-file entry of an archived day sheet of this signal box contains: the archive folder and the box's
// name.
std::string Tagesblattfehlermarke(const std::string& stellwerk);

// Whether a file name matches a pattern in which "*" stands for any run of characters (case counts).
bool PasstZuMuster(const std::string& name, const std::string& muster);
