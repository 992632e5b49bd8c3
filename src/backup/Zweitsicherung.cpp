/*
 * Keeps a warning line in step with the state of a second backup folder. Two facts decide it:
 * whether the folder's drive counts as removable, asked anew at each check, and m_korrekt, which
 * holds what the error file last said. Startpruefung takes both first; device changes and failed
 * or successful backups then update one of them and go through StatusAktualisieren, which picks
 * the text.
 */
#include "backup/Zweitsicherung.h"

#include "backup/Backupfehler.h"
#include "common/Dateiauswahl.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "config/Konfiguration.h"

Zweitsicherung::Zweitsicherung(Umgebung& umgebung, Dateiauswahl& auswahl) : m_umgebung(umgebung), m_auswahl(auswahl) {}

Zweitsicherung::~Zweitsicherung()
{
    BackupfehlerNachtragen(m_umgebung);
}

void Zweitsicherung::Warnen(const std::string& text)
{
    m_anzeige = {true, text};
    // Where no window has set a callback, as in the archive command, the text is just kept for
    // Anzeige().
    if (m_anzeigen)
        m_anzeigen();
}

void Zweitsicherung::entwarnen()
{
    m_anzeige = {false, std::string()};
    if (m_anzeigen)
        m_anzeigen();
}

bool Zweitsicherung::aufProgrammlaufwerk(const std::string& ordner) const
{
    return m_umgebung.laufwerke.GleichesLaufwerk(PfadText(m_umgebung.Ordner()), ordner);
}

std::string Zweitsicherung::ordnerWaehlen()
{
    return OrdnerMitTrenner(m_auswahl.OrdnerWaehlen());
}

bool Zweitsicherung::OrdnerErreichbar() const
{
    const std::string& ordner = m_umgebung.einstellungen.Backupverzeichniss;
    return !ordner.empty() && m_umgebung.laufwerke.IstWechsellaufwerk(ordner);
}

std::string Zweitsicherung::ErreichbarerOrdner() const
{
    return OrdnerErreichbar() ? m_umgebung.einstellungen.Backupverzeichniss : std::string();
}

void Zweitsicherung::Startpruefung()
{
    m_korrekt = BackupfehlerPruefen(m_umgebung) == 1;
    m_erreichbar = false;
    Einstellungen& e = m_umgebung.einstellungen;
    if (!e.Backupverzeichniss.empty()) {
        // The result is dropped: a folder reachable at start is then known in m_erreichbar, so the
        // next device change does not report it as back.
        Geraetewechsel();
        return;
    }
    if (!e.ZeitesBackup)
        return;
    m_umgebung.meldungen.Nachricht(
        L1("Das Verzeichniss für das zweite Sicherheitsbackup wurde noch nicht ausgewählt oder ist nicht "
           "gültig!\nDieses Verzeichniss muss sich auf einem Wechseldatenträger (z.B. USB-Stick) befinden!"),
        Programmname);
    const std::string ordner = ordnerWaehlen();
    if (!ordner.empty() && m_umgebung.laufwerke.IstWechsellaufwerk(ordner)) {
        e.Backupverzeichniss = ordner;
        m_erreichbar = true;
        KonfigurationSchreiben(m_umgebung);
        // Unlike in BackupordnerFestlegen, a removable folder on the program's own drive is kept
        // here and only warned about.
        if (aufProgrammlaufwerk(ordner))
            Warnen(warntext::GleichesLaufwerkStart());
        else
            entwarnen();
        return;
    }
    Warnen(warntext::KeinOrdner());
}

bool Zweitsicherung::Geraetewechsel()
{
    KonfigurationLesen(m_umgebung);
    const bool vorher = m_erreichbar;
    m_erreichbar = OrdnerErreichbar();
    StatusAktualisieren();
    // True only on the step from unreachable to reachable: plugging the stick in gives true, a
    // second call with it still in gives false.
    return m_erreichbar && !vorher;
}

void Zweitsicherung::StatusAktualisieren()
{
    // The first case that fits wins. With the stick out and a failed backup on record the line
    // says NichtVerfuegbar; the failure shows once the folder is reachable and on another drive.
    const std::string& ordner = m_umgebung.einstellungen.Backupverzeichniss;
    if (!OrdnerErreichbar())
        Warnen(warntext::NichtVerfuegbar());
    else if (aufProgrammlaufwerk(ordner))
        Warnen(warntext::GleichesLaufwerk());
    else if (m_korrekt)
        entwarnen();
    else
        Warnen(warntext::BackupFehler());
}

bool Zweitsicherung::BackupordnerFestlegen()
{
    const std::string ordner = ordnerWaehlen();
    if (ordner.empty())
        return false;
    // A folder that is not taken leaves the chosen one as it is, in memory as in the file.
    if (!m_umgebung.laufwerke.IstWechsellaufwerk(ordner)) {
        Warnen(warntext::KeinZulaessigerOrdner());
        return false;
    }
    if (aufProgrammlaufwerk(ordner)) {
        Warnen(warntext::GleichesLaufwerk());
        return false;
    }
    Einstellungen& e = m_umgebung.einstellungen;
    e.Backupverzeichniss = ordner;
    e.ZeitesBackup = true;
    m_erreichbar = true;
    entwarnen();
    KonfigurationSchreiben(m_umgebung);
    return true;
}

void Zweitsicherung::ZweitesBackupUmschalten()
{
    Einstellungen& e = m_umgebung.einstellungen;
    e.ZeitesBackup = !e.ZeitesBackup;
    if (!e.ZeitesBackup)
        m_umgebung.meldungen.Nachricht(L1("Achtung!\nEs wird kein zweites Backup mehr angelegt.\nBei einer "
                                          "Beschädigung des Datenträgers gehen alle Daten endgültig verloren!"),
                                       Programmname);
    KonfigurationSchreiben(m_umgebung);
}

void Zweitsicherung::FehlerHinzufuegen(const std::filesystem::path& pfad, int code)
{
    BackupfehlerAnhaengen(m_umgebung, PfadText(pfad), code);
    // Must come before the refresh, which would otherwise clear the line while m_korrekt is still
    // true.
    m_korrekt = false;
    StatusAktualisieren();
}

void Zweitsicherung::NichtsZuSichern()
{
    if (m_korrekt)
        return;
    m_korrekt = BackupfehlerPruefen(m_umgebung) == 1;
    // Only the warning of failed backups is replaced. A KeinOrdner warning stays, where a refresh
    // would turn it into NichtVerfuegbar, since an empty folder counts as unreachable.
    if (m_korrekt && m_anzeige.sichtbar && m_anzeige.text == warntext::BackupFehler())
        StatusAktualisieren();
}

void Zweitsicherung::FehlerEntfernen(const std::string& text)
{
    BackupfehlerEntfernen(m_umgebung, text);
    // Read anew and not simply set to true, as entries of other backups may remain and must keep
    // the warning.
    m_korrekt = BackupfehlerPruefen(m_umgebung) == 1;
    StatusAktualisieren();
}
