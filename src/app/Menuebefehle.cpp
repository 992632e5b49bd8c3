#include "app/Menuebefehle.h"

bool EinstellungsbefehlAusfuehren(int befehl, Einstellungen& e)
{
    switch (befehl) {
    case BefehlAkustischeMeldungen: e.Sound = !e.Sound; return true;
    case BefehlKopfmacherUnterstreichen: e.Kopfmacherunterstreichen = !e.Kopfmacherunterstreichen; return true;
    case BefehlFahrzeugVorZugnummer: e.FahrzeugvorZugnummer = !e.FahrzeugvorZugnummer; return true;
    case BefehlAuSendSpalte2: e.auSendSpalte2 = !e.auSendSpalte2; return true;
    case BefehlUeberschriftAusblenden: e.mitKopf = !e.mitKopf; return true;
    case BefehlNachZugnummer: e.sortierung = Sortierung::nachZugnummern; return true;
    case BefehlNachAnkunft: e.sortierung = Sortierung::nachAnkunft; return true;
    case BefehlNachAbfahrt: e.sortierung = Sortierung::nachAbfahrt; return true;
    default: return false;
    }
}

std::vector<Menuehaken> MenuehakenBestimmen(const Einstellungen& e)
{
    return {
        {BefehlAkustischeMeldungen, e.Sound},
        {BefehlKopfmacherUnterstreichen, e.Kopfmacherunterstreichen},
        {BefehlFahrzeugVorZugnummer, e.FahrzeugvorZugnummer},
        {BefehlAuSendSpalte2, e.auSendSpalte2},
        {BefehlUeberschriftAusblenden, !e.mitKopf},
        {BefehlNachZugnummer, e.sortierung == Sortierung::nachZugnummern},
        {BefehlNachAnkunft, e.sortierung == Sortierung::nachAnkunft},
        {BefehlNachAbfahrt, e.sortierung == Sortierung::nachAbfahrt},
        {BefehlKeinZweitesBackup, !e.ZeitesBackup},
    };
}
