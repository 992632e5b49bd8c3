#include "backup/Datensicherung.h"

#include <algorithm>
#include <system_error>

#include "backup/Dateiauswahl.h"
#include "backup/GepruefteKopie.h"
#include "backup/Sicherungsnamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "platform/Meldungen.h"

namespace fs = std::filesystem;

namespace {

fs::path eintragsdatei(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad("Tagesweiser.dat");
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

bool Datensicherung::SicherungenPruefen(Umgebung&)
{
    m_kopien.clear();
    const COleDateTime heute = m_umgebung.uhr.Heute();
    if (m_register.tagesbackup < heute)
        Tagesbackup();
    // The week starts on Sunday.
    const COleDateTime wochenanfang = heute - heute.Wochentag();
    if (m_register.wochenmarke < wochenanfang)
        Wochenmarke();
    const COleDateTime monatsanfang = COleDateTime::Datum(heute.Jahr(), heute.Monat(), 1);
    if (m_register.monatsbackup < monatsanfang)
        Monatsbackup();
    return true;
}

int Datensicherung::kopieren(const fs::path& ziel)
{
    const fs::path quelle = eintragsdatei(m_umgebung);
    const Dateistand quellstand = Dateistand::Lesen(quelle);
    const auto bekannt = m_gepruefte.find(ziel);
    int ergebnis = KopieGleich;
    if (bekannt == m_gepruefte.end() || !quellstand.vorhanden || bekannt->second.quelle != quellstand ||
        bekannt->second.ziel != Dateistand::Lesen(ziel)) {
        ergebnis = GepruefteKopie(m_umgebung, quelle, ziel, true);
        // The state before the copy: a change of the source in between makes the next check copy again.
        if (ergebnis == KopieGleich)
            m_gepruefte[ziel] = {quellstand, Dateistand::Lesen(ziel)};
        else
            m_gepruefte.erase(ziel);
    }
    m_kopien.push_back({ziel, ergebnis});
    return ergebnis;
}

int Datensicherung::backup(const std::string& kuerzel, COleDateTime Backupregister::*datum,
                           const std::string& fehlerImProgramm, const std::string& fehlerImZweiten)
{
    const COleDateTime heute = m_umgebung.uhr.Heute();
    const std::string& stellwerk = m_umgebung.einstellungen.Stellwerk;
    const std::string name = Backupname(stellwerk, kuerzel, heute);

    const fs::path imProgramm = m_umgebung.Pfad(name);
    int ergebnis = kopieren(imProgramm);
    if (ergebnis < KopieGleich) {
        m_zweites.FehlerHinzufuegen(PfadText(imProgramm), ergebnis);
        m_zweites.Warnen(fehlerImProgramm);
        return ergebnis;
    }
    // Without a second folder the register keeps its date, so the next check copies again.
    const std::string& zweiterOrdner = m_umgebung.einstellungen.Backupverzeichniss;
    if (zweiterOrdner.empty())
        return ergebnis;
    const fs::path imZweiten = OrdnerPfad(TextPfad(zweiterOrdner), name);
    ergebnis = kopieren(imZweiten);
    if (ergebnis >= KopieGleich) {
        m_register.*datum = heute;
        ::RegisterSchreiben(m_umgebung, m_register);
        m_zweites.FehlerEntfernen(Backuppraefix(stellwerk, kuerzel));
    } else {
        m_zweites.FehlerHinzufuegen(PfadText(imZweiten), ergebnis);
        m_zweites.Warnen(fehlerImZweiten);
    }
    return ergebnis;
}

int Datensicherung::Tagesbackup()
{
    return backup(Wochentagskuerzel(m_umgebung.uhr.Heute()), &Backupregister::tagesbackup,
                  warntext::TagesbackupProgrammordner(), warntext::TagesbackupZweitordner());
}

int Datensicherung::Monatsbackup()
{
    return backup(Monatskuerzel(m_umgebung.uhr.Heute()), &Backupregister::monatsbackup,
                  warntext::MonatsbackupProgrammordner(), warntext::MonatsbackupZweitordner());
}

void Datensicherung::Wochenmarke()
{
    m_register.wochenmarke = m_umgebung.uhr.Heute();
    ::RegisterSchreiben(m_umgebung, m_register);
}

void Datensicherung::TagesbackupErstellen()
{
    const bool erstellt = Tagesbackup() == KopieGleich;
    m_umgebung.meldungen.Nachricht(erstellt ? "Es wurde ein Backup unter dem gestrigen Wochentag erstellt!"
                                            : "Fehler bei der Backuperstellung!",
                                   Programmname);
}

bool Datensicherung::Zuruecklesen()
{
    Meldungen& m = m_umgebung.meldungen;
    m.Nachricht(L1("ACHTUNG!\nMit dem Auswählen einer Datei und dem Klick auf OK werden ALLE bestehenden "
                   "Eintragungen gelöscht und durch die Daten aus dem Backup ersetzt!\nWenn Sie sich nicht sicher "
                   "sind, wählen sie Abbrechen und erstellen vorher ein aktuelles Backup!"),
                Programmname);
    const auto datei = m_auswahl.DateiWaehlen(m_umgebung.Ordner(), "Backups", "*.bak");
    if (!datei) {
        m.Nachricht("Nichts passiert!", Programmname);
        return false;
    }
    m.Nachricht(PfadText(*datei), Programmname);
    // The entries file is no backup: nothing beside it is removed.
    if (GepruefteKopie(m_umgebung, *datei, eintragsdatei(m_umgebung), false) != KopieGleich)
        m.Nachricht(L1("Das Backup konnte nicht vollständig zurückgelesen werden! Näheres steht in der Logdatei."),
                    Programmname);
    return true;
}

void Datensicherung::satzKopieren(bool aufExternes)
{
    const std::string& zweiterOrdner = m_umgebung.einstellungen.Backupverzeichniss;
    if (zweiterOrdner.empty())
        return;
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
    const int anzahl = aufExternes ? BackupsatzKopieren(m_umgebung, programm, zweiter)
                                   : BackupsatzKopieren(m_umgebung, zweiter, programm);
    m_umgebung.meldungen.Nachricht(anzahl < 1 ? "Fehler beim kopieren!"
                                              : "Es wurden " + std::to_string(anzahl) + " Datei(en) kopiert.",
                                   Programmname);
}

void Datensicherung::AufExternesKopieren()
{
    satzKopieren(true);
}

void Datensicherung::VomExternenKopieren()
{
    satzKopieren(false);
}

int BackupsatzKopieren(Umgebung& umgebung, const fs::path& quelle, const fs::path& ziel)
{
    const std::string muster = Backupsatzmuster(umgebung.einstellungen.Stellwerk);
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(quelle, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        std::error_code artFehler;
        const std::string name = PfadText(it->path().filename());
        if (PasstZuMuster(name, muster) && !it->is_directory(artFehler))
            namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    int anzahl = 0;
    for (const std::string& name : namen) {
        const int ergebnis = GepruefteKopie(umgebung, OrdnerPfad(quelle, name), OrdnerPfad(ziel, name), false);
        if (ergebnis != KopieGleich)
            return ergebnis;
        ++anzahl;
    }
    return anzahl;
}
