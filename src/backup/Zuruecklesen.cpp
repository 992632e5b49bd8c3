#include "backup/Zuruecklesen.h"

#include <cerrno>
#include <ctime>
#include <string_view>
#include <sys/stat.h>
#include <system_error>

#include "backup/GepruefteKopie.h"
#include "backup/Sicherungsnamen.h"
#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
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
    struct stat info {};
    if (::stat(datei.c_str(), &info) != 0)
        return COleDateTime(0.0, COleDateTime::invalid);
    const std::time_t sekunden = info.st_mtime;
    std::tm t{};
    ::localtime_r(&sekunden, &t);
    return COleDateTime::Datum(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// A name for the kept register that no file has yet (two restores within one second get "_2", "_3" ...).
fs::path freierName(const Umgebung& umgebung)
{
    const std::string name = Aufbewahrungsname(umgebung.einstellungen.Stellwerk, umgebung.uhr.Jetzt());
    const std::string stamm = name.substr(0, name.size() - 4);
    fs::path pfad = umgebung.Pfad(name);
    std::error_code fehler;
    for (int i = 2; fs::symlink_status(pfad, fehler).type() != fs::file_type::not_found; ++i)
        pfad = umgebung.Pfad(stamm + "_" + std::to_string(i) + ".bak");
    return pfad;
}

// Writes the bytes through a temporary file and reads them back; 0, or the system's error number.
int bytegenauSchreiben(const fs::path& ziel, const std::string& inhalt)
{
    fs::path temporaer = ziel;
    temporaer += ".tmp";
    SichereDatei datei(ziel, temporaer);
    if (!datei.Oeffnen())
        return datei.Fehlercode();
    datei.Schreiben(inhalt);
    if (!datei.Abschliessen())
        return datei.Fehlercode();
    std::string zurueck;
    int code = 0;
    if (!DateiLesen(ziel, zurueck, code))
        return code;
    return zurueck == inhalt ? 0 : EIO;
}

const char* const unvollstaendig = " konnte nicht vollständig zurückgelesen werden! Näheres steht in der Logdatei.";

// A copy that failed: the register as it was is put back (or, when there was none, the copy removed again).
void zurueckstellen(Umgebung& umgebung, const fs::path& backup, bool vorhanden, const std::string& bisher,
                    Zuruecklesung& z)
{
    const fs::path register_ = eintragsdatei(umgebung);
    std::string jetzt;
    int code = 0;
    const bool liegtVor = DateiLesen(register_, jetzt, code);
    int fehler = 0;
    const bool verstellt = vorhanden ? !(liegtVor && jetzt == bisher) : liegtVor;
    if (verstellt && vorhanden) {
        fehler = bytegenauSchreiben(register_, bisher);
    } else if (verstellt) {
        std::error_code loeschfehler;
        if (!fs::remove(register_, loeschfehler) && loeschfehler)
            fehler = loeschfehler.value();
    }
    std::string text = L1("Das Backup ") + PfadText(backup) + L1(unvollstaendig);
    if (fehler == 0) {
        if (verstellt)
            Protokollieren(umgebung,
                           PfadText(register_) + L1(" nach dem fehlgeschlagenen Zurücklesen wiederhergestellt"));
        text += L1("\nDie bisherigen Eintragungen sind wiederhergestellt.");
        if (vorhanden)
            text += L1("\nSie sind außerdem aufbewahrt als\n") + PfadText(z.aufbewahrt);
    } else {
        Protokollieren(umgebung, PfadText(register_) + " nicht wiederhergestellt: " + Fehlergrund(fehler));
        z.eintraegeGeaendert = true;
        text += L1("\nDie bisherigen Eintragungen konnten nicht wiederhergestellt werden (") + Fehlergrund(fehler) +
                L1(")!\nSie sind aufbewahrt als\n") + PfadText(z.aufbewahrt) +
                L1("\nLesen Sie diese Datei mit \"Backup zurücklesen\" zurück.");
    }
    z.fehler = text;
}

} // namespace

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

Zuruecklesevorschau ZuruecklesenVorschau(const Umgebung& umgebung, const fs::path& backup)
{
    Zuruecklesevorschau v;
    std::string inhalt;
    int code = 0;
    if (!DateiLesen(backup, inhalt, code)) {
        v.grund = Fehlergrund(code);
        return v;
    }
    v.lesbar = true;
    v.imBackup = AnordnungenZaehlen(inhalt);
    v.erstellt = ZeitpunktAusName(PfadText(backup.filename()));
    if (!v.erstellt.IstGueltig())
        v.erstellt = letzteAenderung(backup);
    v.registerVorhanden = DateiLesen(eintragsdatei(umgebung), inhalt, code);
    v.imRegister = v.registerVorhanden ? AnordnungenZaehlen(inhalt) : 0;
    return v;
}

Zuruecklesung BackupZuruecklesen(Umgebung& umgebung, const fs::path& backup, const Rueckkopie& kopieren)
{
    Zuruecklesung z;
    const Schreibsperre sperre(umgebung, true);
    if (!sperre.Erhalten()) {
        z.fehler = SchreibsperreText();
        return z;
    }
    const std::string unveraendert = L1("\nEs wurde nichts zurückgelesen, die Eintragungen sind unverändert.");
    std::string inhalt;
    int code = 0;
    if (!DateiLesen(backup, inhalt, code)) {
        z.fehler = L1("Das Backup ") + PfadText(backup) + L1(" kann nicht gelesen werden: ") + Fehlergrund(code) +
                   unveraendert;
        return z;
    }
    const fs::path register_ = eintragsdatei(umgebung);
    std::string bisher;
    const bool vorhanden = DateiLesen(register_, bisher, code);
    if (!vorhanden && code != ENOENT) {
        z.fehler = L1("Die Eintragungen ") + PfadText(register_) + L1(" können nicht gelesen werden: ") +
                   Fehlergrund(code) + unveraendert;
        return z;
    }
    if (vorhanden) {
        z.aufbewahrt = freierName(umgebung);
        if (const int fehler = bytegenauSchreiben(z.aufbewahrt, bisher)) {
            Protokollieren(umgebung, PfadText(z.aufbewahrt) + " nicht angelegt: " + Fehlergrund(fehler));
            std::error_code loeschfehler;
            fs::remove(z.aufbewahrt, loeschfehler);
            z.fehler = L1("Die bisherigen Eintragungen konnten nicht aufbewahrt werden als\n") +
                       PfadText(z.aufbewahrt) + "\n(" + Fehlergrund(fehler) + ")." + unveraendert +
                       L1("\nStellen Sie sicher, dass das Programm auf einem beschreibbaren Datenträger ausgeführt "
                          "wird und dieser nicht voll ist!");
            z.aufbewahrt.clear();
            return z;
        }
        Protokollieren(umgebung, PfadText(z.aufbewahrt) + " angelegt");
    }

    const int ergebnis =
        kopieren ? kopieren(umgebung, backup, register_) : GepruefteKopie(umgebung, backup, register_, false);
    if (ergebnis != KopieGleich) {
        zurueckstellen(umgebung, backup, vorhanden, bisher, z);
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
