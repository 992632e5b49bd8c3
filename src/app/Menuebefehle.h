#pragma once

#include <vector>

#include "common/Einstellungen.h"

// The menu commands that change a display setting, and the check marks that follow the settings. The window only
// wires the menu to these decisions.

inline constexpr int BefehlAkustischeMeldungen = 32806;
inline constexpr int BefehlKopfmacherUnterstreichen = 32805;
inline constexpr int BefehlFahrzeugVorZugnummer = 32809;
inline constexpr int BefehlAuSendSpalte2 = 32810;
inline constexpr int BefehlUeberschriftAusblenden = 32811;
inline constexpr int BefehlNachZugnummer = 32818;
inline constexpr int BefehlNachAnkunft = 32819;
inline constexpr int BefehlNachAbfahrt = 32820;
inline constexpr int BefehlKeinZweitesBackup = 32821;

// The commands EinstellungsbefehlAusfuehren carries out, in menu order.
inline constexpr int Einstellungsbefehle[] = {BefehlAkustischeMeldungen,
                                              BefehlKopfmacherUnterstreichen,
                                              BefehlFahrzeugVorZugnummer,
                                              BefehlAuSendSpalte2,
                                              BefehlUeberschriftAusblenden,
                                              BefehlNachZugnummer,
                                              BefehlNachAnkunft,
                                              BefehlNachAbfahrt};

// Flips the setting of a toggle command, or sets the sort order of a sort command. False for any other command,
// whose settings stay untouched. After a true result the window sets the check marks, rebuilds the list and writes
// the configuration.
bool EinstellungsbefehlAusfuehren(int befehl, Einstellungen& einstellungen);

struct Menuehaken {
    int befehl;
    bool gesetzt;
};

// Every check mark of the menu as the settings give it: the toggles show their setting, "Spaltenüberschrift
// ausblenden" and "Kein zweites Backup" the opposite of theirs, and of the sort orders exactly the current one
// (none before an order is set).
std::vector<Menuehaken> MenuehakenBestimmen(const Einstellungen& einstellungen);
