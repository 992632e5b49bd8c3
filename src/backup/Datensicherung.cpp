/*
 * Compares the register's dates with today, copies the entries file for each kind that is due, and
 * serves the backup commands of the menu. A backup goes into the program folder first and then
 * under the same name into the second folder; only an identical second copy moves the register's
 * date on, so anything less is tried again at the next check. The register must have been read
 * before the check compares its dates. Restoring and copying whole sets run beside this path and
 * leave the register's dates alone.
 */
#include "backup/Datensicherung.h"

#include <algorithm>
#include <system_error>

#include "backup/Backupfehler.h"
#include "backup/GepruefteKopie.h"
#include "backup/Nachweiskopie.h"
#include "backup/Sicherungsnamen.h"
#include "backup/Zuruecklesen.h"
#include "common/Dateiauswahl.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"

namespace fs = std::filesystem;

namespace {

// Both the test for a new folder and the copying take the path from here, so they speak of the
// same file.
fs::path eintragsdatei(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad(Dateinamen::Eintraege);
}

} // namespace

Datensicherung::Datensicherung(Umgebung& umgebung, Dateiauswahl& auswahl)
    : m_umgebung(umgebung), m_auswahl(auswahl), m_zweites(umgebung, auswahl)
{
}

void Datensicherung::RegisterLesen()
{
    m_register = ::RegisterLesen(m_umgebung);
}

bool Datensicherung::SicherungenPruefen()
{
    // Emptied here and not in backup(), so the list gathers all copies of one check; a daily
    // backup made from the menu is added to the list that is there.
    m_kopien.clear();
    const COleDateTime heute = m_umgebung.uhr.Heute();
    // The week starts on Sunday.
    const COleDateTime wochenanfang = heute - heute.Wochentag();
    // With today 03.02.2024 the limit is 01.02.2024: a monthly backup of 31.01. is due, one of
    // 01.02. or later is not.
    const COleDateTime monatsanfang = COleDateTime::Datum(heute.Jahr(), heute.Monat(), 1);
    // Must come before the three comparisons, since a date in the future is never smaller than its
    // limit and would be passed over.
    zukunftBerichtigen(heute, wochenanfang, monatsanfang);
    if (m_register.tagesbackup < heute)
        Tagesbackup();
    if (m_register.wochenmarke < wochenanfang)
        Wochenmarke();
    if (m_register.monatsbackup < monatsanfang)
        Monatsbackup();
    return true;
}

void Datensicherung::zukunftBerichtigen(const COleDateTime& heute, const COleDateTime& wochenanfang,
                                        const COleDateTime& monatsanfang)
{
    // A date after today (a clock that once ran ahead, a register from another computer) would stop that kind of
    // backup until then. It becomes the last day on which that kind is due, so it is made now by the usual rules.
    const struct {
        // A pointer to member lets one loop read and change all three dates of m_register in
        // place.
        COleDateTime Backupregister::*datum;
        const char* name;
        // One day before the limit that SicherungenPruefen tests with "<". On 15.03.2024 the
        // monthly limit is 01.03.2024, so a stored 02.05.2030 becomes 29.02.2024 and is due in the
        // same check.
        COleDateTime faellig;
    } arten[] = {{&Backupregister::tagesbackup, "Tagesbackup", heute - 1.0},
                 {&Backupregister::wochenmarke, "Wochenmarke", wochenanfang - 1.0},
                 {&Backupregister::monatsbackup, "Monatsbackup", monatsanfang - 1.0}};
    std::string spaeter;
    for (const auto& art : arten) {
        COleDateTime& datum = m_register.*art.datum;
        // Today's own date is kept: it is what a backup made earlier today has left there.
        if (!(datum > heute))
            continue;
        // Collects the old value before the next line overwrites it; the log names all corrected
        // kinds in one entry.
        spaeter += std::string(spaeter.empty() ? "" : ", ") + art.name + " " + datum.Format("%d.%m.%Y");
        datum = art.faellig;
    }
    if (spaeter.empty())
        return;
    // The corrected dates are saved as well as kept in memory, so a backup that fails now does not
    // bring the same log entry again at the next start.
    Protokollieren(m_umgebung, PfadText(m_umgebung.StellwerkPfad(Dateinamen::Backupregister)) +
                                   L1(": eingetragenes Datum liegt in der Zukunft (") + spaeter +
                                   L1("), das Backup wird jetzt erstellt"));
    ::RegisterSchreiben(m_umgebung, m_register);
}

bool Datensicherung::nochKeineEintraege() const
{
    // Without an entries file and without any backup of this signal box the folder is new: nothing was ever saved.
    // An entries file that is gone after backups were made is a failure all the same.
    std::error_code fehler;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as an
    // entries file. A status that cannot be determined is not not_found either, and the folder is
    // then not taken for new.
    if (fs::symlink_status(eintragsdatei(m_umgebung), fehler).type() != fs::file_type::not_found)
        return false;
    const std::string muster = Backupsatzmuster(m_umgebung.einstellungen.Stellwerk);
    // The constructor sets the error code anew, so what the status query left in it does not end
    // the loop.
    for (fs::directory_iterator it(m_umgebung.Ordner(), fehler), ende; !fehler && it != ende; it.increment(fehler))
        if (PasstZuMuster(PfadText(it->path().filename()), muster))
            return false;
    // A folder that could not be listed to its end is not called new; the backup is then attempted
    // and its failure gets shown.
    return !fehler;
}

// Makes one verified copy, or skips it when source and target both still have the state noted
// after the last identical copy. Either way the result is listed in m_kopien, a skipped copy as
// Gleich.
Kopierergebnis Datensicherung::kopieren(const fs::path& ziel)
{
    const fs::path quelle = eintragsdatei(m_umgebung);
    const Dateistand quellstand = Dateistand::Lesen(quelle);
    const auto bekannt = m_gepruefte.find(ziel);
    Kopierergebnis ergebnis = Kopierergebnis::Gleich;
    // A missing source always goes on to GepruefteKopie, even if its state matches the noted one,
    // so that its absence is reported. The target's state is read last, only when the source has
    // not already decided the matter.
    if (bekannt == m_gepruefte.end() || !quellstand.vorhanden || bekannt->second.quelle != quellstand ||
        bekannt->second.ziel != Dateistand::Lesen(ziel)) {
        ergebnis = GepruefteKopie(m_umgebung, quelle, ziel, Rotation::AeltereEntfernen);
        // The state before the copy: a change of the source in between makes the next check copy again.
        if (ergebnis == Kopierergebnis::Gleich)
            m_gepruefte[ziel] = {quellstand, Dateistand::Lesen(ziel)};
        else
            m_gepruefte.erase(ziel);
    }
    m_kopien.push_back({ziel, ergebnis});
    return ergebnis;
}

// Shared course of the daily and monthly backup: kuerzel goes into the file name, datum says which
// date of the register moves on, and the two texts are the warnings for a failure in the program
// folder and in the second folder.
Kopierergebnis Datensicherung::backup(const std::string& kuerzel, COleDateTime Backupregister::*datum,
                                      const std::string& fehlerImProgramm, const std::string& fehlerImZweiten)
{
    const COleDateTime heute = m_umgebung.uhr.Heute();
    const std::string& stellwerk = m_umgebung.einstellungen.Stellwerk;
    const std::string name = Backupname(stellwerk, kuerzel, heute);

    // Leaves before any copy, so no failure is recorded and the register keeps its date. The
    // result is not Gleich, which is why TagesbackupErstellen asks the same question beforehand.
    if (nochKeineEintraege()) {
        m_zweites.NichtsZuSichern();
        return Kopierergebnis::QuelleNichtLesbar;
    }
    const fs::path imProgramm = m_umgebung.Pfad(name);
    Kopierergebnis ergebnis = kopieren(imProgramm);
    // A failure in the program folder ends the backup here; the second folder is not tried and the
    // date stays due.
    if (ergebnis != Kopierergebnis::Gleich) {
        m_zweites.FehlerHinzufuegen(imProgramm, Ergebniszahl(ergebnis));
        m_zweites.Warnen(fehlerImProgramm);
        return ergebnis;
    }
    // Without a second folder, or while its stick is out, the register keeps its date, so the next check copies
    // again.
    const std::string zweiterOrdner = m_zweites.ErreichbarerOrdner();
    // The result is still Gleich, but it speaks for the copy in the program folder alone.
    if (zweiterOrdner.empty())
        return ergebnis;
    const fs::path imZweiten = OrdnerPfad(TextPfad(zweiterOrdner), name);
    ergebnis = kopieren(imZweiten);
    if (ergebnis == Kopierergebnis::Gleich) {
        // The one place where a daily or monthly backup moves its date to today; both copies have
        // come out identical by now.
        m_register.*datum = heute;
        ::RegisterSchreiben(m_umgebung, m_register);
        // The prefix is built without the date, so the text to remove is not tied to the file name
        // of today's backup.
        m_zweites.FehlerEntfernen(Backuppraefix(stellwerk, kuerzel));
        nachweisKopieren();
    } else {
        m_zweites.FehlerHinzufuegen(imZweiten, Ergebniszahl(ergebnis));
        m_zweites.Warnen(fehlerImZweiten);
    }
    return ergebnis;
}

// Does not look at whether a backup is due; that test lies in SicherungenPruefen, which lets the
// menu command use the same method at any time.
Kopierergebnis Datensicherung::Tagesbackup()
{
    return backup(Wochentagskuerzel(m_umgebung.uhr.Heute()), &Backupregister::tagesbackup,
                  warntext::TagesbackupProgrammordner(), warntext::TagesbackupZweitordner());
}

// The register gets today's date, not the first of the month; any day from the first on is enough
// to keep the month from being due again.
Kopierergebnis Datensicherung::Monatsbackup()
{
    return backup(Monatskuerzel(m_umgebung.uhr.Heute()), &Backupregister::monatsbackup,
                  warntext::MonatsbackupProgrammordner(), warntext::MonatsbackupZweitordner());
}

// Called after a successful backup or set copy on the second folder. Its own failure does not
// change their result or the register.
void Datensicherung::nachweisKopieren()
{
    const Kopierergebnis ergebnis = NachweisZweitkopieren(m_umgebung);
    const std::string pfad = PfadText(NachweisZweitpfad(m_umgebung));
    if (ergebnis != Kopierergebnis::Gleich) {
        m_zweites.FehlerHinzufuegen(pfad, Ergebniszahl(ergebnis));
        m_zweites.Warnen(warntext::NachweisZweitkopie());
    } else if (!pfad.empty() && BackupfehlerEnthaelt(m_umgebung, pfad)) {
        m_zweites.FehlerEntfernen(pfad);
    }
}

// Copies no file: it only moves the date to today, so the mark is not due again before the next
// week begins.
void Datensicherung::Wochenmarke()
{
    m_register.wochenmarke = m_umgebung.uhr.Heute();
    ::RegisterSchreiben(m_umgebung, m_register);
}

void Datensicherung::TagesbackupErstellen()
{
    // A new folder has nothing to back up yet; that is no failure.
    if (nochKeineEintraege()) {
        m_umgebung.meldungen.Nachricht(L1("Es gibt noch keine Eintragungen, von denen ein Backup erstellt werden "
                                          "könnte."),
                                       Programmname);
        return;
    }
    // Failures of the copies have already been recorded and warned of in backup(); this box adds
    // the outcome of the command. Gleich also comes back when no second folder can be reached.
    const bool erstellt = Tagesbackup() == Kopierergebnis::Gleich;
    m_umgebung.meldungen.Nachricht(erstellt ? "Es wurde ein Backup unter dem gestrigen Wochentag erstellt!"
                                            : "Fehler bei der Backuperstellung!",
                                   Programmname);
}

// Runs through warning, file choice, preview and question before anything is written; each of
// these steps can end it with an empty report, which tells the caller that nothing changed. Only
// BackupZuruecklesen touches the entries.
Zuruecklesebericht Datensicherung::Zuruecklesen()
{
    Meldungen& m = m_umgebung.meldungen;
    // The warning tells the user to choose "Abbrechen", so its box offers it; it ends the restore at once.
    if (!m.HinweisMitAbbrechen(L1("ACHTUNG!\nMit dem Auswählen einer Datei und dem Klick auf OK werden ALLE "
                                  "bestehenden Eintragungen gelöscht und durch die Daten aus dem Backup ersetzt!\nWenn "
                                  "Sie sich nicht sicher sind, wählen sie Abbrechen und erstellen vorher ein aktuelles "
                                  "Backup!"),
                               Programmname))
        return {};
    const auto datei = m_auswahl.DateiWaehlen(m_umgebung.Ordner(), "Backups", "*.bak");
    if (!datei) {
        m.Nachricht("Nichts passiert!", Programmname);
        return {};
    }
    const Zuruecklesevorschau vorschau = ZuruecklesenVorschau(m_umgebung, *datei);
    if (!vorschau.lesbar) {
        // No register of orders (or none at all): refused before the question, nothing changes.
        m.Nachricht(vorschau.grund + L1("\nNichts passiert!"), Programmname);
        return {};
    }
    if (!m.Frage(zuruecklesenFrage(*datei, vorschau), Programmname)) {
        m.Nachricht("Nichts passiert!", Programmname);
        return {};
    }
    const Zuruecklesung z = BackupZuruecklesen(m_umgebung, *datei);
    if (!z.zurueckgelesen) {
        m.Nachricht(z.fehler, Programmname);
        // A restore that failed may still have changed the entries, so that flag is passed on and
        // not assumed to be false.
        return {z.eintraegeGeaendert, std::string()};
    }
    std::string text = L1("Das Backup\n") + PfadText(*datei) + L1("\nwurde zurückgelesen.");
    // The path is empty when no earlier register was kept, and the message then leaves out that
    // part.
    if (!z.aufbewahrt.empty())
        text += L1("\n\nDie bisherigen Eintragungen sind aufbewahrt als\n") + PfadText(z.aufbewahrt) +
                L1("\nund lassen sich ebenso zurücklesen.");
    m.Nachricht(text, Programmname);
    return {true, L1("Backup zurückgelesen.")};
}

std::string Datensicherung::zuruecklesenFrage(const fs::path& datei, const Zuruecklesevorschau& v) const
{
    // A daily or monthly backup is dated by its day, a kept register by its minute too.
    std::string erstellt = "unbekannt";
    // The time is shown only if there is one: midnight on 14.03.2024 gives "14.03.2024", five past
    // four in the afternoon "14.03.2024 16:05". An invalid date leaves "unbekannt".
    if (v.erstellt.IstGueltig())
        erstellt = v.erstellt.Format(v.erstellt == v.erstellt.Mitternacht() ? "%d.%m.%Y" : "%d.%m.%Y %H:%M");
    std::string text = L1("Soll dieses Backup zurückgelesen werden?\n\n") + PfadText(datei) + "\nerstellt am " +
                       erstellt + ", " + std::to_string(v.imBackup) + L1(" Anordnung(en)\n\n");
    if (v.registerVorhanden)
        text += L1("Die jetzigen Eintragungen: ") + std::to_string(v.imRegister) +
                L1(" Anordnung(en). Sie werden ersetzt und vorher als eigene Datei im Programmordner aufbewahrt.");
    else
        text += L1("Eintragungen gibt es noch nicht.");
    return text;
}

// Serves both menu commands; the direction chooses the warning, which folder is the source, and
// whether the record of changes follows.
void Datensicherung::satzKopieren(Satzrichtung richtung)
{
    const bool aufExternes = richtung == Satzrichtung::AufExternes;
    const std::string& gewaehlt = m_umgebung.einstellungen.Backupverzeichniss;
    if (gewaehlt.empty())
        return;
    const std::string zweiterOrdner = m_zweites.ErreichbarerOrdner();
    // A folder that was never chosen ends the command silently above, while one that is chosen but
    // out of reach gets a message. The message uses the setting, since the path found is empty
    // here.
    if (zweiterOrdner.empty()) {
        m_umgebung.meldungen.Nachricht(L1("Der Backupordner ") + gewaehlt +
                                           L1(" ist nicht erreichbar. Bitte stecken Sie den Wechseldatenträger ein."),
                                       Programmname);
        return;
    }
    const char* const text =
        aufExternes
            ? "Achtung!\nEventuell werden vorhandene Backups auf dem Medium überschrieben!\nDieser Vorgang sollte nur "
              "durchgeführt werden, wenn längere Zeit ohne Wechseldatenträger gearbeitet,\noder dieser beschädigt wurde"
            : "Achtung!\nEventuell werden vorhandene Backups im Programmverzeichniss überschrieben!\nDieser Vorgang "
              "sollte nur durchgeführt werden, wenn das System oder der Programmordner gewechselt wurde,\noder Backups "
              "im Programmordner gelöscht oder fälschlicherweise überschrieben wurden! ";
    if (!m_umgebung.meldungen.Bestaetigen(L1(text), "Sind Sie sich sicher?"))
        return;
    const fs::path programm = m_umgebung.Ordner();
    const fs::path zweiter = TextPfad(zweiterOrdner);
    const Backupsatzkopie satz = aufExternes ? BackupsatzKopieren(m_umgebung, programm, zweiter)
                                             : BackupsatzKopieren(m_umgebung, zweiter, programm);
    // The record goes with the backups onto the stick, never back from it.
    if (aufExternes && satz.Gelungen())
        nachweisKopieren();
    // An empty set is reported as an error too. After a failure partway the number is not shown,
    // although the files copied before it stay at the target.
    m_umgebung.meldungen.Nachricht(satz.Gelungen() ? "Es wurden " + std::to_string(satz.kopiert) + " Datei(en) kopiert."
                                                   : "Fehler beim kopieren!",
                                   Programmname);
}

void Datensicherung::AufExternesKopieren()
{
    satzKopieren(Satzrichtung::AufExternes);
}

void Datensicherung::VomExternenKopieren()
{
    satzKopieren(Satzrichtung::VomExternen);
}

// Gathers and sorts the names first and copies afterwards, so the order does not depend on the
// file system and the listing is finished before anything is written.
Backupsatzkopie BackupsatzKopieren(Umgebung& umgebung, const fs::path& quelle, const fs::path& ziel)
{
    const std::string muster = Backupsatzmuster(umgebung.einstellungen.Stellwerk);
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(quelle, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        // A separate error code keeps a failed query about one file from ending the listing
        // through the loop's condition.
        std::error_code artFehler;
        const std::string name = PfadText(it->path().filename());
        if (PasstZuMuster(name, muster) && !it->is_directory(artFehler))
            namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    Backupsatzkopie satz;
    for (const std::string& name : namen) {
        // Without rotation, because removing older files of a kind would delete other members of
        // the same set at the target.
        const Kopierergebnis ergebnis =
            GepruefteKopie(umgebung, OrdnerPfad(quelle, name), OrdnerPfad(ziel, name), Rotation::Keine);
        // Stops at the first failure. If the third of five files fails, kopiert is 2 and fehler is
        // set, so Gelungen() is false.
        if (ergebnis != Kopierergebnis::Gleich) {
            satz.fehler = ergebnis;
            return satz;
        }
        ++satz.kopiert;
    }
    return satz;
}
