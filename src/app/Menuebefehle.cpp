/*
 * Switches display settings for a menu command and derives the menu's check marks from the same
 * settings, so the marks hold no state that could drift from them.
 */
#include "app/Menuebefehle.h"

bool EinstellungsbefehlAusfuehren(Menuebefehl befehl, Einstellungen& e)
{
    switch (befehl) {
    case Menuebefehl::AkustischeMeldungen: e.Sound = !e.Sound; return true;
    case Menuebefehl::KopfmacherUnterstreichen: e.Kopfmacherunterstreichen = !e.Kopfmacherunterstreichen; return true;
    case Menuebefehl::FahrzeugVorZugnummer: e.FahrzeugvorZugnummer = !e.FahrzeugvorZugnummer; return true;
    case Menuebefehl::AuSendSpalte2: e.auSendSpalte2 = !e.auSendSpalte2; return true;
    // mitKopf says that the heading shows, while the command hides it: from true the flip gives
    // false, and the mark, its negation, comes on.
    case Menuebefehl::UeberschriftAusblenden: e.mitKopf = !e.mitKopf; return true;
    // Choosing the sort order already in force also returns true.
    case Menuebefehl::NachZugnummer: e.sortierung = Sortierung::nachZugnummern; return true;
    case Menuebefehl::NachAnkunft: e.sortierung = Sortierung::nachAnkunft; return true;
    case Menuebefehl::NachAbfahrt: e.sortierung = Sortierung::nachAbfahrt; return true;
    // KeinZweitesBackup ends here too, although it has a mark below: this function leaves
    // ZeitesBackup alone.
    default: return false;
    }
}

std::vector<Menuehaken> MenuehakenBestimmen(const Einstellungen& e)
{
    return {
        {Menuebefehl::AkustischeMeldungen, e.Sound},
        {Menuebefehl::KopfmacherUnterstreichen, e.Kopfmacherunterstreichen},
        {Menuebefehl::FahrzeugVorZugnummer, e.FahrzeugvorZugnummer},
        {Menuebefehl::AuSendSpalte2, e.auSendSpalte2},
        {Menuebefehl::UeberschriftAusblenden, !e.mitKopf},
        {Menuebefehl::NachZugnummer, e.sortierung == Sortierung::nachZugnummern},
        {Menuebefehl::NachAnkunft, e.sortierung == Sortierung::nachAnkunft},
        {Menuebefehl::NachAbfahrt, e.sortierung == Sortierung::nachAbfahrt},
        {Menuebefehl::KeinZweitesBackup, !e.ZeitesBackup},
    };
}
