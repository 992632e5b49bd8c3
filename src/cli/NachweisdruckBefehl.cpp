/*
 * Prints the change record's events of a period into a PDF. drucken settles the period, reads the
 * extract and only then starts Qt and draws, so wrong use (2) and an unreadable record (1) end
 * before the printer is created. A failed print also gives 1.
 */
#include "cli/NachweisdruckBefehl.h"

#include <iostream>
#include <memory>
#include <optional>

#include <QGuiApplication>

#include "cli/QtAnwendung.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "print/Nachweisblatt.h"
#include "print/PdfDrucker.h"
#include "store/Aenderungsnachweis.h"

namespace {

// A date option; without it the default. False after the usage message when it is no date.
bool datum(const Befehlszeile& zeile, const char* name, COleDateTime& wert)
{
    const auto it = zeile.optionen.find(name);
    if (it == zeile.optionen.end())
        return true;
    const std::optional<COleDateTime> tag = DatumArgument(it->second);
    if (!tag) {
        FalscherAufruf(std::string(name) + ": kein Datum: " + it->second);
        return false;
    }
    wert = tag->Mitternacht();
    return true;
}

int drucken(Umgebung& umgebung, const Befehlszeile& zeile)
{
    const auto pdf = zeile.optionen.find("--pdf");
    if (pdf == zeile.optionen.end() || pdf->second.empty())
        return FalscherAufruf("print-record braucht --pdf DATEI");
    // Without a period: from the record's first day to today.
    COleDateTime von = COleDateTime::Parse("01.01.1900"), bis = umgebung.uhr.Jetzt().Mitternacht();
    // The first wrong date ends the test, so the usage message appears once even when both are
    // wrong.
    if (!datum(zeile, "--from", von) || !datum(zeile, "--to", bis))
        return 2;
    std::optional<Nachweisauszug> auszug = NachweisauszugLesen(umgebung, von, bis);
    if (!auszug) {
        std::cerr << "tagesweiser-cli: "
                  << Utf8AusLatin1(L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(umgebung)) +
                                   " kann nicht gelesen werden.")
                  << '\n';
        return 1;
    }
    // Without --from the extract's start is moved from the default 01.01.1900 to the day of its
    // first event, say 03.05.2021. With no events the default stays, as there is no first entry to
    // read.
    if (zeile.optionen.count("--from") == 0 && !auszug->eintraege.empty())
        auszug->von = COleDateTime::Parse(auszug->eintraege.front().zeit.substr(0, 10));

    const std::unique_ptr<QGuiApplication> anwendung = QtAnwendungStarten();
    // The two flags are landscape and colour, so the sheet is upright and coloured.
    PdfDrucker drucker(Dateiname(pdf->second), false, true);
    const Eintragsdarstellung darstellung = zeile.optionen.count("--record-lines") ? Nachweiszeilen : Feldtexte;
    if (NachweisDrucken(drucker, *auszug, darstellung) != Druckergebnis::gedruckt) {
        std::cerr << "tagesweiser-cli: " << pdf->second << Utf8AusLatin1(L1(" konnte nicht geschrieben werden.")) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

Befehl NachweisdruckBefehl()
{
    return Befehl{Befehlsform{"print-record", {"--from", "--to", "--pdf"}, {"--record-lines"}, 0}, drucken};
}
