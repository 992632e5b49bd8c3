/*
 * Runs the archive check once without a window, lists the files written and turns the outcome into
 * an exit status.
 */
#include "cli/ArchivBefehl.h"

#include <iostream>
#include <memory>

#include <QGuiApplication>

#include "backup/Tagesblattarchiv.h"
#include "backup/Zweitsicherung.h"
#include "cli/QtAnwendung.h"
#include "common/Dateiauswahl.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "print/PdfArchivdrucker.h"

namespace {

int archivieren(Umgebung& umgebung, const Befehlszeile&)
{
    // Held until the function returns, so it outlives the printer and the archive declared after
    // it.
    const std::unique_ptr<QGuiApplication> anwendung = QtAnwendungStarten();

    KeineDateiauswahl keineAuswahl;
    Zweitsicherung zweites(umgebung, keineAuswahl);
    PdfArchivdruckerwahl drucker;
    Tagesblattarchiv archiv(umgebung, drucker, zweites);
    const bool fehlerfrei = archiv.Pruefen();
    // Listed before the failure is looked at, so sheets written in a run that partly failed are
    // still named.
    for (const std::filesystem::path& pfad : archiv.Geschrieben())
        std::cout << pfad.u8string() << '\n';
    if (!fehlerfrei)
        std::cerr << "tagesweiser-cli: " << Utf8AusLatin1(zweites.Anzeige().text) << '\n';
    std::cout.flush();
    return fehlerfrei && std::cout ? 0 : 1;
}

} // namespace

Befehl ArchivBefehl()
{
    return Befehl{Befehlsform{"archive", {}, {}, 0}, archivieren};
}
