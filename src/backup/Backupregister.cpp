/*
 * Loads and saves the three backup dates as plain text lines in a fixed order, which is their only
 * labelling. Reading falls back to a set of old dates and stores them at once through the writer;
 * writing replaces the whole file under the writers' lock.
 */
#include "backup/Backupregister.h"

#include <string_view>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace {

const char* const suffix = Dateinamen::Backupregister;

} // namespace

Backupregister RegisterLesen(Umgebung& umgebung)
{
    const std::filesystem::path pfad = umgebung.StellwerkPfad(suffix);
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt)) {
        Protokollieren(umgebung, PfadText(pfad) + " Fehlercode: 0");
        // One early date in all three fields lies before every limit of a later day's check, so
        // each kind is due.
        const COleDateTime anfang = COleDateTime::Parse("01.01.2000");
        const Backupregister reg{anfang, anfang, anfang};
        RegisterSchreiben(umgebung, reg);
        return reg;
    }
    Backupregister reg;
    size_t anfang = 0;
    std::string_view zeile;
    // The order of the pointers must match the order in which RegisterSchreiben joins the dates. A
    // file with two lines leaves monatsbackup invalid and the other two as read.
    for (COleDateTime* datum : {&reg.tagesbackup, &reg.wochenmarke, &reg.monatsbackup})
        *datum = NaechsteZeile(inhalt, anfang, zeile) ? COleDateTime::Parse(std::string(zeile))
                                                      : COleDateTime(0.0, COleDateTime::invalid);
    return reg;
}

bool RegisterSchreiben(Umgebung& umgebung, const Backupregister& reg)
{
    const std::filesystem::path pfad = umgebung.StellwerkPfad(suffix);
    const char* const muster = "%d.%m.%Y";
    const std::string inhalt = reg.tagesbackup.Format(muster) + "\r\n" + reg.wochenmarke.Format(muster) + "\r\n" +
                               reg.monatsbackup.Format(muster);
    // A lock that was not obtained ends in the same log line and message as a failed replacement.
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (sperre.Erhalten() && DateiErsetzen(pfad, inhalt)) {
        Protokollieren(umgebung, PfadText(pfad) + " geschrieben ");
        return true;
    }
    Protokollieren(umgebung, PfadText(pfad) + " Fehlercode: 0");
    umgebung.meldungen.Nachricht(
        L1("Das Verzeichniss der Backups konnte nicht gespeichert werden!\nStellen sie sicher, dass das Programm auf "
           "einem beschreibbaren Medium ausgeführt wird,\nund auf diesem ausreichend Speicherplatz frei ist.\nSollte "
           "das Problem weiter bestehen wenden Sie sich an ") +
            umgebung.einstellungen.Supportkontakt,
        "Fehler", true);
    return false;
}
