/*
 * Saves the whole content of an editor against the state the editor had read. EditordateiLesen
 * supplies that state; EditordateiSchreiben reads the file again, compares, and replaces it
 * through a temporary file. When a nachweisdatei is given, the change is recorded before the file
 * is replaced.
 */
#include "store/Editordatei.h"

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

Editordatei EditordateiLesen(const std::filesystem::path& pfad)
{
    Editordatei datei;
    datei.pfad = pfad;
    datei.vorhanden = static_cast<bool>(DateiLesen(pfad, datei.inhalt));
    // Clearing makes two absent readings compare equal, whatever a failed read left behind.
    if (!datei.vorhanden)
        datei.inhalt.clear();
    return datei;
}

bool EditordateiSchreiben(Umgebung& umgebung, const Editordatei& gelesen, const std::string& neuerInhalt,
                          const char* nachweisdatei)
{
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return false;
    const std::string pfadText = PfadText(gelesen.pfad);
    // Read after the lock is obtained, so that no other writer using the lock can change the file
    // between this comparison and the replacement.
    const Editordatei jetzt = EditordateiLesen(gelesen.pfad);
    if ((jetzt.vorhanden != gelesen.vorhanden || jetzt.inhalt != gelesen.inhalt) &&
        !umgebung.meldungen.Frage(L1("Die Datei ") + pfadText +
                                      L1(" wurde von einem anderen Programm geändert, seit sie hier geöffnet wurde.\n"
                                         "Speichern ersetzt diese Änderungen. Trotzdem speichern?"),
                                  Programmname))
        return false;

    std::filesystem::path temporaer = gelesen.pfad;
    temporaer += ".tmp";
    SichereDatei datei(gelesen.pfad, temporaer);
    if (datei.Oeffnen() && nachweisdatei) {
        Nachweisschreiber nachweis(umgebung);
        Nachweisaenderung aenderung{Vorgang::BedarfszuegeBearbeitet, nachweisdatei, {}, {}};
        // Compared with the content just read, not with what the editor opened, so lines of
        // another program that this save overwrites are recorded as removed.
        Zeilenunterschied(jetzt.inhalt, neuerInhalt, aenderung.entfernt, aenderung.hinzugefuegt);
        if (!nachweis.Abgleichen(nachweisdatei, &jetzt.inhalt) || !nachweis.Aufzeichnen({aenderung}, neuerInhalt))
            return false;
    }
    if (datei.Fehlerfrei())
        datei.Schreiben(neuerInhalt);
    if (datei.Abschliessen())
        return true;
    // The event was appended before the replacement. If the old file still stands, the record has
    // to be matched with it again.
    if (nachweisdatei && !datei.Ersetzt())
        Nachweisschreiber(umgebung).Abgleichen();
    // After the rename the file holds the new content, even when flushing the folder failed.
    if (datei.Ersetzt())
        return true;
    Protokollieren(umgebung, pfadText + " Fehlercode: " + std::to_string(datei.Fehler().Code()));
    umgebung.meldungen.Nachricht(
        "Die Datenbank " + pfadText + " konnte nicht gespeichert werden!" + DatenbankHinweis(umgebung), "Fehler", true);
    return false;
}
