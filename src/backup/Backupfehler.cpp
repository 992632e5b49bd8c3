#include "backup/Backupfehler.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "backup/Sicherungsnamen.h"
#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Schreibsperre.h"

namespace {

const char* const dateiname = Dateinamen::Backupfehler;

} // namespace

bool BackupfehlerAnhaengen(Umgebung& umgebung, const std::string& pfad, int code)
{
    const Schreibsperre sperre(umgebung, true);
    std::FILE* datei = std::fopen(umgebung.Pfad(dateiname).c_str(), "ab");
    if (!datei)
        return false;
    const std::string zeile = pfad + " Fehlercode:" + std::to_string(code) + "\r\n";
    const bool geschrieben = std::fwrite(zeile.data(), 1, zeile.size(), datei) == zeile.size();
    return std::fclose(datei) == 0 && geschrieben;
}

void BackupfehlerEntfernen(Umgebung& umgebung, const std::string& text)
{
    const Schreibsperre sperre(umgebung, true);
    const std::filesystem::path pfad = umgebung.Pfad(dateiname);
    std::string inhalt;
    int code = 0;
    if (!sperre.Erhalten() || !DateiLesen(pfad, inhalt, code))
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
    std::string inhalt;
    int code = 0;
    return DateiLesen(umgebung.Pfad(dateiname), inhalt, code) && inhalt.find(text) != std::string::npos;
}

int BackupfehlerPruefen(Umgebung& umgebung)
{
    const std::filesystem::path pfad = umgebung.Pfad(dateiname);
    std::string inhalt;
    int code = 0;
    if (!DateiLesen(pfad, inhalt, code)) {
        if (code == ENOENT)
            DateiErsetzen(pfad, std::string());
        return 0;
    }
    // An entry of this box names one of its backups or archived sheets; the box's name alone could also stand in a
    // folder's path.
    const std::string eigene = Backuppraefix(umgebung.einstellungen.Stellwerk, std::string());
    const std::string blatt = Tagesblattfehlermarke(umgebung.einstellungen.Stellwerk);
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (zeile.find(eigene) != std::string_view::npos || zeile.find(blatt) != std::string_view::npos)
            return 0;
    return 1;
}
