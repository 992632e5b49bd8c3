#pragma once

#include <optional>
#include <string>

#include "common/COleDateTime.h"

class Umgebung;

// The answers of the dialog "Tagesweiser einrichten", which sets up a program folder that has no configuration yet.
struct Einrichtungswerte {
    std::string stellwerk; // UTF-8 as typed, so that a character the files cannot hold reaches the check
    COleDateTime fahrplanende;
    std::string backupordner; // ISO 8859-1 as the folder chooser gives it; empty when none is chosen
    bool keinZweitesBackup = false;
};

// Why the answers cannot be taken, one reason per field; an empty text where the field can be used.
struct Einrichtungspruefung {
    std::string stellwerk;
    std::string fahrplanende;
    std::string backupordner;
    bool Zulaessig() const { return stellwerk.empty() && fahrplanende.empty() && backupordner.empty(); }
};

// The dialog as the start asks for it: shows the proposal; OK returns the answers (only answers that pass
// EinrichtungPruefen can be confirmed), Abbrechen, Escape and the close box return nothing.
class Einrichtungsdialog {
public:
    virtual ~Einrichtungsdialog() = default;
    virtual std::optional<Einrichtungswerte> Oeffnen(const Einrichtungswerte& vorschlag) = 0;
};

// Answers with "Abbrechen": the folder starts as it always did (runs without a user, tests of the start).
class EinrichtungAbbrechen : public Einrichtungsdialog {
public:
    std::optional<Einrichtungswerte> Oeffnen(const Einrichtungswerte&) override { return std::nullopt; }
};

// The program folder has no "Tagesweiser.cfg" at all. A file that exists but cannot be read is not a new folder.
bool EinrichtungNoetig(const Umgebung& umgebung);

// The last day of the timetable year that `heute` lies in: the Saturday before the second Sunday of December, or
// the next year's when that lies less than three days ahead (the period reminder would come at once).
COleDateTime FahrplanperiodenendeVorschlag(const COleDateTime& heute);

// What the dialog shows first: no name, the proposed end of the period, no folder.
Einrichtungswerte EinrichtungVorschlag(const Umgebung& umgebung);

// The checks of the dialog: the name, without blanks at its ends, as "Stellwerk angeben" checks it and not empty;
// the end of the period at least three days ahead (an end in the past is told as such); a folder on a removable
// drive other than the program's, unless no second backup is wanted.
Einrichtungspruefung EinrichtungPruefen(const Umgebung& umgebung, const Einrichtungswerte& werte);

// The short text of the dialog that says what the program keeps where (ISO 8859-1).
std::string Einrichtungshinweis(const Umgebung& umgebung);

enum class Einrichtungsergebnis {
    nichtNoetig,     // the folder has a configuration: nothing was asked
    abgebrochen,     // the user cancelled: the start goes on as without the dialog
    eingerichtet,    // the configuration is written with the answers; the start reads it
    nichtGespeichert // the configuration could not be written (the writer has told why)
};

// At the start, before the configuration is read: in a folder without a configuration the dialog is asked, and its
// answers are written at once as a whole configuration in which every other key has its default; the name is taken
// without blanks at its ends. The settings in
// `umgebung` then hold what was written.
Einrichtungsergebnis EinrichtungAusfuehren(Umgebung& umgebung, Einrichtungsdialog& dialog);
