/*
 * Runs one command of the companion. The arguments are parsed against the forms of AlleBefehle, an
 * Umgebung is built from folder, clock, message boxes and drives, the configuration is read, and
 * the command with the matching name is called; its return value is the exit status.
 */
#include <filesystem>

#include "cli/Befehle.h"
#include "cli/Konsole.h"
#include "cli/KonsolenMeldungen.h"
#include "cli/NachweisBefehl.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/Konfiguration.h"
#include "platform/SystemLaufwerke.h"
#include "store/Dienstuebergabe.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> argumente = KonsoleEinrichten(argc, argv);
    std::vector<Befehlsform> formen;
    for (const Befehl& b : AlleBefehle())
        formen.push_back(b.form);
    std::string fehler;
    const auto zeile = BefehlszeileLesen(argumente, formen, fehler);
    if (!zeile)
        return FalscherAufruf(fehler);

    SystemUhr systemUhr;
    FesteUhr festeUhr(zeile->jetzt.value_or(COleDateTime()));
    // The fixed clock is used only with --now; without it, it holds a default date that is not
    // asked for.
    const Uhr& uhr = zeile->jetzt ? static_cast<const Uhr&>(festeUhr) : systemUhr;
    KonsolenMeldungen meldungen;
    const std::unique_ptr<Laufwerke> laufwerke = SystemLaufwerke();
    Umgebung umgebung(zeile->ordner.empty() ? Programmordner() : std::filesystem::u8path(zeile->ordner), uhr, meldungen,
                      *laufwerke);
    KonfigurationLesen(umgebung);
    // Set after the configuration is read, so the initials from the command line are the ones that
    // hold.
    if (zeile->namenszeichen) {
        umgebung.namenszeichen = Latin1AusUtf8(*zeile->namenszeichen);
        if (!NamenszeichenGueltig(umgebung.namenszeichen))
            return FalscherAufruf("--namenszeichen: 1 bis 6 Buchstaben: " + *zeile->namenszeichen);
    }

    for (const Befehl& b : AlleBefehle())
        if (b.form.name == zeile->befehl) {
            if (b.schreibt)
                VorDemSchreibenPruefen(umgebung);
            return b.ausfuehren(umgebung, *zeile);
        }
    return FalscherAufruf("unbekannter Befehl " + zeile->befehl);
}
