/*
 * Keeps the chosen day, the preview end and the check box state of the day list, and turns each
 * window event into a rebuild. An event first settles zustand and m_vorschauende, then
 * TageslisteAufbauen reads both, so the preview end has to be right before that call. The rebuild
 * runs the backup check, refreshes the labels, may move the timetable period, and fills m_zeilen
 * from a register read afresh from the entries file.
 */
#include "daylist/Tagesauswahl.h"

#include <limits>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "config/Konfiguration.h"
#include "daylist/Einlegungsregister.h"
#include "daylist/Listenaufbau.h"
#include "daylist/Sicherungspruefung.h"
#include "store/Dienstaenderungen.h"

namespace {

std::filesystem::path eintragsdatei(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad(Dateinamen::Eintraege);
}

} // namespace

COleDateTime VorschauendeBeimEinschalten(const Einlegungsregister& reg, const COleDateTime& tag, long long vorschautage)
{
    // With day 10 and 3 preview days the limit is 13. Bis values 11, 15, 12 raise the end to 11,
    // then 15; 15 is past the limit, so the third record is not looked at and the result is 15.
    COleDateTime ende = tag;
    const COleDateTime grenze = tag + static_cast<double>(vorschautage);
    COleDateTime bis(0.0);
    for (size_t i = 0; i < reg.Anzahl(); ++i) {
        if (!(bis <= grenze))
            break;
        // A damaged Bis is passed over: it would end the look-ahead and cut later orders off the preview.
        if (!reg.Bis(i).IstGueltig())
            continue;
        bis = reg.Bis(i);
        if (bis > ende)
            ende = bis;
    }
    return ende;
}

COleDateTime VorschauendeAllerEintraege(const Einlegungsregister& reg, const COleDateTime& tag)
{
    COleDateTime ende = tag;
    for (size_t i = 0; i < reg.Anzahl(); ++i)
        if (reg.Bis(i) > ende)
            ende = reg.Bis(i);
    return ende;
}

int ListenSchrifthoehe(int schriftgroesse)
{
    // Multiplying as long long keeps a large font size from overflowing before the division. 110
    // percent gives 1760 / 100 = 17.
    return static_cast<int>(16LL * schriftgroesse / 100);
}

Tagesauswahl::Tagesauswahl(Umgebung& umgebung, Sicherungspruefung& sicherung, Fahrplanperiodenfrage& fahrplanperiode)
    : m_umgebung(umgebung), m_sicherung(sicherung), m_fahrplanperiode(fahrplanperiode)
{
    Starten();
}

void Tagesauswahl::Starten()
{
    const COleDateTime jetzt = m_umgebung.uhr.Jetzt();
    zustand.gewaehlterTag = jetzt;
    m_vorschauende = jetzt;
    zustand.vorschautage = "0";
    zustand.offeneVonGestern = true;
    zustand.verspaetungenAnzeigen = false;
    zustand.betrenZusammenfassen = false;
}

void Tagesauswahl::NeuStarten()
{
    // Copied first because Starten overwrites these three fields. The vorschau check box is
    // touched by neither method, so it keeps its state while the preview days go back to "0".
    const Zustand bisher = zustand;
    Starten();
    zustand.offeneVonGestern = bisher.offeneVonGestern;
    zustand.verspaetungenAnzeigen = bisher.verspaetungenAnzeigen;
    zustand.betrenZusammenfassen = bisher.betrenZusammenfassen;
}

bool Tagesauswahl::VorschauGeklickt()
{
    // Set before the file is read, so the preview ends on the chosen day when the entries cannot
    // be read or the preview is off.
    m_vorschauende = zustand.gewaehlterTag;
    if (zustand.vorschau) {
        zustand.vorschautage = std::to_string(m_umgebung.einstellungen.Vorschautage);
        Einlegungsregister reg;
        if (reg.Lesen(eintragsdatei(m_umgebung)))
            m_vorschauende =
                VorschauendeBeimEinschalten(reg, zustand.gewaehlterTag, GanzzahlWert(zustand.vorschautage));
    } else {
        zustand.vorschautage = "0";
    }
    return TageslisteAufbauen();
}

bool Tagesauswahl::HeuteGedrueckt()
{
    zustand.gewaehlterTag = m_umgebung.uhr.Heute();
    m_vorschauende = zustand.gewaehlterTag;
    if (zustand.vorschau) {
        Einlegungsregister reg;
        if (reg.Lesen(eintragsdatei(m_umgebung)))
            m_vorschauende = VorschauendeAllerEintraege(reg, zustand.gewaehlterTag);
    }
    return TageslisteAufbauen();
}

bool Tagesauswahl::TagGeaendert()
{
    // With the preview on, the preview end stays where the last "Vorschau =" or "heute" put it.
    if (!zustand.vorschau)
        m_vorschauende = zustand.gewaehlterTag;
    return TageslisteAufbauen();
}

bool Tagesauswahl::TagVerlassen()
{
    return TageslisteAufbauen();
}

bool Tagesauswahl::VorschautageVerlassen()
{
    if (!zustand.vorschau) {
        zustand.vorschautage = "0";
        return false;
    }
    const long long n = GanzzahlWert(zustand.vorschautage);
    const long long kleinste = std::numeric_limits<int>::min();
    const long long groesste = std::numeric_limits<int>::max();
    // Clamped because the setting is an int: 3000000000 typed is stored as 2147483647. The edit
    // keeps its text, and the rebuild reads the number from there, not from the setting.
    m_umgebung.einstellungen.Vorschautage = static_cast<int>(n < kleinste ? kleinste : n > groesste ? groesste : n);
    KonfigurationSchreiben(m_umgebung);
    return TageslisteAufbauen();
}

bool Tagesauswahl::TageslisteAufbauen()
{
    // Has to stay ahead of every assignment below, since a false result promises unchanged rows
    // and labels.
    if (!m_sicherung.SicherungenPruefen())
        return false;
    Einstellungen& e = m_umgebung.einstellungen;
    m_beschriftung.wochentag = WochentagName(zustand.gewaehlterTag);
    for (size_t i = 0; i < m_beschriftung.via.size(); ++i)
        m_beschriftung.via[i] = e.KeyVia[i];
    m_zeilen.clear(); // the storage stays for the new rows

    const COleDateTime heute = m_umgebung.uhr.Heute();
    // The timetable period ends within three days: ask for a new end until it is moved on.
    if (e.Fahrplanperiode < heute + 3.0) {
        // An end exactly three days ahead does not ask yet. Without an answer the setting stays,
        // and the next rebuild asks again.
        if (const auto neu = m_fahrplanperiode.NeuesEnde(e.Fahrplanperiode)) {
            e.Fahrplanperiode = *neu;
            KonfigurationSchreiben(m_umgebung);
        }
    }
    m_beschriftung.schrifthoehe = ListenSchrifthoehe(e.Schriftgroesse);

    // Starten and the date picker may leave a time of day in the chosen day. It is cut off in
    // zustand itself, so the window gets the plain date back and the range is worked out from
    // midnight.
    zustand.gewaehlterTag = zustand.gewaehlterTag.Mitternacht();
    const COleDateTime tag = zustand.gewaehlterTag;
    m_beschriftung.tag = tag.Format("%d");
    m_beschriftung.monat = tag.Format("%m");

    const Tagesbereich bereich =
        TagesbereichBestimmen(tag, heute, m_vorschauende, GanzzahlWert(zustand.vorschautage), zustand.offeneVonGestern);
    Einlegungsregister reg;
    if (!bereich.Leer())
        reg.Lesen(eintragsdatei(m_umgebung)); // a file that cannot be opened leaves every day without rows
    Listenaufbau aufbau(Listenoptionen::Aus(e, zustand.betrenZusammenfassen, zustand.verspaetungenAnzeigen));
    reg.TageDurchlaufen(aufbau, tag, bereich, m_umgebung.uhr);
    aufbau.Zeilen(m_zeilen);
    if (m_marken) {
        // The marks are brought up to date before the rows ask for them. Betra rows carry a
        // zugnummer too, so the row kind is tested first and only train rows can be marked.
        m_marken->Aktualisieren(m_umgebung);
        for (Listenzeile& z : m_zeilen)
            z.geaendert = z.art == Zeilenart::Zug && m_marken->ZugGeaendert(z.zugnummer);
    }
    return true;
}
