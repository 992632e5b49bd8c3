/*
 * Puts a backup in the place of the entries file, or leaves the entries as they were and says why.
 * BackupZuruecklesen works under the writer lock in a fixed order: check the backup, keep the
 * present register under a free name, record the change, replace the file, compare. A failure
 * before the replacement ends the restore with the register untouched; a failure during it goes
 * through zurueckstellen, which works from the old content held in memory. ZuruecklesenVorschau
 * uses the same check of the backup but writes nothing.
 */
#include "backup/Zuruecklesen.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include "backup/GepruefteKopie.h"
#include "backup/Sicherungsnamen.h"
#include "common/Datei.h"
#include "common/Dateistand.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Einlegung.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace fs = std::filesystem;

namespace {

fs::path eintragsdatei(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad(Dateinamen::Eintraege);
}

COleDateTime letzteAenderung(const fs::path& datei)
{
    const Dateistand stand = Dateistand::Lesen(datei);
    // A missing file gives an invalid date, which the preview passes on as an unknown time.
    if (!stand.vorhanden)
        return COleDateTime(0.0, COleDateTime::invalid);
    return Ortszeit(stand.geaendertNs / 1000000000);
}

// A name for the kept register that no file has yet (two restores within one second get "_2", "_3" ...).
fs::path freierName(const Umgebung& umgebung)
{
    const std::string name = Aufbewahrungsname(umgebung.einstellungen.Stellwerk, umgebung.uhr.Jetzt());
    // Cuts off the four characters of ".bak" so the counter goes before the ending:
    // "..._08-30-00.bak" is followed by "..._08-30-00_2.bak".
    const std::string stamm = name.substr(0, name.size() - 4);
    fs::path pfad = umgebung.Pfad(name);
    std::error_code fehler;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    for (int i = 2; fs::symlink_status(pfad, fehler).type() != fs::file_type::not_found; ++i)
        pfad = umgebung.Pfad(stamm + "_" + std::to_string(i) + ".bak");
    return pfad;
}

// Writes the bytes through a temporary file and reads them back; a copy that reads back otherwise counts as EIO.
Dateiergebnis bytegenauSchreiben(const fs::path& ziel, const std::string& inhalt)
{
    if (const Dateiergebnis ersetzt = DateiErsetzen(ziel, inhalt); !ersetzt)
        return ersetzt;
    std::string zurueck;
    if (const Dateiergebnis gelesen = DateiLesen(ziel, zurueck); !gelesen)
        return gelesen;
    return zurueck == inhalt ? Dateiergebnis() : Dateiergebnis::Fehler(EIO);
}

// The backup's bytes as the entries file: written through "tempfile.bak" beside it, flushed and renamed, then read
// back and compared byte for byte. A line-by-line rewrite would change the line ends of the register restored.
Kopierergebnis bytegenauKopieren(Umgebung& umgebung, const std::string& inhalt, const fs::path& backup, const fs::path& ziel)
{
    SichereDatei kopie(ziel, ziel.parent_path() / Dateinamen::KopieTemporaer);
    if (const Dateiergebnis geoeffnet = kopie.Oeffnen(); !geoeffnet) {
        Protokollieren(umgebung, PfadText(kopie.Temporaer()) + " nicht angelegt: " + geoeffnet.Systemgrund());
        return Kopierergebnis::NichtAngelegt;
    }
    kopie.Schreiben(inhalt);
    // Finishing can report a failure although the file has already been replaced; the comparison
    // below then decides whether the copy is good.
    if (!kopie.Abschliessen() && !kopie.Ersetzt()) {
        Protokollieren(umgebung, PfadText(ziel) + " nicht kopiert: " + kopie.Fehler().Systemgrund());
        return Kopierergebnis::NichtAngelegt;
    }
    return Zurueckvergleichen(umgebung, backup, ziel, inhalt);
}

// Why a content is no register of orders (the end of a sentence about the file), empty when it is one.
std::string keinRegister(const std::string& inhalt)
{
    if (inhalt.empty())
        return L1("ist leer.");
    size_t anfang = 0;
    size_t nummer = 0;
    size_t eintraege = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile)) {
        // Blank lines are counted here but are no entries, so the number matches what an editor
        // shows: with an entry, a blank line and a bad line, the message names "Zeile 3".
        ++nummer;
        const std::string zeilennummer = "Zeile " + std::to_string(nummer);
        if (zeile.find('\0') != std::string_view::npos)
            return L1("ist kein Backup der Anordnungen: ") + zeilennummer + L1(" enthält Binärdaten.");
        if (zeile.empty())
            continue;
        // One line without a train number rejects the whole file, so a text file of another kind
        // cannot replace the register.
        if (EinlegungAusZeile(std::string(zeile)).Zugnummer.empty())
            return L1("ist kein Backup der Anordnungen: ") + zeilennummer + L1(" ist keine Eintragung.");
        ++eintraege;
    }
    return eintraege == 0 ? L1("enthält keine Eintragung, nur Leerzeilen.") : std::string();
}

const char* const unvollstaendig = " konnte nicht vollständig zurückgelesen werden! Näheres steht in der Logdatei.";

// A copy that failed: the register as it was is put back (or, when there was none, the copy removed again).
void zurueckstellen(Umgebung& umgebung, const fs::path& backup, bool vorhanden, const std::string& bisher,
                    Zuruecklesung& z)
{
    const fs::path register_ = eintragsdatei(umgebung);
    std::string jetzt;
    const bool liegtVor = static_cast<bool>(DateiLesen(register_, jetzt));
    Dateiergebnis fehler;
    // With an earlier register, anything but a readable file of the same content must be put back;
    // without one, a file that can be read now is left from the copy and must go.
    const bool verstellt = vorhanden ? !(liegtVor && jetzt == bisher) : liegtVor;
    if (verstellt && vorhanden) {
        fehler = bytegenauSchreiben(register_, bisher);
    } else if (verstellt) {
        fehler = DateiLoeschen(register_);
    }
    std::string text = L1("Das Backup ") + PfadText(backup) + L1(unvollstaendig);
    // A Dateiergebnis is true on success, and a default one counts as success. This branch
    // therefore also covers the case in which the failed copy never touched the register.
    if (fehler) {
        if (verstellt)
            Protokollieren(umgebung,
                           PfadText(register_) + L1(" nach dem fehlgeschlagenen Zurücklesen wiederhergestellt"));
        text += L1("\nDie bisherigen Eintragungen sind wiederhergestellt.");
        if (vorhanden)
            text += L1("\nSie sind außerdem aufbewahrt als\n") + PfadText(z.aufbewahrt);
    } else {
        Protokollieren(umgebung, PfadText(register_) + " nicht wiederhergestellt: " + fehler.Systemgrund());
        // Set although the restore failed: the entries file may now hold something other than
        // before.
        z.eintraegeGeaendert = true;
        text += L1("\nDie bisherigen Eintragungen konnten nicht wiederhergestellt werden (") + fehler.Grund() +
                L1(")!\nSie sind aufbewahrt als\n") + PfadText(z.aufbewahrt) +
                L1("\nLesen Sie diese Datei mit \"Backup zurücklesen\" zurück.");
    }
    z.fehler = text;
}

} // namespace

// Passes over lines that are no entry instead of rejecting the content, because the present
// register is counted with it too and may hold damaged lines.
size_t AnordnungenZaehlen(const std::string& inhalt)
{
    size_t anzahl = 0;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (!zeile.empty() && !EinlegungAusZeile(std::string(zeile)).Zugnummer.empty())
            ++anzahl;
    return anzahl;
}

// An empty result means the file can be restored. `inhalt` then holds the bytes that were checked,
// so the caller can go on with them without reading the file again.
std::string BackupdateiPruefen(const fs::path& datei, std::string& inhalt)
{
    if (const Dateiergebnis gelesen = DateiLesen(datei, inhalt); !gelesen) {
        if (gelesen.Ist(Dateifehler::NichtGefunden))
            return L1("Die Datei ") + PfadText(datei) + L1(" gibt es nicht.");
        if (gelesen.Ist(Dateifehler::Ordner))
            return PfadText(datei) + L1(" ist ein Ordner, keine Datei.");
        return L1("Die Datei ") + PfadText(datei) + L1(" kann nicht gelesen werden: ") + gelesen.Grund() + ".";
    }
    const std::string grund = keinRegister(inhalt);
    return grund.empty() ? grund : L1("Die Datei ") + PfadText(datei) + " " + grund;
}

Zuruecklesevorschau ZuruecklesenVorschau(const Umgebung& umgebung, const fs::path& backup)
{
    Zuruecklesevorschau v;
    std::string inhalt;
    v.grund = BackupdateiPruefen(backup, inhalt);
    if (!v.grund.empty())
        return v;
    v.lesbar = true;
    v.imBackup = AnordnungenZaehlen(inhalt);
    // The name comes first because copying a file can change its time of last change; that time
    // serves only when the name tells none.
    v.erstellt = ZeitpunktAusName(PfadText(backup.filename()));
    if (!v.erstellt.IstGueltig())
        v.erstellt = letzteAenderung(backup);
    // Reuses `inhalt`, so the orders of the backup have to be counted before this. A register that
    // cannot be read is shown like a missing one, with 0 orders.
    v.registerVorhanden = static_cast<bool>(DateiLesen(eintragsdatei(umgebung), inhalt));
    v.imRegister = v.registerVorhanden ? AnordnungenZaehlen(inhalt) : 0;
    return v;
}

Zuruecklesung BackupZuruecklesen(Umgebung& umgebung, const fs::path& backup, const Rueckkopie& kopieren)
{
    Zuruecklesung z;
    // Held until the function returns, so the register read below is still the one that is kept,
    // recorded and replaced.
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten()) {
        z.fehler = SchreibsperreText();
        return z;
    }
    const std::string unveraendert = L1("\nEs wurde nichts zurückgelesen, die Eintragungen sind unverändert.");
    std::string inhalt;
    const std::string grund = BackupdateiPruefen(backup, inhalt);
    if (!grund.empty()) {
        z.fehler = grund + unveraendert;
        return z;
    }
    const fs::path register_ = eintragsdatei(umgebung);
    std::string bisher;
    const Dateiergebnis gelesen = DateiLesen(register_, bisher);
    const bool vorhanden = static_cast<bool>(gelesen);
    // A missing register is allowed and leaves `bisher` empty. Any other read error stops the
    // restore, since entries that cannot be read could be neither kept nor put back.
    if (!vorhanden && !gelesen.Ist(Dateifehler::NichtGefunden)) {
        z.fehler = L1("Die Eintragungen ") + PfadText(register_) + L1(" können nicht gelesen werden: ") +
                   gelesen.Grund() + unveraendert;
        return z;
    }
    if (vorhanden) {
        z.aufbewahrt = freierName(umgebung);
        if (const Dateiergebnis aufbewahrt = bytegenauSchreiben(z.aufbewahrt, bisher); !aufbewahrt) {
            Protokollieren(umgebung, PfadText(z.aufbewahrt) + " nicht angelegt: " + aufbewahrt.Systemgrund());
            // Removes a kept file that is incomplete or reads back differently, so it is not later
            // taken for the old register.
            DateiLoeschen(z.aufbewahrt);
            z.fehler = L1("Die bisherigen Eintragungen konnten nicht aufbewahrt werden als\n") +
                       PfadText(z.aufbewahrt) + "\n(" + aufbewahrt.Grund() + ")." + unveraendert +
                       L1("\nStellen Sie sicher, dass das Programm auf einem beschreibbaren Datenträger ausgeführt "
                          "wird und dieser nicht voll ist!");
            // Cleared only after the message has used the path; the result then names no kept
            // file.
            z.aufbewahrt.clear();
            return z;
        }
        Protokollieren(umgebung, PfadText(z.aufbewahrt) + " angelegt");
    }

    // The restore is recorded before the register is replaced; without its event nothing is restored.
    Nachweisschreiber nachweis(umgebung, false);
    Nachweisaenderung aenderung{Vorgang::Zurueckgelesen, NachweisdateiEintraege, {}, {}};
    Zeilenunterschied(bisher, inhalt, aenderung.entfernt, aenderung.hinzugefuegt);
    // Aufzeichnen runs only when Abgleichen has succeeded with the old content. If either fails,
    // the register is still untouched, and the copy kept above stays in the folder.
    if (!nachweis.Abgleichen(NachweisdateiEintraege, &bisher) || !nachweis.Aufzeichnen({aenderung}, inhalt)) {
        z.fehler = (nachweis.Befunde().empty() ? std::string() : nachweis.Befunde().back().text) + unveraendert;
        return z;
    }
    // A `kopieren` passed in takes the place of the built-in copy and gets the path of the backup,
    // not the checked bytes; its result is judged in the same way.
    const Kopierergebnis ergebnis =
        kopieren ? kopieren(umgebung, backup, register_) : bytegenauKopieren(umgebung, inhalt, backup, register_);
    if (ergebnis != Kopierergebnis::Gleich) {
        // The register is put back first, so that the record is compared with the file as it
        // finally stands.
        zurueckstellen(umgebung, backup, vorhanden, bisher, z);
        // The record says at once that the restore did not take effect.
        Nachweisschreiber(umgebung, false).Abgleichen();
        return z;
    }
    z.zurueckgelesen = true;
    z.eintraegeGeaendert = true;
    // The next rebuild copies the restored register over today's backups; this line says where the old one is.
    const std::string verbleib = vorhanden ? L1(", das bisherige Register ist aufbewahrt als ") + PfadText(z.aufbewahrt)
                                           : L1(", ein bisheriges Register gab es nicht");
    Protokollieren(umgebung, "Backup " + PfadText(backup) + L1(" zurückgelesen") + verbleib);
    return z;
}
