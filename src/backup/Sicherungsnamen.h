#pragma once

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
// The whole backup set of a signal box in a folder: daily and monthly backups.
std::string Backupsatzmuster(const std::string& stellwerk);

// Whether a file name matches a pattern in which "*" stands for any run of characters (case counts).
bool PasstZuMuster(const std::string& name, const std::string& muster);
