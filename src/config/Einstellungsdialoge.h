#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/COleDateTime.h"

class Umgebung;
struct Einstellungen;

// A settings dialog with one number ("Aufbewahrungsdauer", "Schriftgröße in %") as the logic asks for it. Shows
// `wert`; with OK it stores the confirmed number there and returns true. Abbrechen, Escape and the close box return
// false and leave `wert` alone.
class Zahlendialog {
public:
    virtual ~Zahlendialog() = default;
    virtual bool Oeffnen(int& wert) = 0;
};

// The dialog "Stellwerk angeben": shows `text` (UTF-8, so that a character the files cannot hold reaches the
// check); with OK it stores the typed text there and returns true.
class Textdialog {
public:
    virtual ~Textdialog() = default;
    virtual bool Oeffnen(std::string& text) = 0;
};

// The range of an up-down control. The arrows stay within it; whether OK takes a typed number outside it is the
// dialog's own rule (Zahleingabe).
struct Drehbereich {
    int von;
    int bis;
};
inline constexpr Drehbereich AufbewahrungBereich{34, 366};
// The font size takes no other: above 300 % one row fills the list.
inline constexpr Drehbereich SchriftgroesseBereich{30, 300};
inline constexpr int MindestAufbewahrung = 34;

// The message of an integer edit that holds no integer; OK then keeps the dialog open.
extern const char* const GanzzahlHinweis;

// What OK makes of the text of an integer edit: the number, or the message that keeps the dialog open: the
// no-integer message, or with a range "Geben Sie eine ganze Zahl zwischen 30 und 300 ein." for a number outside it.
struct Zahleingabe {
    std::optional<int> zahl;
    std::string hinweis;
};
Zahleingabe ZahleingabePruefen(const std::string& text, const std::optional<Drehbereich>& gueltig);

// The number of an integer edit: optional blanks, an optional sign, digits, optional blanks, within the range of
// int. Nothing for any other text.
std::optional<int> GanzzahlLesen(const std::string& text);

// What an up-down control puts into its edit when an arrow is used: the edit's number (or `bisher` when the edit
// holds no integer) moved by `schritt` and held within the range.
int Drehschritt(const std::string& text, int bisher, int schritt, Drehbereich bereich);

// Menu "Aufbewahrungsdauer": opens the dialog with `dialogwert` (the value it keeps between openings); a new value
// below 34 brings the warning and the dialog back until at least 34 is confirmed; then the configuration is written
// and the user is told which entries the next save purges. An unchanged value changes and writes nothing.
void AufbewahrungsdauerAendern(Umgebung& umgebung, Zahlendialog& dialog, int& dialogwert);

// Why a signal-box name cannot be used (it becomes part of the file names of the program folder, on Linux and on
// Windows): a character the files cannot hold, one of / \ : * ? " < > |, a control character, "." or ".." alone, a
// Windows device name (CON, NUL, COM1, ...) alone or before a dot, or a name too long for a file name. Nothing when
// it can be used; the empty name can. `utf8` is the text as typed.
std::optional<std::string> StellwerksnameFehler(const std::string& utf8);

// A new signal-box name as it is taken: without blanks (and no-break spaces) at its ends, which would stand unseen
// in the file names. `utf8` is the text as typed; so is the result.
std::string StellwerksnameBereinigen(const std::string& utf8);

// Moves the register of one signal-box name to another: the files that carry the name and the backups (the backup
// layer's Registerumbenennung; tests use a fake). Names are ISO 8859-1.
class Registeruebernahme {
public:
    virtual ~Registeruebernahme() = default;
    // Renames every file of the register of `alt` to `neu`, all or none, never over an existing file. False when it
    // refused or failed, which it has told; nothing is renamed then.
    virtual bool Uebernehmen(const std::string& alt, const std::string& neu) = 0;
    // Gives the files of the last successful Uebernehmen their old names again.
    virtual void Zuruecknehmen() = 0;
};

// The answers when a new name has no register yet and the old one has.
enum class Registerwahl { uebernehmen, neuLeer, abbrechen };
// "Für "<neu>" gibt es noch kein Register." with "Register von "<alt>" übernehmen", "Neues leeres Register" and
// "Abbrechen" (the default, also for Escape).
Registerwahl RegisterFragen(Umgebung& umgebung, const std::string& alt, const std::string& neu);

// What the window does after the menu "Stellwerksbezeichnung".
enum class Stellwerkergebnis {
    unveraendert,      // cancelled or the same name: nothing happened
    neuinitialisieren, // the new name is written: the window starts again with the files of that name
    nichtGespeichert   // the configuration could not be written: the new name holds until the next start
};

// Menu "Stellwerksbezeichnung": opens the dialog with the current name; a name that cannot be used is refused with
// its reason and the dialog opens again with the typed text. A new name is taken without blanks at its ends; the
// name in use, confirmed as it stands, stays as it is. Every data file carries the name, so a new name is a new
// register: when the new name has no entries file and the old one has, RegisterFragen asks first; "Abbrechen" keeps
// the name, "Register ... übernehmen" renames the old register's files through `uebernahme` (a refusal keeps the
// name). A new name is set, `zeigen` shows it in the window, and the configuration is written; a register taken over
// and the configuration written under one writer lock, and when the configuration cannot be written the files get
// their old names back and the old name stays, so the register is never hidden.
Stellwerkergebnis StellwerkAendern(Umgebung& umgebung, Textdialog& dialog, Registeruebernahme& uebernahme,
                                   const std::function<void()>& zeigen);

// The status line after "Stellwerksbezeichnung" (ISO 8859-1): the new name once it is in use; empty when a message
// box told that it could not be written; nothing when nothing happened, so the status line keeps what it said.
std::optional<std::string> Stellwerksmeldung(Stellwerkergebnis ergebnis, const Einstellungen& einstellungen);

// Menu "Schriftgröße anpassen": opens the dialog with the setting; after OK the setting is changed and written,
// and the result is true: the window starts again with fonts of the new size.
bool SchriftgroesseAendern(Umgebung& umgebung, Zahlendialog& dialog);

// Where the end of the timetable period lies, as the reminder "Fahrplanperiode" says it below "Das Ende der
// Fahrplanperiode": "liegt in der Vergangenheit." for an end before `heute` (whole days), else "liegt dicht am
// aktuellen Datum.".
std::string FahrplanperiodeLage(const COleDateTime& ende, const COleDateTime& heute);

// The picker "Ende der Fahrplanperiode" of the window changed: the setting takes its date and is written.
void FahrplanendeUebernehmen(Umgebung& umgebung, const COleDateTime& ende);
