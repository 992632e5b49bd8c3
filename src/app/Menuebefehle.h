#pragma once

#include <vector>

#include "common/Einstellungen.h"

// The commands of the main window's menu bar, with the ids they have always had. The id is also the object name of
// the menu item, by which tests and screen readers find it.
enum class Menuebefehl : int {
    // "Einstellungen"
    Stellwerksbezeichnung = 32789,
    Aufbewahrungsdauer = 32783,
    Zugmeldestellen = 32791,
    ViaStationen = 32798,
    Fahrzeugliste = 32790,
    Firmen = 32792,
    Bedarfszuege = 32793,
    AkustischeMeldungen = 32806,
    // "Darstellung"
    KopfmacherUnterstreichen = 32805,
    Zugnummernfarben = 32816,
    FahrzeugVorZugnummer = 32809,
    AuSendSpalte2 = 32810,
    UeberschriftAusblenden = 32811,
    Schriftgroesse = 32807,
    NachZugnummer = 32818,
    NachAnkunft = 32819,
    NachAbfahrt = 32820,
    // "Backups"
    KeinZweitesBackup = 32821,
    TagesbackupGestern = 32795,
    BackupZuruecklesen = 32796,
    BackupordnerFestlegen = 32797,
    AufExternesKopieren = 32799,
    VomExternenKopieren = 32800,
    LogdateiAnsehen = 32802,
    FehlerdateiAnsehen = 32803,
    TagesblaetterAnzeigen = 32830,
    // "Änderungen"
    Rueckgaengig = 32832,        // the window's last change taken back
    VerlaufDesFormulars = 32833, // the history of the train number in the form
    DienstUebernehmen = 32834,
    AenderungenSeitDienstbeginn = 32835,
    NachweisDrucken = 32836, // "Änderungsnachweis drucken…"
    // "Hilfe"
    Anleitung = 32787,
    UeberTagesweiser = 32788,
    FrageUndAntwort = 32801,
    Versionsverlauf = 32804,
    NachweisSicherheit = 32831, // "Wie sicher ist der Änderungsnachweis?"
};

// The id of a command as a number: its object name and its resource id.
constexpr int Befehlsnummer(Menuebefehl befehl)
{
    return static_cast<int>(befehl);
}

// The menu commands that change a display setting, and the check marks that follow the settings. The window only
// wires the menu to these decisions.

// The commands EinstellungsbefehlAusfuehren carries out, in menu order.
inline constexpr Menuebefehl Einstellungsbefehle[] = {Menuebefehl::AkustischeMeldungen,
                                                      Menuebefehl::KopfmacherUnterstreichen,
                                                      Menuebefehl::FahrzeugVorZugnummer,
                                                      Menuebefehl::AuSendSpalte2,
                                                      Menuebefehl::UeberschriftAusblenden,
                                                      Menuebefehl::NachZugnummer,
                                                      Menuebefehl::NachAnkunft,
                                                      Menuebefehl::NachAbfahrt};

// Flips the setting of a toggle command, or sets the sort order of a sort command. False for any other command,
// whose settings stay untouched. After a true result the window sets the check marks, rebuilds the list and writes
// the configuration.
bool EinstellungsbefehlAusfuehren(Menuebefehl befehl, Einstellungen& einstellungen);

struct Menuehaken {
    Menuebefehl befehl;
    bool gesetzt;
};

// Every check mark of the menu as the settings give it: the toggles show their setting, "Spaltenüberschrift
// ausblenden" and "Kein zweites Backup" the opposite of theirs, and of the sort orders exactly the current one
// (none before an order is set).
std::vector<Menuehaken> MenuehakenBestimmen(const Einstellungen& einstellungen);
