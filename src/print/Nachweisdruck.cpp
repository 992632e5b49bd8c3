/*
 * Runs the printing of the change record from reading to the final message. The order is fixed:
 * read the extract, choose a printer or PDF file, print, then report. Each step that yields
 * nothing ends the run with its own Druckergebnis, so a record that cannot be read never opens a
 * dialog.
 */
#include "print/Nachweisdruck.h"

#include <memory>
#include <optional>

#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "print/Nachweisblatt.h"

namespace {

const char* const Tagesmuster = "%d.%m.%Y";

std::unique_ptr<Drucker> druckerWaehlen(Umgebung& umgebung, Druckerwahl& wahl, const COleDateTime& von,
                                        const COleDateTime& bis)
{
    if (wahl.DruckerVorhanden())
        return wahl.Waehlen();
    // As for the day sheet: without a printer the record can still be kept as a file.
    if (!umgebung.meldungen.Frage(L1("Es ist kein Drucker eingerichtet.\nSoll der Änderungsnachweis als PDF-Datei "
                                     "gespeichert werden?"),
                                  Programmname))
        return nullptr;
    // The two days are joined by a hyphen in the suggested name, and dots inside them keep it free
    // of characters a file name may not hold.
    return wahl.PdfWaehlen(L1("Änderungsnachweis ") + von.Format(Tagesmuster) + "-" + bis.Format(Tagesmuster) + ".pdf");
}

} // namespace

Druckergebnis NachweisblattDrucken(Umgebung& umgebung, Druckerwahl& wahl, const COleDateTime& von,
                                   const COleDateTime& bis)
{
    Meldungen& meldungen = umgebung.meldungen;
    // The record is read before the printer is chosen: what is printed is the record at one moment.
    const std::optional<Nachweisauszug> auszug = NachweisauszugLesen(umgebung, von, bis);
    if (!auszug) {
        meldungen.Nachricht(L1("Der Änderungsnachweis kann nicht gelesen werden; es wurde nichts gedruckt."),
                            Programmname);
        return Druckergebnis::nichtBegonnen;
    }
    const std::unique_ptr<Drucker> drucker = druckerWaehlen(umgebung, wahl, von, bis);
    // Null stands for a cancelled dialog as well as for a "no" to the PDF question; both are the
    // user's own choice, so no message follows.
    if (!drucker)
        return Druckergebnis::abgebrochen;
    const Druckergebnis ergebnis = NachweisDrucken(*drucker, *auszug);
    // Only these two results are reported here; any other goes back to the caller without a
    // message.
    if (ergebnis == Druckergebnis::nichtBegonnen)
        meldungen.Nachricht("Der Druck konnte nicht begonnen werden; es wurde nichts gedruckt.", Programmname);
    else if (ergebnis == Druckergebnis::fehlgeschlagen)
        meldungen.Nachricht(L1("Der Druck ist fehlgeschlagen; der Nachweis ist nicht vollständig gedruckt."),
                            Programmname);
    return ergebnis;
}
