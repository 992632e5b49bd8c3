#pragma once

// The names of the files the program keeps in its folder. Names marked "+ box" follow the signal-box name directly
// (Umgebung::StellwerkPfad); the others stand alone in the folder (Umgebung::Pfad).
namespace Dateinamen {

inline constexpr const char* Eintraege = "Tagesweiser.dat";            // + box: the orders
inline constexpr const char* Bedarfszuege = "Bedarfszug.dat";          // + box: the on-demand templates
inline constexpr const char* EintraegeTemporaer = "Tagesweiser.tmp";   // the rewrite of the orders
inline constexpr const char* BedarfszuegeTemporaer = "Bedarfszug.tmp"; // the rewrite of the on-demand templates
inline constexpr const char* Konfiguration = "Tagesweiser.cfg";
inline constexpr const char* Protokoll = ".log"; // + box
inline constexpr const char* Zugmeldestellen = "Zugmeldestellen.dat";
inline constexpr const char* Via = "VIA.dat";
inline constexpr const char* Fahrzeuge = "Fahrzeuge.dat";
inline constexpr const char* Firmen = "Firma.dat";
inline constexpr const char* Backupregister = "Backup.dat"; // + box
inline constexpr const char* Backupfehler = "Backupfehler.dat";
inline constexpr const char* BackupfehlerTemporaer = "tempfile.dat";
inline constexpr const char* KopieTemporaer = "tempfile.bak";           // in the target's own folder
inline constexpr const char* Tagesblattarchiv = "Tagesblattarchiv.dat"; // + box
inline constexpr const char* Aenderungsnachweis = "Aenderungsnachweis.dat"; // + box: the change record
inline constexpr const char* TagesblattTemporaer = "Tagesblatt.tmp";    // in the archive folder
inline constexpr const char* Schreibsperre = "Tagesweiser.schreibsperre";
inline constexpr const char* Programmsperre = "Tagesweiser.lock";
inline constexpr const char* Versionsgeschichte = "Version.info";

// Every name marked "+ box": the files that, with the backups, make the register of one signal-box name. A new name
// takes them along when the register is taken over, so every new file of that kind is listed here.
inline constexpr const char* MitStellwerk[] = {Eintraege,        Bedarfszuege,      Protokoll,
                                               Backupregister,   Tagesblattarchiv,  Aenderungsnachweis};

} // namespace Dateinamen
