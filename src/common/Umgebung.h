#pragma once

#include <filesystem>
#include <string>

#include "common/Einstellungen.h"
#include "common/Laufwerke.h"
#include "common/Meldungen.h"
#include "common/Uhr.h"

// What every operation of the logic works with: the program folder, the clock, the message boxes, the drive
// queries and the settings of this run.
class Umgebung {
public:
    Umgebung(std::filesystem::path ordner, const Uhr& uhr, Meldungen& meldungen, const Laufwerke& laufwerke);

    // Program folder + name. The name is ISO 8859-1 and is converted to the file system's encoding; a separator
    // or NUL in it (on Windows also ":", the drive's mark) becomes "_", and "." or ".." alone is "_", so a name can
    // never lead outside the program folder.
    std::filesystem::path Pfad(const std::string& name) const;
    // Program folder + signal-box name + suffix, e.g. "Tagesweiser.dat".
    std::filesystem::path StellwerkPfad(const std::string& suffix) const
    {
        return Pfad(einstellungen.Stellwerk + suffix);
    }
    const std::filesystem::path& Ordner() const { return m_ordner; }

    const Uhr& uhr;
    Meldungen& meldungen;
    const Laufwerke& laufwerke;
    Einstellungen einstellungen;
    // How long a writer waits for another program's rewrite of a data file to end.
    int sperrWartezeitMs = 5000;
    // The initials of the dispatcher on duty (ISO 8859-1), set by the handover and held until the next one or the
    // end of the run; every event of the change record written meanwhile carries them. Empty: none given.
    std::string namenszeichen;

private:
    std::filesystem::path m_ordner;
};

// Folder + name, the name made safe as Umgebung::Pfad does; the folder is any folder (the second backup folder).
std::filesystem::path OrdnerPfad(const std::filesystem::path& ordner, const std::string& name);
// A folder held as text in the settings (ISO 8859-1) as a path of the file system.
std::filesystem::path TextPfad(const std::string& text);

// A path as text for messages and log lines (ISO 8859-1), with the system's separator throughout (on Windows "\\" also
// where a part came with "/").
std::string PfadText(const std::filesystem::path& pfad);
// A folder held as text, ending with a separator: the system's own is added where none ends it ("\\" on Windows, where
// "/" counts as well, as earlier versions stored "E:\\Tagesweiser-Backup\\").
std::string OrdnerMitTrenner(std::string ordner);
