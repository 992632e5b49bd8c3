#include "cli/DruckBefehl.h"

#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include <QFile>
#include <QGuiApplication>

#include "common/Umgebung.h"
#include "daylist/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "print/PdfDrucker.h"
#include "print/Tagesblattdruck.h"

namespace {

// Qt's notes about its surroundings (no runtime folder and the like) stay out of the command's output; its errors
// do not.
void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::cerr << text.toLocal8Bit().constData() << '\n';
}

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

    // Fonts and the PDF writer need a Qt application; without a display it runs on the offscreen platform.
    qInstallMessageHandler(qtMeldung);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tagesweiser-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> anwendung;
    if (!QCoreApplication::instance())
        anwendung = std::make_unique<QGuiApplication>(argc, argv);

    // The list as the window builds it for the chosen day, without backups and dialogs.
    Sicherungspruefung keineSicherung;
    FahrplanperiodeAbbrechen abbrechen;
    Tagesauswahl auswahl(umgebung, keineSicherung, abbrechen);
    auswahl.zustand.gewaehlterTag = tag->Mitternacht();
    auswahl.TagGeaendert();

    PdfWahl wahl(QFile::decodeName(pdfOption->second.c_str()), zeile.optionen.count("--landscape") > 0,
                 zeile.optionen.count("--mono") == 0);
    Tagesblattdruck druck(umgebung, auswahl, wahl);
    const Druckergebnis ergebnis =
        druck.Drucken(zeile.optionen.count("--empty") > 0, [](const std::function<bool()>& ereignis) { ereignis(); });
    return ergebnis == Druckergebnis::gedruckt ? 0 : 1;
}

} // namespace

Befehl DruckBefehl()
{
    return {{"print", {"--day", "--pdf"}, {"--empty", "--landscape", "--mono"}, 0}, drucken};
}
