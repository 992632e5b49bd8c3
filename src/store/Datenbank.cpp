#include "store/Datenbank.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace {

const char* const datumsMuster = "%d.%m.%Y";

bool klammerAuf(std::string_view zeit)
{
    return !zeit.empty() && zeit[0] == '(';
}

bool gleicherEintrag(std::string_view zugnummer, std::string_view ankunft, std::string_view abfahrt, const Einlegung& b,
                     bool bedarfszugDatei)
{
    if (zugnummer != b.Zugnummer)
        return false;
    return bedarfszugDatei ||
           (klammerAuf(ankunft) == klammerAuf(b.Ankunft) && klammerAuf(abfahrt) == klammerAuf(b.Abfahrt));
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// Two digits as a number; the caller has checked that they are digits.
int zweiStellen(const char* p)
{
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// "dd.mm.yyyy" at p, the form in which the writer puts dates and run marks.
bool datumsText(const char* p)
{
    return ziffer(p[0]) && ziffer(p[1]) && p[2] == '.' && ziffer(p[3]) && ziffer(p[4]) && p[5] == '.' && ziffer(p[6]) &&
           ziffer(p[7]) && ziffer(p[8]) && ziffer(p[9]);
}

// A field that the line format cannot hold: "#" in any field but the last, a line break in any.
std::string nichtSpeicherbar(const Einlegung& g)
{
    const std::pair<const std::string*, const char*> felder[] = {
        {&g.Zugnummer, "Zugnummer"},
        {&g.Ankunft, "Ankunft"},
        {&g.Abfahrt, "Abfahrt"},
        {&g.Von, "von"},
        {&g.Nach, "nach"},
        {&g.Via, "Via"},
        {&g.Gleis, "Gleis"},
        {&g.Geschwindigkeit, "Geschwindigkeit"},
        {&g.Bemerkungen, "Bemerkungen"},
        {&g.Firma, "Firma"},
        {&g.Fahrzeug, "Fz/Zuggattung"},
        {&g.Laenge, "L\xe4nge"},
    };
    auto zeilenumbruch = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    auto text = [](const char* feld, const char* zeichen) {
        return std::string("Das Feld ") + feld + L1(" enthält ein Zeichen, das nicht gespeichert werden kann (") +
               zeichen + ").";
    };
    for (const auto& [wert, name] : felder) {
        if (wert->find('#') != std::string::npos)
            return text(name, "#");
        if (zeilenumbruch(*wert))
            return text(name, "Zeilenumbruch");
    }
    if (zeilenumbruch(g.Gefahren))
        return text("Gefahren", "Zeilenumbruch");
    return std::string();
}

// Collects the new content of the data file, line by line with CR LF.
class Ausgabe {
public:
    explicit Ausgabe(std::string& inhalt) : m_inhalt(inhalt) {}
    void Schreiben(const Einlegung& e)
    {
        m_inhalt += EinlegungZeile(e);
        m_inhalt += "\r\n";
    }
    void Roh(std::string_view zeile)
    {
        m_inhalt.append(zeile.data(), zeile.size());
        m_inhalt += "\r\n";
    }

private:
    std::string& m_inhalt;
};

// Creates a missing data file empty; an existing file is never truncated.
bool leerAnlegen(const std::filesystem::path& pfad)
{
    return static_cast<bool>(DateiNeuAnlegen(pfad));
}

// One line of a data file as the update needs it. Only the fields the rules look at are taken; the whole record is
// parsed only when it is changed or its line is not in the writer's own form, so an untouched record is copied as
// its line stands, which is exactly what the writer would produce for it.
class Datensatz {
public:
    // False for a line without a train number.
    bool Lesen(std::string_view zeile)
    {
        m_roh = zeile;
        m_geparst = false;
        size_t trenner[anzahlTrenner];
        size_t n = 0;
        for (size_t p = zeile.find('#'); p != std::string_view::npos && n < anzahlTrenner; p = zeile.find('#', p + 1))
            trenner[n++] = p;
        if (n < anzahlTrenner) {
            // A short line: the record reader's rules for missing fields apply, so it is parsed whole.
            Voll();
            Zugnummer = m_voll.Zugnummer;
            Ankunft = m_voll.Ankunft;
            Abfahrt = m_voll.Abfahrt;
            Am = m_voll.Am;
            Bis = m_voll.Bis;
            m_wieGeschrieben = false;
            return !Zugnummer.empty();
        }
        auto feld = [&](size_t i) {
            const size_t von = i == 0 ? 0 : trenner[i - 1] + 1;
            return zeile.substr(von, trenner[i] - von);
        };
        Zugnummer = feld(0);
        Ankunft = feld(3);
        Abfahrt = feld(4);
        bool amWie = false, bisWie = false;
        Am = datum(feld(1), amWie);
        Bis = datum(feld(2), bisWie);
        m_wieGeschrieben = amWie && bisWie;
        static const std::pair<size_t, std::string_view> flags[] = {
            {9, "Auslegung"},         {10, "Bedarfszug"}, {11, "Betra"},   {12, "Montag"},  {13, "Dienstag"},
            {14, "Mittwoch"},         {15, "Donnerstag"}, {16, "Freitag"}, {17, "Samstag"}, {18, "Sonntag"},
            {22, "Richtungswechsel"}, {23, "auSend"},
        };
        for (const auto& [i, wort] : flags) {
            const std::string_view f = feld(i);
            if (!f.empty() && f != wort)
                m_wieGeschrieben = false;
        }
        return !Zugnummer.empty();
    }

    // The whole record; parsed on first use.
    Einlegung& Voll()
    {
        if (!m_geparst) {
            m_zeile.assign(m_roh.data(), m_roh.size());
            m_voll = EinlegungAusZeile(m_zeile);
            m_geparst = true;
        }
        return m_voll;
    }

    // Writes the record unchanged.
    void Schreiben(Ausgabe& aus)
    {
        if (m_wieGeschrieben)
            aus.Roh(m_roh);
        else
            aus.Schreiben(Voll());
    }

    bool GleicherEintrag(const Einlegung& g, bool bedarfszugDatei) const
    {
        return gleicherEintrag(Zugnummer, Ankunft, Abfahrt, g, bedarfszugDatei);
    }

    std::string_view Zugnummer, Ankunft, Abfahrt;
    COleDateTime Am, Bis;

private:
    static constexpr size_t anzahlTrenner = 26;

    // The date as the record reader takes it; wieGeschrieben when the writer would write it back the same.
    COleDateTime datum(std::string_view text, bool& wieGeschrieben)
    {
        m_datumsText.assign(text.data(), text.size());
        const COleDateTime d = COleDateTime::Parse(m_datumsText);
        wieGeschrieben = d.IstGueltig() ? text.size() == 10 && datumsText(text.data()) : text == "Invalid DateTime";
        return d;
    }

    std::string_view m_roh;
    std::string m_zeile;
    std::string m_datumsText;
    Einlegung m_voll;
    bool m_geparst = false;
    bool m_wieGeschrieben = false;
};

// The file an update rewrites: the on-demand trains file for an on-demand train that the lookup did not find in the
// catalogue, else the entries file; each has its own temporary file.
struct Zieldatei {
    Zieldatei(const Umgebung& umgebung, const Einlegung& g)
        : bedarf(g.Bedarfszug && !g.Gefunden),
          daten(umgebung.StellwerkPfad(bedarf ? Dateinamen::Bedarfszuege : Dateinamen::Eintraege)),
          temp(umgebung.Pfad(bedarf ? Dateinamen::BedarfszuegeTemporaer : Dateinamen::EintraegeTemporaer)),
          art(bedarf ? L1("Bedarfszüge") : std::string("Einlegungen")), datenText(PfadText(daten)),
          tempText(PfadText(temp))
    {
    }

    bool bedarf;
    std::filesystem::path daten;
    std::filesystem::path temp;
    std::string art; // as the messages name the file: "Einlegungen" or "Bedarfszüge"
    std::string datenText;
    std::string tempText;
};

// Tells the user that the data file could not be created ("angelegt") or written ("gespeichert").
DatenbankErgebnis scheitern(Umgebung& umgebung, const Zieldatei& ziel, const char* was)
{
    umgebung.meldungen.Nachricht(L1("Die Datenbank für ") + ziel.art + " konnte nicht " + was + " werden!" +
                                     DatenbankHinweis(umgebung),
                                 "Fehler", true);
    return DatenbankErgebnis::NichtsGeaendert;
}

// Check: why the record cannot be handled soundly, or nothing. An invalid or reversed period would cut other records
// of the entry into invalid or widened periods, and a field the line format cannot hold, or an empty train number,
// would damage the file for every reader. Delete writes no record, so only its period counts.
std::optional<std::string> ablehnung(const Einlegung& g, bool loeschen)
{
    if (!loeschen && g.Zugnummer.empty())
        return std::string("Zugnummer/Betra eingeben");
    if (!g.Am.IstGueltig() || !g.Bis.IstGueltig() || g.Am.Mitternacht() > g.Bis.Mitternacht())
        return L1("Der Zeitraum der Eintragung ist ungültig: am und bis müssen gültige Daten sein, am darf nicht "
                  "nach bis liegen.");
    if (!loeschen) {
        std::string fehler = nichtSpeicherbar(g);
        if (!fehler.empty())
            return fehler;
    }
    return std::nullopt;
}

// The old content of the data file. A missing file is created empty and logged; a file that exists but cannot be
// read is left alone, as creating it anew would wipe it. False, with the user told, when there is none.
bool altenInhaltLesen(Umgebung& umgebung, const Zieldatei& ziel, std::string& inhalt)
{
    const Dateiergebnis gelesen = DateiLesen(ziel.daten, inhalt);
    if (gelesen)
        return true;
    if (!gelesen.Ist(Dateifehler::NichtGefunden)) {
        Protokollieren(umgebung, ziel.datenText + " Fehlercode: " + std::to_string(gelesen.Code()));
        scheitern(umgebung, ziel, "gespeichert");
        return false;
    }
    Protokollieren(umgebung, ziel.datenText + " angelegt");
    if (!leerAnlegen(ziel.daten)) {
        if (ziel.bedarf)
            Protokollieren(umgebung, ziel.datenText + " konnte nicht angelegt werden");
        scheitern(umgebung, ziel, "angelegt");
        if (ziel.bedarf)
            Protokollieren(umgebung, ziel.datenText + " Fehlercode: 0");
        return false;
    }
    if (ziel.bedarf)
        Protokollieren(umgebung, ziel.datenText + " angelegt");
    return true;
}

// Decide: the new content of the data file. The records of the old content are copied in their order: g is put in
// before the first record that starts later and cuts the days it covers out of every record of the same entry
// (loeschen: only the cutting, g itself is not written); records that ended before the stichtag are dropped and run
// marks normalised (in the on-demand trains file g keeps those of the record it overlaps, untrimmed). Blank lines
// are left out; so are lines without a train number, which are handed back for the log. A line cut short and a
// damaged end date keep their line as it stands, so the order does not vanish. The lines dropped for the retention
// period are handed back for the change record.
std::string neuerInhalt(const std::string& alt, Einlegung g, bool loeschen, bool bedarf, const COleDateTime& stichtag,
                        std::vector<std::string_view>& ohneZugnummer, std::vector<std::string_view>& ausgeschieden)
{
    std::string neu;
    neu.reserve(alt.size() + alt.size() / 8 + 512);
    Ausgabe aus(neu);
    bool erledigt = loeschen;
    if (bedarf)
        g.Gefahren.clear();
    auto gSchreiben = [&](bool bereinigen) {
        aus.Schreiben(bereinigen ? GefahrenBereinigen(g) : g);
        erledigt = true;
    };

    Datensatz d;
    size_t anfang = 0;
    std::string_view roh;
    while (NaechsteZeile(alt, anfang, roh)) {
        if (roh.empty())
            continue;
        // A line cut short is no record to change, with or without its train number: it stays for the user to mend.
        const bool gekuerzt = ZeileGekuerzt(roh);
        if (!d.Lesen(roh) && !gekuerzt) {
            ohneZugnummer.push_back(roh);
            continue;
        }
        if (gekuerzt || !d.Bis.IstGueltig()) {
            if (!erledigt && g.Am < d.Am)
                gSchreiben(!bedarf);
            aus.Roh(roh);
            continue;
        }

        if (stichtag.IstGueltig() && !(d.Bis >= stichtag)) {
            ausgeschieden.push_back(roh); // validity ended longer ago than the retention period
            continue;
        }
        if (g.Am > d.Bis) {
            d.Schreiben(aus);
        } else if (!d.GleicherEintrag(g, bedarf)) {
            if (!erledigt && g.Am < d.Am)
                gSchreiben(!bedarf);
            d.Schreiben(aus);
        } else if (g.Bis < d.Am) {
            if (!erledigt)
                gSchreiben(!bedarf);
            d.Schreiben(aus);
        } else {
            // Same entry, overlapping g: the days of g are cut out of d.
            Einlegung& voll = d.Voll();
            if (bedarf)
                g.Gefahren = voll.Gefahren;
            if (voll.Bis <= g.Bis && voll.Am >= g.Am) {
                // d lies within g and disappears
            } else if (voll.Bis <= g.Bis) {
                voll.Bis = g.Am - 1.0;
                aus.Schreiben(GefahrenBereinigen(voll));
            } else {
                if (voll.Am < g.Am) {
                    Einlegung davor = voll;
                    davor.Bis = g.Am - 1.0;
                    aus.Schreiben(bedarf ? davor : GefahrenBereinigen(davor));
                }
                if (!erledigt)
                    gSchreiben(true);
                voll.Am = g.Bis + 1.0;
                aus.Schreiben(GefahrenBereinigen(voll));
            }
        }
    }
    if (!erledigt)
        gSchreiben(true);
    return neu;
}

// The run marks that the records of g's entry overlapping its period hold in the content, joined; GefahrenBereinigen
// keeps those of g's days when g is written. Taken before the copy, as g may be written before a later-starting
// record of its entry is reached.
std::string registerGefahren(const std::string& inhalt, const Einlegung& g)
{
    std::string gefahren;
    Datensatz d;
    size_t anfang = 0;
    std::string_view roh;
    while (NaechsteZeile(inhalt, anfang, roh)) {
        if (roh.empty() || !d.Lesen(roh) || !d.GleicherEintrag(g, false))
            continue;
        if (d.Am <= g.Bis && d.Bis >= g.Am)
            gefahren += d.Voll().Gefahren;
    }
    return gefahren;
}

// The kind of change when the caller named none: a removed record of the same entry over g's days makes it a change.
Vorgang vorgangVon(const Einlegung& g, bool loeschen, bool bedarf, const std::vector<std::string>& entfernt)
{
    if (loeschen)
        return Vorgang::Geloescht;
    if (!bedarf && g.Bedarfszug)
        return Vorgang::BedarfszugEingelegt;
    for (const std::string& zeile : entfernt) {
        const Einlegung e = EinlegungAusZeile(zeile);
        if (gleicherEintrag(e.Zugnummer, e.Ankunft, e.Abfahrt, g, bedarf) && !(e.Bis < g.Am) && !(e.Am > g.Bis))
            return Vorgang::Geaendert;
    }
    return Vorgang::Gespeichert;
}

// The events of an update: the records dropped for the retention period, then the change itself.
std::vector<Nachweisaenderung> aenderungen(const Zieldatei& ziel, const std::string& alt, const std::string& neu,
                                           const std::vector<std::string_view>& ausgeschieden, const Einlegung& g,
                                           bool loeschen, std::optional<Vorgang> vorgang)
{
    const std::string datei = ziel.bedarf ? NachweisdateiBedarfszuege : NachweisdateiEintraege;
    Nachweisaenderung purge{Vorgang::Ausgeschieden, datei, {}, {}};
    Nachweisaenderung aenderung{Vorgang::Gespeichert, datei, {}, {}};
    std::vector<std::string> entfernt;
    Zeilenunterschied(alt, neu, entfernt, aenderung.hinzugefuegt);
    std::unordered_map<std::string_view, long> offen;
    for (const std::string_view zeile : ausgeschieden)
        ++offen[zeile];
    for (std::string& zeile : entfernt) {
        auto it = offen.find(zeile);
        if (it != offen.end() && it->second > 0) {
            --it->second;
            purge.entfernt.push_back(std::move(zeile));
        } else {
            aenderung.entfernt.push_back(std::move(zeile));
        }
    }
    aenderung.vorgang = vorgang ? *vorgang : vorgangVon(g, loeschen, ziel.bedarf, aenderung.entfernt);
    return {purge, aenderung};
}

// Write: the change goes into the record, the new content into the temporary file, which then replaces the data
// file in one step.
DatenbankErgebnis neuSchreiben(Umgebung& umgebung, const Zieldatei& ziel, const std::string& alt, const Einlegung& g,
                               bool loeschen, std::optional<Vorgang> vorgang, std::uint64_t& eintrag)
{
    Nachweisschreiber nachweis(umgebung);
    if (!nachweis.Abgleichen(ziel.bedarf ? NachweisdateiBedarfszuege : NachweisdateiEintraege, &alt))
        return DatenbankErgebnis::NichtsGeaendert;
    SichereDatei temp(ziel.daten, ziel.temp);
    if (!temp.Oeffnen()) {
        Protokollieren(umgebung, ziel.tempText + " Fehlercode: 0");
        return scheitern(umgebung, ziel, "gespeichert");
    }
    std::vector<std::string_view> ohneZugnummer, ausgeschieden;
    const std::string neu =
        neuerInhalt(alt, g, loeschen, ziel.bedarf, Stichtag(umgebung), ohneZugnummer, ausgeschieden);
    if (!nachweis.Aufzeichnen(aenderungen(ziel, alt, neu, ausgeschieden, g, loeschen, vorgang), neu))
        return DatenbankErgebnis::NichtsGeaendert;
    temp.Schreiben(neu);
    // A line without a train number is no order; it is left out and kept in the log, so the orders after it stay.
    for (const std::string_view zeile : ohneZugnummer)
        Protokollieren(umgebung, ziel.datenText + " Zeile ohne Zugnummer entfernt: " + std::string(zeile));
    if (!temp.Abschliessen()) {
        // Before the rename the data file is untouched and the temporary file gone; after it (the folder could not
        // be flushed) the new content is in place but not known to be on disk.
        Protokollieren(umgebung, (temp.Ersetzt() ? ziel.datenText : ziel.tempText) +
                                     " Fehlercode: " + std::to_string(temp.Fehler().Code()));
        // The record says at once that the change did not take effect.
        if (!temp.Ersetzt())
            Nachweisschreiber(umgebung).Abgleichen();
        return scheitern(umgebung, ziel, "gespeichert");
    }
    eintrag = nachweis.Eintrag();
    return ziel.bedarf ? DatenbankErgebnis::BedarfszuegeGeschrieben : DatenbankErgebnis::EinlegungenGeschrieben;
}

} // namespace

std::string DatenbankHinweis(const Umgebung& umgebung)
{
    return L1("\nStellen sie sicher, dass das Programm auf einem beschreibbaren Medium ausgeführt wird,\nund auf "
              "diesem ausreichend Speicherplatz frei ist.\nSollte das Problem weiter bestehen wenden Sie sich an ") +
           umgebung.einstellungen.Supportkontakt;
}

bool GleicherEintrag(const Einlegung& a, const Einlegung& b, bool bedarfszugDatei)
{
    return gleicherEintrag(a.Zugnummer, a.Ankunft, a.Abfahrt, b, bedarfszugDatei);
}

COleDateTime Stichtag(const Umgebung& umgebung)
{
    return (umgebung.uhr.Jetzt() - static_cast<double>(umgebung.einstellungen.Aufbewahrung)).Mitternacht();
}

Einlegung GefahrenBereinigen(const Einlegung& e)
{
    Einlegung r = e;
    r.Gefahren.clear();
    const std::string& alt = e.Gefahren;
    if (!e.Am.IstGueltig() || !e.Bis.IstGueltig() || e.Am > e.Bis || alt.size() < 10)
        return r;
    // The days Am, Am + 1, ... up to Bis are kept when their date text occurs in the old marks. Instead of walking
    // the whole period, every date text in the marks is looked at and mapped back to its step from Am.
    const double amTag = e.Am.Mitternacht().Tage();
    std::vector<long> schritte;
    for (size_t i = 0; i + 10 <= alt.size(); ++i) {
        const char* p = alt.data() + i;
        if (!datumsText(p))
            continue;
        const int jahr = zweiStellen(p + 6) * 100 + zweiStellen(p + 8);
        const COleDateTime tag = COleDateTime::Datum(jahr, zweiStellen(p + 3), zweiStellen(p));
        if (!tag.IstGueltig())
            continue;
        const long naeherung = std::lround(tag.Tage() - amTag);
        for (long k = std::max(0L, naeherung - 1); k <= naeherung + 1; ++k) {
            const COleDateTime d = e.Am + static_cast<double>(k);
            if (d <= e.Bis && d.Format(datumsMuster).compare(0, 10, p, 10) == 0) {
                schritte.push_back(k);
                break;
            }
        }
    }
    std::sort(schritte.begin(), schritte.end());
    schritte.erase(std::unique(schritte.begin(), schritte.end()), schritte.end());
    r.Gefahren.reserve(schritte.size() * 11);
    for (const long k : schritte)
        r.Gefahren += (e.Am + static_cast<double>(k)).Format("%d.%m.%Y|");
    return r;
}

DatenbankErgebnis DatenbankAktualisieren(Umgebung& umgebung, Aktualisierung art, Einlegung g, Gefahrenquelle quelle,
                                         std::optional<Vorgang> vorgang, std::uint64_t* eintrag)
{
    const bool loeschen = art == Aktualisierung::Loeschen;
    std::uint64_t geschrieben = 0;
    if (eintrag)
        *eintrag = 0;
    const Zieldatei ziel(umgebung, g);
    if (const std::optional<std::string> grund = ablehnung(g, loeschen)) {
        umgebung.meldungen.Nachricht(*grund, Programmname);
        return DatenbankErgebnis::NichtsGeaendert;
    }
    // The files keep days only. The form's dates may carry a time of day; compared with it, saving the same period
    // twice would leave a reversed remnant of the old record and a start later in the day would not cut the record
    // ending that day. So the period is taken as whole days.
    g.Am = g.Am.Mitternacht();
    g.Bis = g.Bis.Mitternacht();

    // From reading the old content to the rename no other program may rewrite the file or use the temporary file.
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return DatenbankErgebnis::NichtsGeaendert;
    std::string alt;
    if (!altenInhaltLesen(umgebung, ziel, alt))
        return DatenbankErgebnis::NichtsGeaendert;
    if (quelle == Gefahrenquelle::Register && !ziel.bedarf && !loeschen)
        g.Gefahren = registerGefahren(alt, g);
    const DatenbankErgebnis ergebnis = neuSchreiben(umgebung, ziel, alt, g, loeschen, vorgang, geschrieben);
    if (eintrag)
        *eintrag = geschrieben;
    return ergebnis;
}
