/*
 * Prints a day's sheet, or with --empty a blank one, into a PDF file from the command line.
 * drucken checks its options, starts Qt, lets a Tagesauswahl build the list for the day and hands
 * it with a PdfWahl to Tagesblattdruck, whose result becomes the exit status. Wrong use ends with
 * 2 before Qt is started or the list is built.
 */
#include "cli/DruckBefehl.h"

#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include <QGuiApplication>

#include "cli/QtAnwendung.h"
#include "common/Umgebung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "print/PdfDrucker.h"
#include "print/Tagesblattdruck.h"

namespace {

int falscherAufruf(const std::string& fehler)
{
    std::cerr << "tagesweiser-cli: " << fehler << "\n" << Gebrauchsanweisung();
    return 2;
}

// The print dialog of the companion: always the PDF file of the command line.
class PdfWahl : public Druckerwahl {
public:
    PdfWahl(QString datei, bool quer, bool farbig) : m_datei(std::move(datei)), m_quer(quer), m_farbig(farbig) {}
    std::unique_ptr<Drucker> Waehlen() override { return std::make_unique<PdfDrucker>(m_datei, m_quer, m_farbig); }

private:
    QString m_datei;
    bool m_quer;
    bool m_farbig;
};

int drucken(Umgebung& umgebung, const Befehlszeile& zeile)
{
    const auto tagOption = zeile.optionen.find("--day");
    const auto pdfOption = zeile.optionen.find("--pdf");
    if (tagOption == zeile.optionen.end() || pdfOption == zeile.optionen.end())
        return falscherAufruf("print braucht --day DD.MM.YYYY und --pdf DATEI");
    const auto tag = DatumArgument(tagOption->second);
    if (!tag)
        return falscherAufruf("--day: kein Datum: " + tagOption->second);
    if (pdfOption->second.empty())
        return falscherAufruf("--pdf: kein Dateiname");

    // Declared before the list and the print objects, so it is destroyed after them. The pointer
    // is empty when an application already exists.
    const std::unique_ptr<QGuiApplication> anwendung = QtAnwendungStarten();

    // The list as the window builds it for the chosen day, without backups and dialogs.
    Sicherungspruefung keineSicherung;
    FahrplanperiodeAbbrechen abbrechen;
    Tagesauswahl auswahl(umgebung, keineSicherung, abbrechen);
    // The day has to be in the state before TagGeaendert is called. A time given with --day is cut
    // off to midnight.
    auswahl.zustand.gewaehlterTag = tag->Mitternacht();
    auswahl.TagGeaendert();

    PdfWahl wahl(Dateiname(pdfOption->second), zeile.optionen.count("--landscape") > 0,
                 zeile.optionen.count("--mono") == 0);
    Tagesblattdruck druck(umgebung, auswahl, wahl);
    // Each event handed to the callback runs at once, on the spot, and its bool result is dropped.
    const Druckergebnis ergebnis = druck.Drucken(zeile.optionen.count("--empty") > 0 ? Blatt::Leer : Blatt::Tagesblatt,
                                                 [](const std::function<bool()>& ereignis) { ereignis(); });
    return ergebnis == Druckergebnis::gedruckt ? 0 : 1;
}

} // namespace

Befehl DruckBefehl()
{
    return {{"print", {"--day", "--pdf"}, {"--empty", "--landscape", "--mono"}, 0}, drucken};
}
