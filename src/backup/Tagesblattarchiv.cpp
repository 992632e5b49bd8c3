#include "backup/Tagesblattarchiv.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include "backup/Backupfehler.h"
#include "backup/GepruefteKopie.h"
#include "backup/Zweitsicherung.h"
#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "config/Konfiguration.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "platform/Texteditor.h"
#include "print/Archivdrucker.h"
#include "print/Tagesblattdruck.h"
#include "store/Aenderungsnachweis.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace fs = std::filesystem;

namespace {

// The temporary name a sheet is written under in its folder; it is no ".pdf", so it is never taken for a sheet.
const char* const temporaer = Dateinamen::TagesblattTemporaer;

bool existiert(const fs::path& pfad)
{
    std::error_code fehler;
    // The form with an error code does not throw, so a second folder that has been removed simply
    // reads as a missing sheet.
    return fs::exists(pfad, fehler);
}

std::string programmordnerWarnung(const COleDateTime& tag)
{
    return L1("Das Tagesblatt vom ") + tag.Format("%d.%m.%Y") +
           L1(" konnte nicht archiviert werden! Stellen Sie sicher, dass das Programm auf einem beschreibbaren "
              "Datenträger ausgeführt wird und dieser nicht voll ist!");
}

std::string zweitordnerWarnung(const COleDateTime& tag)
{
    return L1("Das zweite Tagesblatt vom ") + tag.Format("%d.%m.%Y") +
           L1(" konnte nicht erstellt werden! Stellen Sie sicher, dass der gewählte Wechseldatenträger nicht "
              "schreibgeschützt und nicht voll ist!");
}

// Run marks are allowed for yesterday, today and tomorrow; the day before yesterday is final.
COleDateTime letzterFaelligerTag(const Umgebung& umgebung)
{
    return umgebung.uhr.Heute() - 2.0;
}

} // namespace

fs::path TagesblattOrdner(const fs::path& ordner)
{
    return OrdnerPfad(ordner, L1("Tagesblätter"));
}

std::string Tagesblattname(const std::string& stellwerk, const COleDateTime& tag)
{
    const std::string datum = tag.Format("%Y-%m-%d") + ".pdf";
    return stellwerk.empty() ? datum : stellwerk + " " + datum;
}

std::string Tagesblatttitel(const std::string& stellwerk, const COleDateTime& tag)
{
    return L1("Anordnungen über den Zugverkehr ") + stellwerk + " " + tag.Format("%d.%m.%Y");
}

fs::path ArchivbeginnPfad(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad(Dateinamen::Tagesblattarchiv);
}

COleDateTime ArchivbeginnFuerNeuenNamen(const Umgebung& umgebung, const std::string& alt, const COleDateTime& beginn)
{
    const COleDateTime letzter = letzterFaelligerTag(umgebung);
    const fs::path ordner = TagesblattOrdner(umgebung.Ordner());
    COleDateTime tag = beginn.Mitternacht();
    for (; tag.Tage() <= letzter.Tage(); tag = tag + 1.0)
        if (!existiert(OrdnerPfad(ordner, Tagesblattname(alt, tag))))
            return tag;
    return tag;
}

Tagesblattarchiv::Tagesblattarchiv(Umgebung& umgebung, Archivdruckerwahl& drucker, Zweitsicherung& zweites)
    : m_umgebung(umgebung), m_drucker(drucker), m_zweites(zweites)
{
}

std::optional<COleDateTime> Tagesblattarchiv::beginnLesen()
{
    const fs::path pfad = ArchivbeginnPfad(m_umgebung);
    std::string inhalt;
    if (const Dateiergebnis gelesen = DateiLesen(pfad, inhalt); !gelesen) {
        if (!gelesen.Ist(Dateifehler::NichtGefunden)) {
            Protokollieren(m_umgebung, PfadText(pfad) + " Fehlercode: " + std::to_string(gelesen.Code()));
            return std::nullopt;
        }
        // The first check of this box: the archive starts today. The companion may be making it at the same time.
        const Schreibsperre sperre(m_umgebung, Sperrmeldung::Still);
        if (!sperre.Erhalten())
            return std::nullopt;
        if (!DateiLesen(pfad, inhalt)) {
            const COleDateTime heute = m_umgebung.uhr.Heute();
            if (!DateiErsetzen(pfad, heute.Format("%d.%m.%Y") + "\r\n")) {
                Protokollieren(m_umgebung, PfadText(pfad) + " nicht angelegt");
                return std::nullopt;
            }
            Protokollieren(m_umgebung, PfadText(pfad) + " angelegt");
            return heute;
        }
    }
    size_t anfang = 0;
    std::string_view zeile;
    NaechsteZeile(inhalt, anfang, zeile);
    const COleDateTime beginn = COleDateTime::Parse(std::string(zeile));
    if (!beginn.IstGueltig()) {
        // No sheets until the file is repaired, as with an unreadable date in the backup register; told once.
        m_beginnLesen = false;
        Protokollieren(m_umgebung, PfadText(pfad) + L1(" enthält kein gültiges Datum"));
        return std::nullopt;
    }
    return beginn.Mitternacht();
}

bool Tagesblattarchiv::vorhanden(const COleDateTime& tag) const
{
    // Goes by the box and second folder that FaelligeTage has taken over from the settings, so it
    // must not be called before that.
    const std::string name = Tagesblattname(m_stellwerk, tag);
    if (!existiert(OrdnerPfad(TagesblattOrdner(m_umgebung.Ordner()), name)))
        return false;
    // Without a second folder the sheet in the program folder is enough.
    return m_zweiterOrdner.empty() || existiert(OrdnerPfad(TagesblattOrdner(TextPfad(m_zweiterOrdner)), name));
}

std::vector<COleDateTime> Tagesblattarchiv::FaelligeTage()
{
    const Einstellungen& e = m_umgebung.einstellungen;
    // A stick plugged in again counts as a new second folder: the sheets made while it was out are copied to it.
    const std::string zweiterOrdner = m_zweites.ErreichbarerOrdner();
    if (e.Stellwerk != m_stellwerk || zweiterOrdner != m_zweiterOrdner) {
        m_stellwerk = e.Stellwerk;
        m_zweiterOrdner = zweiterOrdner;
        m_vollstaendigBis.reset();
        m_beginn.reset();
        m_beginnLesen = true;
    }
    std::vector<COleDateTime> tage;
    // Under the placeholder name there is no signal box yet: no sheet and no first day, so the archive of the box
    // starts on the day it gets its name.
    if (OhneStellwerksnamen(e))
        return tage;
    if (!m_beginn && m_beginnLesen)
        m_beginn = beginnLesen();
    if (!m_beginn)
        return tage;
    const COleDateTime letzter = letzterFaelligerTag(m_umgebung);
    COleDateTime tag = *m_beginn;
    if (m_vollstaendigBis && *m_vollstaendigBis >= tag)
        tag = *m_vollstaendigBis + 1.0;
    for (; tag.Tage() <= letzter.Tage(); tag = tag + 1.0) {
        if (!vorhanden(tag))
            tage.push_back(tag);
        else if (tage.empty())
            m_vollstaendigBis = tag;
    }
    return tage;
}

std::optional<Nachweisstempel> Tagesblattarchiv::nachweisstempel() const
{
    // Read under the writer lock the sheet is made in, so no event comes between the stamp and the sheet.
    const Nachweisstand stand = NachweisstandLesen(m_umgebung);
    if (!stand.vorhanden || stand.nr == 0)
        return std::nullopt;
    return Nachweisstempel{stand.nr, Sha256Hex(stand.siegel)};
}

bool Tagesblattarchiv::blattDrucken(const COleDateTime& tag, std::string& pdf)
{
    // The list as "Drucken" rebuilds it for that day: late trains shown, Betras not combined, no preview; no backup
    // and no dialog.
    Sicherungspruefung keineSicherung;
    FahrplanperiodeAbbrechen abbrechen;
    Tagesauswahl auswahl(m_umgebung, keineSicherung, abbrechen);
    auswahl.Starten();
    auswahl.zustand.gewaehlterTag = tag;
    auswahl.zustand.verspaetungenAnzeigen = true;
    auswahl.zustand.betrenZusammenfassen = false;
    auswahl.TagGeaendert();

    const std::unique_ptr<Archivdrucker> drucker =
        m_drucker.Erstellen(Tagesblatttitel(m_umgebung.einstellungen.Stellwerk, tag), nachweisstempel());
    bool auSendGedruckt = false;
    if (!drucker || BlattDrucken(*drucker, auswahl.Zeilen(), m_umgebung.einstellungen, tag, false, auSendGedruckt) !=
                        Druckergebnis::gedruckt)
        return false;
    pdf = drucker->Pdf();
    return !pdf.empty();
}

bool Tagesblattarchiv::blattSchreiben(const COleDateTime& tag, const fs::path& blatt)
{
    const Schreibsperre sperre(m_umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten())
        return false;
    // The companion may have made it meanwhile; a sheet is never written twice.
    if (existiert(blatt))
        return true;
    std::error_code fehler;
    fs::create_directories(blatt.parent_path(), fehler);
    if (fehler) {
        Protokollieren(m_umgebung, PfadText(blatt.parent_path()) + " nicht angelegt: " + fehler.message());
        return false;
    }
    std::string pdf;
    if (!blattDrucken(tag, pdf)) {
        Protokollieren(m_umgebung, PfadText(blatt) + " nicht gezeichnet");
        return false;
    }
    SichereDatei datei(blatt, blatt.parent_path() / temporaer);
    if (datei.Oeffnen()) {
        datei.Schreiben(pdf);
        if (datei.Abschliessen() || datei.Ersetzt()) {
            Protokollieren(m_umgebung, PfadText(blatt) + " angelegt");
            m_geschrieben.push_back(blatt);
            return true;
        }
    }
    Protokollieren(m_umgebung, PfadText(blatt) + " nicht angelegt: " + datei.Fehler().Systemgrund());
    return false;
}

bool Tagesblattarchiv::zweitkopie(const fs::path& blatt, const fs::path& kopie, const COleDateTime& tag)
{
    // The archive folder of the second folder is made first; where that fails, the copy itself fails and tells why.
    std::error_code fehler;
    fs::create_directories(kopie.parent_path(), fehler);
    Kopierweise weise;
    // A PDF is no text made of lines, so it is copied byte for byte.
    weise.art = Kopierart::Bytes;
    weise.temporaer = temporaer;
    const Kopierergebnis ergebnis = GepruefteKopie(m_umgebung, blatt, kopie, weise);
    // A copy that was written but differs from the sheet is reported like one that could not be
    // made.
    if (ergebnis != Kopierergebnis::Gleich) {
        fehlerMelden(kopie, Ergebniszahl(ergebnis), zweitordnerWarnung(tag));
        return false;
    }
    m_geschrieben.push_back(kopie);
    return true;
}

void Tagesblattarchiv::fehlerMelden(const fs::path& pfad, int code, const std::string& warnung)
{
    m_zweites.FehlerHinzufuegen(pfad, code);
    m_zweites.Warnen(warnung);
}

void Tagesblattarchiv::fehlerEntfernen(const std::string& name)
{
    // Only a day that failed before has entries; the error state is taken anew only then.
    if (BackupfehlerEnthaelt(m_umgebung, name))
        m_zweites.FehlerEntfernen(name);
}

bool Tagesblattarchiv::TagArchivieren(const COleDateTime& tag)
{
    if (OhneStellwerksnamen(m_umgebung.einstellungen))
        return true; // nothing to archive under the placeholder name
    const std::string& stellwerk = m_umgebung.einstellungen.Stellwerk;
    const std::string name = Tagesblattname(stellwerk, tag);
    const fs::path blatt = OrdnerPfad(TagesblattOrdner(m_umgebung.Ordner()), name);
    if (!existiert(blatt) && !blattSchreiben(tag, blatt)) {
        fehlerMelden(blatt, Ergebniszahl(Kopierergebnis::NichtAngelegt), programmordnerWarnung(tag));
        return false;
    }
    const std::string zweiterOrdner = m_zweites.ErreichbarerOrdner();
    if (!zweiterOrdner.empty()) {
        const fs::path kopie = OrdnerPfad(TagesblattOrdner(TextPfad(zweiterOrdner)), name);
        if (!existiert(kopie) && !zweitkopie(blatt, kopie, tag))
            return false;
    }
    fehlerEntfernen(name);
    return true;
}

bool Tagesblattarchiv::Pruefen()
{
    for (const COleDateTime& tag : FaelligeTage())
        if (!TagArchivieren(tag))
            return false;
    return true;
}

std::optional<fs::path> Tagesblattarchiv::ordnerAnlegen()
{
    const fs::path ordner = TagesblattOrdner(m_umgebung.Ordner());
    std::error_code fehler;
    // A folder that already exists is no error here, so it needs no check beforehand.
    fs::create_directories(ordner, fehler);
    if (fehler) {
        Protokollieren(m_umgebung, PfadText(ordner) + " nicht angelegt: " + fehler.message());
        return std::nullopt;
    }
    return ordner;
}

void Tagesblattarchiv::OrdnerZeigen(Texteditor& dateimanager)
{
    const auto ordner = ordnerAnlegen();
    if (!ordner) {
        m_umgebung.meldungen.Nachricht(L1("Der Ordner der Tagesblätter konnte nicht angelegt werden. Näheres steht "
                                          "in der Logdatei."),
                                       Programmname);
        return;
    }
    // The folder exists by now, so a failure is put down to the file manager.
    if (!dateimanager.Oeffnen(*ordner))
        m_umgebung.meldungen.Nachricht(L1("Der Ordner ") + PfadText(*ordner) +
                                           L1(" konnte nicht geöffnet werden: Es wurde kein Dateimanager gefunden."),
                                       Programmname);
}
