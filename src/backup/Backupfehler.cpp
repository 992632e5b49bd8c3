#include "backup/Backupfehler.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <string_view>

#include "backup/Sicherungsnamen.h"
#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace fs = std::filesystem;

namespace {

const char* const dateiname = Dateinamen::Backupfehler;

// The entries this program could not write because another one held the lock, by error file: lines with CR LF, in
// the order they came.
std::mutex& zurueckgestelltMutex()
{
    static std::mutex m;
    return m;
}

std::map<fs::path, std::string>& zurueckgestellt()
{
    static std::map<fs::path, std::string> tabelle;
    return tabelle;
}

std::string zurueckgestellteZeilen(const fs::path& datei)
{
    const std::lock_guard<std::mutex> schutz(zurueckgestelltMutex());
    const auto it = zurueckgestellt().find(datei);
    return it == zurueckgestellt().end() ? std::string() : it->second;
}

// Logs every line of the entries with the text before it.
void zeilenProtokollieren(const Umgebung& umgebung, const std::string& vorspann, const std::string& zeilen)
{
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(zeilen, anfang, zeile))
        Protokollieren(umgebung, vorspann + std::string(zeile));
}

// Appends the lines at the end of the file, creating it when it is missing; the caller holds the lock.
bool anhaengen(const fs::path& datei, const std::string& zeilen)
{
    Anhaengedatei f;
    size_t geschrieben = 0;
    return f.Oeffnen(datei, Anlage::Anlegen) && f.Schreiben(zeilen, geschrieben) && f.Schliessen();
}

// Writes the entries kept back before; the caller holds the lock. False when some are still kept back.
bool zurueckgestellteSchreiben(const Umgebung& umgebung, const fs::path& datei)
{
    const std::lock_guard<std::mutex> schutz(zurueckgestelltMutex());
    const auto it = zurueckgestellt().find(datei);
    if (it == zurueckgestellt().end())
        return true;
    if (!anhaengen(datei, it->second))
        return false;
    zeilenProtokollieren(umgebung, PfadText(datei) + " nachgetragen: ", it->second);
    zurueckgestellt().erase(it);
    return true;
}

// A path of the error file with "/" as its separators: the mark of an archived sheet is found whatever the system
// wrote ("\\" on Windows).
std::string mitSchraegstrichen(std::string_view zeile)
{
    std::string text(zeile);
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

} // namespace

bool BackupfehlerAnhaengen(Umgebung& umgebung, const std::string& pfad, int code)
{
    const fs::path datei = umgebung.Pfad(dateiname);
    const std::string zeile = pfad + " Fehlercode:" + std::to_string(code) + "\r\n";
    // An entry names the backup that failed: one without a path could never be told or removed again.
    if (pfad.empty()) {
        Protokollieren(umgebung, PfadText(datei) + L1(": Eintrag ohne Pfad nicht geschrieben, Fehlercode:") +
                                     std::to_string(code));
        return false;
    }
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten()) {
        {
            const std::lock_guard<std::mutex> schutz(zurueckgestelltMutex());
            zurueckgestellt()[datei] += zeile;
        }
        zeilenProtokollieren(umgebung, PfadText(datei) + L1(" gesperrt, Eintrag zurückgestellt: "), zeile);
        return false;
    }
    // What was kept back came first.
    zurueckgestellteSchreiben(umgebung, datei);
    return anhaengen(datei, zeile);
}

bool BackupfehlerNachtragen(Umgebung& umgebung)
{
    const fs::path datei = umgebung.Pfad(dateiname);
    if (zurueckgestellteZeilen(datei).empty())
        return true;
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    return sperre.Erhalten() && zurueckgestellteSchreiben(umgebung, datei);
}

void BackupfehlerEntfernen(Umgebung& umgebung, const std::string& text)
{
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten())
        return;
    const fs::path pfad = umgebung.Pfad(dateiname);
    zurueckgestellteSchreiben(umgebung, pfad);
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt))
        return;
    std::string bleibt;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (!zeile.empty() && zeile.find(text) == std::string_view::npos) {
            bleibt.append(zeile.data(), zeile.size());
            bleibt += "\r\n";
        }
    if (bleibt == inhalt)
        return;
    SichereDatei neu(pfad, umgebung.Pfad(Dateinamen::BackupfehlerTemporaer));
    if (neu.Oeffnen()) {
        neu.Schreiben(bleibt);
        neu.Abschliessen();
    }
}

bool BackupfehlerEnthaelt(const Umgebung& umgebung, const std::string& text)
{
    const fs::path pfad = umgebung.Pfad(dateiname);
    if (zurueckgestellteZeilen(pfad).find(text) != std::string::npos)
        return true;
    std::string inhalt;
    return DateiLesen(pfad, inhalt) && inhalt.find(text) != std::string::npos;
}

int BackupfehlerPruefen(Umgebung& umgebung)
{
    const fs::path pfad = umgebung.Pfad(dateiname);
    BackupfehlerNachtragen(umgebung);
    std::string inhalt;
    if (const Dateiergebnis gelesen = DateiLesen(pfad, inhalt); !gelesen) {
        if (gelesen.Ist(Dateifehler::NichtGefunden)) {
            // Made under the lock, and only while still missing: the other program may just have appended to it.
            const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
            if (sperre.Erhalten() && DateiLesen(pfad, inhalt).Ist(Dateifehler::NichtGefunden))
                DateiErsetzen(pfad, std::string());
        }
        return 0;
    }
    // An entry of this box names one of its backups or archived sheets; the box's name alone could also stand in a
    // folder's path. Entries kept back count as much as those in the file.
    const std::string eigene = Backuppraefix(umgebung.einstellungen.Stellwerk, std::string());
    const std::string blatt = Tagesblattfehlermarke(umgebung.einstellungen.Stellwerk);
    for (const std::string& zeilen : {inhalt, zurueckgestellteZeilen(pfad)}) {
        size_t anfang = 0;
        std::string_view zeile;
        while (NaechsteZeile(zeilen, anfang, zeile))
            if (zeile.find(eigene) != std::string_view::npos || mitSchraegstrichen(zeile).find(blatt) != std::string::npos)
                return 0;
    }
    return 1;
}
