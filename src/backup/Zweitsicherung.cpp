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

void Zweitsicherung::Startpruefung()
{
    m_korrekt = BackupfehlerPruefen(m_umgebung) == 1;
    Einstellungen& e = m_umgebung.einstellungen;
    if (!e.Backupverzeichniss.empty()) {
        Geraetewechsel();
        return;
    }
    if (!e.ZeitesBackup)
        return;
    m_umgebung.meldungen.Nachricht(
        L1("Das Verzeichniss für das zweite Sicherheitsbackup wurde noch nicht ausgewählt oder ist nicht "
           "gültig!\nDieses Verzeichniss muss sich auf einem Wechseldatenträger (z.B. USB-Stick) befinden!"),
        Programmname);
    e.Backupverzeichniss = ordnerWaehlen();
    if (!e.Backupverzeichniss.empty() && m_umgebung.laufwerke.IstWechsellaufwerk(e.Backupverzeichniss)) {
        KonfigurationSchreiben(m_umgebung);
        if (aufProgrammlaufwerk(e.Backupverzeichniss))
            Warnen(warntext::GleichesLaufwerkStart());
        else
            entwarnen();
        return;
    }
    e.Backupverzeichniss.clear();
    Warnen(warntext::KeinOrdner());
}

void Zweitsicherung::Geraetewechsel()
{
    KonfigurationLesen(m_umgebung);
    StatusAktualisieren();
}

void Zweitsicherung::StatusAktualisieren()
{
    const std::string& ordner = m_umgebung.einstellungen.Backupverzeichniss;
    if (ordner.empty() || !m_umgebung.laufwerke.IstWechsellaufwerk(ordner))
        Warnen(warntext::NichtVerfuegbar());
    else if (aufProgrammlaufwerk(ordner))
        Warnen(warntext::GleichesLaufwerk());
    else if (m_korrekt)
        entwarnen();
    else
        Warnen(warntext::BackupFehler());
}

void Zweitsicherung::BackupordnerFestlegen()
{
    const std::string ordner = ordnerWaehlen();
    if (ordner.empty())
        return;
    Einstellungen& e = m_umgebung.einstellungen;
    if (!m_umgebung.laufwerke.IstWechsellaufwerk(ordner)) {
        e.Backupverzeichniss.clear();
        Warnen(warntext::KeinZulaessigerOrdner());
    } else if (aufProgrammlaufwerk(ordner)) {
        Warnen(warntext::GleichesLaufwerk());
    } else {
        entwarnen();
        e.Backupverzeichniss = ordner;
        KonfigurationSchreiben(m_umgebung);
    }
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

void Zweitsicherung::FehlerHinzufuegen(const std::string& pfad, int code)
{
    BackupfehlerAnhaengen(m_umgebung, pfad, code);
    m_korrekt = false;
    StatusAktualisieren();
}

void Zweitsicherung::NichtsZuSichern()
{
    if (m_korrekt)
        return;
    m_korrekt = BackupfehlerPruefen(m_umgebung) == 1;
    if (m_korrekt && m_anzeige.sichtbar && m_anzeige.text == warntext::BackupFehler())
        StatusAktualisieren();
}

void Zweitsicherung::FehlerEntfernen(const std::string& text)
{
    BackupfehlerEntfernen(m_umgebung, text);
    m_korrekt = BackupfehlerPruefen(m_umgebung) == 1;
    StatusAktualisieren();
}
