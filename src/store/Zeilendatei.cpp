#include "store/Zeilendatei.h"

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Datenbank.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

bool ZeileVorhanden(const std::filesystem::path& pfad, const std::string& text)
{
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt))
        return false;
    if (text.empty())
        return true;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (zeile == text)
            return true;
    return false;
}

bool ZeileAnhaengen(Umgebung& umgebung, const std::filesystem::path& pfad, const std::string& text)
{
    const std::string pfadText = PfadText(pfad);
    if (text.empty()) {
        Anhaengedatei datei;
        return static_cast<bool>(datei.Oeffnen(pfad, Anlage::NurVorhandene));
    }
    // The end of the file is read and may be cut back: no other program may append or rewrite meanwhile.
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return false;
    Anhaengedatei datei;
    if (!datei.Oeffnen(pfad, Anlage::NurVorhandene)) {
        Protokollieren(umgebung, pfadText + " angelegt");
        // Opened without emptying: a file that exists but could not be opened is never emptied.
        if (!datei.Oeffnen(pfad, Anlage::Anlegen)) {
            Protokollieren(umgebung, pfadText + " Fehlercode: 0");
            umgebung.meldungen.Nachricht("Die Datenbank " + pfadText + " konnte nicht angelegt werden!" +
                                             DatenbankHinweis(umgebung),
                                         "Fehler", true);
            return false;
        }
    }

    // A last line without its line end (a file edited by hand) gets one first, so the new line stays a line.
    std::string zeilen;
    if (datei.LetztesZeichen().value_or('\n') != '\n')
        zeilen = "\r\n";
    zeilen += text + "\r\n";

    size_t geschrieben = 0;
    Dateiergebnis ergebnis = datei.Schreiben(zeilen, geschrieben);
    if (!ergebnis && datei.Groesse() && geschrieben > 0)
        if (const Dateiergebnis gekuerzt = datei.Kuerzen(*datei.Groesse()); !gekuerzt)
            ergebnis = gekuerzt;
    if (const Dateiergebnis geschlossen = datei.Schliessen(); !geschlossen && ergebnis)
        ergebnis = geschlossen;
    if (!ergebnis) {
        Protokollieren(umgebung, pfadText + " Fehlercode: " + std::to_string(ergebnis.Code()));
        umgebung.meldungen.Nachricht("Die Datenbank " + pfadText + " konnte nicht gespeichert werden!" +
                                         DatenbankHinweis(umgebung),
                                     "Fehler", true);
        return false;
    }
    return true;
}
