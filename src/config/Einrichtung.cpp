#include "config/Einrichtung.h"

#include <system_error>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/Einstellungsdialoge.h"
#include "config/Konfiguration.h"
#include "store/Aenderungsnachweis.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace {

const char* const Konfigurationsdatei = Dateinamen::Konfiguration;
// The period reminder comes when the end lies less than this many days ahead.
constexpr double Erinnerungstage = 3.0;

// The Saturday before the second Sunday of December of a year.
COleDateTime letzterTagDesFahrplanjahres(int jahr)
{
    // Worked through for 2025: 1 December is a Monday (1), so the first Sunday is 6 days on; 6 + 7
    // - 1 = 12 days lead to Saturday, 13 December. When the 1st is itself a Sunday, as in 2024,
    // the result is the 7th, so it lies between the 7th and the 13th.
    const COleDateTime erster = COleDateTime::Datum(jahr, 12, 1);
    const int bisSonntag = (7 - erster.Wochentag()) % 7; // 0 = Sonntag
    return erster + static_cast<double>(bisSonntag + 7 - 1);
}

bool konfigurationVorhanden(const Umgebung& umgebung)
{
    // With the error code the query does not throw. A query that fails for another reason than a
    // missing file gives a type other than not_found, so the setup stays away from that folder.
    std::error_code fehler;
    // A dangling link or a file without read permission still counts as there: it is damaged, not missing.
    return std::filesystem::symlink_status(umgebung.Pfad(Konfigurationsdatei), fehler).type() !=
           std::filesystem::file_type::not_found;
}

// The register of the new signal box starts empty, so that the first backups have a file to copy and the start
// shows no failed backup. An existing register (the files of a copied folder) stays as it is.
void registerAnlegen(Umgebung& umgebung)
{
    const std::filesystem::path pfad = umgebung.StellwerkPfad(Dateinamen::Eintraege);
    std::error_code fehler;
    if (std::filesystem::symlink_status(pfad, fehler).type() != std::filesystem::file_type::not_found)
        return;
    // A failure is only logged: the configuration is already written, and the setup still counts
    // as done.
    if (DateiErsetzen(pfad, std::string()))
        Protokollieren(umgebung, PfadText(pfad) + " angelegt");
    else
        Protokollieren(umgebung, PfadText(pfad) + " Fehlercode: 0");
}

} // namespace

bool EinrichtungNoetig(const Umgebung& umgebung)
{
    return !konfigurationVorhanden(umgebung);
}

COleDateTime FahrplanperiodenendeVorschlag(const COleDateTime& heute)
{
    const COleDateTime tag = heute.Mitternacht();
    const COleDateTime ende = letzterTagDesFahrplanjahres(tag.Jahr());
    // With the end on 13 December 2025, 10 December still gets that day (10 + 3 = 13), while 11
    // December gets 12 December 2026. Days after the end, up to New Year's Eve, take the same
    // branch.
    if (ende < tag + Erinnerungstage)
        return letzterTagDesFahrplanjahres(tag.Jahr() + 1);
    return ende;
}

Einrichtungswerte EinrichtungVorschlag(const Umgebung& umgebung)
{
    Einrichtungswerte werte;
    werte.fahrplanende = FahrplanperiodenendeVorschlag(umgebung.uhr.Heute());
    return werte;
}

Einrichtungspruefung EinrichtungPruefen(const Umgebung& umgebung, const Einrichtungswerte& werte)
{
    Einrichtungspruefung p;
    const std::string name = StellwerksnameBereinigen(werte.stellwerk);
    // The empty name needs its own test because StellwerksnameFehler lets it pass; a name of
    // blanks only is empty by now.
    if (name.empty())
        p.stellwerk = L1("Bitte geben Sie die Bezeichnung der Betriebsstelle an. Sie wird Teil der Dateinamen.");
    else if (const auto fehler = StellwerksnameFehler(name))
        p.stellwerk = *fehler;

    const COleDateTime heute = umgebung.uhr.Heute();
    // On 10 December the first day taken is the 13th; the 12th is refused. The end is cut to
    // midnight so that its time of day does not count.
    const COleDateTime frueheste = heute + Erinnerungstage;
    if (!werte.fahrplanende.IstGueltig())
        p.fahrplanende = L1("Bitte geben Sie ein gültiges Datum an.");
    else if (werte.fahrplanende.Mitternacht() < frueheste)
        p.fahrplanende = "Das Ende der Fahrplanperiode " + FahrplanperiodeLage(werte.fahrplanende, heute) +
                         " Bitte geben Sie einen Tag ab dem " + frueheste.Format("%d.%m.%Y") + " an.";

    // Leaves before the folder checks, so a folder still standing in the answers cannot block OK.
    if (werte.keinZweitesBackup)
        return p;
    const std::string ordner = OrdnerMitTrenner(werte.backupordner);
    // The order matters for a program that itself runs from a USB stick: a folder on that stick
    // passes the removable-drive test and is caught only by the comparison of the drives.
    if (ordner.empty())
        p.backupordner = L1("Bitte wählen Sie einen Ordner auf einem Wechseldatenträger (z.B. USB-Stick) oder kreuzen "
                            "Sie \"Kein zweites Backup\" an.");
    else if (!umgebung.laufwerke.IstWechsellaufwerk(ordner))
        p.backupordner = L1("Dieser Ordner liegt nicht auf einem Wechseldatenträger (z.B. USB-Stick) und ist "
                            "deshalb für das zweite Backup nicht zulässig.");
    else if (umgebung.laufwerke.GleichesLaufwerk(PfadText(umgebung.Ordner()), ordner))
        p.backupordner = L1("Dieser Ordner liegt auf demselben Laufwerk wie das Programm. Bei einem Laufwerksschaden "
                            "wären beide Kopien verloren.");
    return p;
}

std::string Einrichtungshinweis(const Umgebung& umgebung)
{
    return L1("Der Tagesweiser speichert alles in seinem Programmordner:\n") + PfadText(umgebung.Ordner()) +
           L1("\nDort liegen das Verzeichnis der Anordnungen, die Bedarfszüge, die Einstellungen und das Protokoll, "
              "und dort legt er jeden Tag ein Tagesbackup und jeden Monat ein Monatsbackup an.\nFällt dieses Laufwerk "
              "aus, sind mit dem Verzeichnis auch diese Backups verloren. Deshalb gehört eine zweite Kopie der Backups "
              "auf einen Wechseldatenträger (z.B. USB-Stick): Nur so ist das Programm als Ersatz für die Papierform "
              "zulässig.");
}

Einrichtungsergebnis EinrichtungAusfuehren(Umgebung& umgebung, Einrichtungsdialog& dialog)
{
    if (!EinrichtungNoetig(umgebung))
        return Einrichtungsergebnis::nichtNoetig;
    const auto werte = dialog.Oeffnen(EinrichtungVorschlag(umgebung));
    if (!werte || !EinrichtungPruefen(umgebung, *werte).Zulaessig())
        return Einrichtungsergebnis::abgebrochen;

    Einstellungen& e = umgebung.einstellungen;
    e = Einstellungen();
    e.Stellwerk = Latin1AusUtf8(StellwerksnameBereinigen(werte->stellwerk));
    e.Fahrplanperiode = werte->fahrplanende.Mitternacht();
    e.ZeitesBackup = !werte->keinZweitesBackup;
    e.Backupverzeichniss = werte->keinZweitesBackup ? std::string() : OrdnerMitTrenner(werte->backupordner);

    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return Einrichtungsergebnis::nichtGespeichert;
    // Another program may have set the folder up while the dialog was open; its configuration stays.
    if (!EinrichtungNoetig(umgebung))
        return Einrichtungsergebnis::nichtNoetig;
    if (!KonfigurationSchreiben(umgebung))
        return Einrichtungsergebnis::nichtGespeichert;
    registerAnlegen(umgebung);
    // The change record begins with the files as they are: empty for a new box, a copied folder's lines else.
    Nachweisschreiber(umgebung).Abgleichen();
    return Einrichtungsergebnis::eingerichtet;
}
