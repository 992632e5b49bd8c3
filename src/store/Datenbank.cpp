#include "store/Datenbank.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "platform/Meldungen.h"
#include "store/Protokoll.h"

namespace {

const char* const datumsMuster = "%d.%m.%Y";

bool klammerAuf(const std::string& zeit) {
    return !zeit.empty() && zeit[0] == '(';
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Two digits as a number; the caller has checked that they are digits.
int zweiStellen(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// "dd.mm.yyyy" at p, as the writer of run marks produces it.
bool datumsText(const char* p) {
    return ziffer(p[0]) && ziffer(p[1]) && p[2] == '.' && ziffer(p[3]) && ziffer(p[4]) && p[5] == '.' && ziffer(p[6]) &&
           ziffer(p[7]) && ziffer(p[8]) && ziffer(p[9]);
}

// What the user is told about a data file that cannot be created or written.
struct DateiArt {
    std::string datenbank; // "Einlegungen" or "Bedarfszüge"
    bool bedarfszuege;
};

void dateiFehlerMelden(Umgebung& umgebung, const DateiArt& art, const char* was) {
    umgebung.meldungen.Nachricht(L1("Die Datenbank für ") + art.datenbank + " konnte nicht " + was + " werden!" +
                                     DatenbankHinweis(umgebung),
                                 "Fehler", true);
}

// A field that the line format cannot hold: "#" in any field but the last, a line break in any.
std::string nichtSpeicherbar(const Einlegung& g) {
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

// Collects the new content of the data file.
class Ausgabe {
public:
    explicit Ausgabe(SichereDatei& datei) : m_datei(datei) {}
    void Schreiben(const Einlegung& e) {
        m_datei.Schreiben(EinlegungZeile(e));
        m_datei.Schreiben("\r\n", 2);
    }
    void Roh(std::string_view zeile) {
        m_datei.Schreiben(zeile.data(), zeile.size());
        m_datei.Schreiben("\r\n", 2);
    }

private:
    SichereDatei& m_datei;
};

// Creates a missing data file empty; an existing file is never truncated.
bool leerAnlegen(const std::filesystem::path& pfad) {
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

} // namespace

std::string DatenbankHinweis(const Umgebung& umgebung) {
    return L1("\nStellen sie sicher, dass das Programm auf einem beschreibbaren Medium ausgeführt wird,\nund auf "
              "diesem ausreichend Speicherplatz frei ist.\nSollte das Problem weiter bestehen wenden Sie sich an ") +
           umgebung.einstellungen.Supportkontakt;
}

bool GleicherEintrag(const Einlegung& a, const Einlegung& b, bool bedarfszugDatei) {
    if (a.Zugnummer != b.Zugnummer)
        return false;
    return bedarfszugDatei ||
           (klammerAuf(a.Ankunft) == klammerAuf(b.Ankunft) && klammerAuf(a.Abfahrt) == klammerAuf(b.Abfahrt));
}

COleDateTime Stichtag(const Umgebung& umgebung) {
    return (umgebung.uhr.Jetzt() - static_cast<double>(umgebung.einstellungen.Aufbewahrung)).Mitternacht();
}

Einlegung GefahrenBereinigen(const Einlegung& e) {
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

int DatenbankAktualisieren(Umgebung& umgebung, bool loeschen, Einlegung g) {
    const bool bedarf = g.Bedarfszug && !g.Gefunden;
    const std::filesystem::path datenPfad = umgebung.StellwerkPfad(bedarf ? "Bedarfszug.dat" : "Tagesweiser.dat");
    const std::filesystem::path tempPfad = umgebung.Pfad(bedarf ? "Bedarfszug.tmp" : "Tagesweiser.tmp");
    const DateiArt art{bedarf ? L1("Bedarfszüge") : std::string("Einlegungen"), bedarf};
    const std::string datenText = PfadText(datenPfad);
    const std::string tempText = PfadText(tempPfad);

    // Records the update could not handle soundly are refused before anything is touched: an invalid or reversed
    // period would cut other records of the entry into invalid or widened periods, and a field the line format
    // cannot hold, or an empty train number, would damage the file for every reader.
    if (!loeschen && g.Zugnummer.empty()) {
        umgebung.meldungen.Nachricht("Zugnummer/Betra eingeben", Programmname);
        return nichtsGeaendert;
    }
    if (!g.Am.IstGueltig() || !g.Bis.IstGueltig() || g.Am.Mitternacht() > g.Bis.Mitternacht()) {
        umgebung.meldungen.Nachricht(L1("Der Zeitraum der Eintragung ist ungültig: am und bis müssen gültige Daten "
                                        "sein, am darf nicht nach bis liegen."),
                                     Programmname);
        return nichtsGeaendert;
    }
    // The files keep days only. The form's dates may carry a time of day; compared with it, saving the same period
    // twice would leave a reversed remnant of the old record and a start later in the day would not cut the record
    // ending that day. So the period is taken as whole days.
    g.Am = g.Am.Mitternacht();
    g.Bis = g.Bis.Mitternacht();
    if (!loeschen) {
        const std::string fehler = nichtSpeicherbar(g);
        if (!fehler.empty()) {
            umgebung.meldungen.Nachricht(fehler, Programmname);
            return nichtsGeaendert;
        }
    }

    const COleDateTime stichtag = Stichtag(umgebung);
    bool erledigt = loeschen;

    std::string inhalt;
    int code = 0;
    if (!DateiLesen(datenPfad, inhalt, code)) {
        if (code != ENOENT) {
            // It exists but cannot be read: creating it anew would wipe it, so nothing is done.
            Protokollieren(umgebung, datenText + " Fehlercode: " + std::to_string(code));
            dateiFehlerMelden(umgebung, art, "gespeichert");
            return nichtsGeaendert;
        }
        Protokollieren(umgebung, datenText + " angelegt");
        if (!leerAnlegen(datenPfad)) {
            if (bedarf) {
                Protokollieren(umgebung, datenText + " konnte nicht angelegt werden");
                dateiFehlerMelden(umgebung, art, "angelegt");
                Protokollieren(umgebung, datenText + " Fehlercode: 0");
            } else {
                dateiFehlerMelden(umgebung, art, "angelegt");
            }
            return nichtsGeaendert;
        }
        if (bedarf)
            Protokollieren(umgebung, datenText + " angelegt");
    }

    SichereDatei temp(datenPfad, tempPfad);
    if (!temp.Oeffnen()) {
        Protokollieren(umgebung, tempText + " Fehlercode: 0");
        dateiFehlerMelden(umgebung, art, "gespeichert");
        return nichtsGeaendert;
    }
    Ausgabe aus(temp);

    if (bedarf)
        g.Gefahren.clear();
    auto gSchreiben = [&](bool bereinigen) {
        aus.Schreiben(bereinigen ? GefahrenBereinigen(g) : g);
        erledigt = true;
    };

    std::string zeile;
    size_t anfang = 0;
    while (anfang < inhalt.size()) {
        size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos)
            ende = inhalt.size();
        size_t laenge = ende - anfang;
        if (laenge > 0 && inhalt[anfang + laenge - 1] == '\r')
            --laenge;
        const std::string_view roh(inhalt.data() + anfang, laenge);
        anfang = ende + 1;

        // A blank line is no record; it is left out and the records after it are kept.
        if (roh.empty())
            continue;
        zeile.assign(roh.data(), roh.size());
        Einlegung d = EinlegungAusZeile(zeile);
        // A line without a train number is no order either; it is left out (and kept in the log) so that the
        // orders after it are not lost.
        if (d.Zugnummer.empty()) {
            Protokollieren(umgebung, datenText + " Zeile ohne Zugnummer entfernt: " + zeile);
            continue;
        }
        // A damaged end date must not make the order vanish: the line is kept as it stands.
        if (!d.Bis.IstGueltig()) {
            if (!erledigt && g.Am < d.Am)
                gSchreiben(!bedarf);
            aus.Roh(roh);
            continue;
        }

        if (stichtag.IstGueltig() && !(d.Bis >= stichtag))
            continue; // validity ended longer ago than the retention period
        if (g.Am > d.Bis) {
            aus.Schreiben(d);
        } else if (!GleicherEintrag(d, g, bedarf)) {
            if (!erledigt && g.Am < d.Am)
                gSchreiben(!bedarf);
            aus.Schreiben(d);
        } else if (g.Bis < d.Am) {
            if (!erledigt)
                gSchreiben(!bedarf);
            aus.Schreiben(d);
        } else {
            // Same entry, overlapping g: the days of g are cut out of d.
            if (bedarf)
                g.Gefahren = d.Gefahren;
            if (d.Bis <= g.Bis && d.Am >= g.Am) {
                // d lies within g and disappears
            } else if (d.Bis <= g.Bis) {
                d.Bis = g.Am - 1.0;
                aus.Schreiben(GefahrenBereinigen(d));
            } else {
                if (d.Am < g.Am) {
                    Einlegung davor = d;
                    davor.Bis = g.Am - 1.0;
                    aus.Schreiben(bedarf ? davor : GefahrenBereinigen(davor));
                }
                if (!erledigt)
                    gSchreiben(true);
                d.Am = g.Bis + 1.0;
                aus.Schreiben(GefahrenBereinigen(d));
            }
        }
    }
    if (!erledigt)
        gSchreiben(true);

    if (!temp.Abschliessen()) {
        // Before the rename the data file is untouched and the temporary file gone; after it (the folder could not
        // be flushed) the new content is in place but not known to be on disk.
        Protokollieren(umgebung,
                       (temp.Ersetzt() ? datenText : tempText) + " Fehlercode: " + std::to_string(temp.Fehlercode()));
        dateiFehlerMelden(umgebung, art, "gespeichert");
        return nichtsGeaendert;
    }
    return bedarf ? bedarfszuegeGeschrieben : einlegungenGeschrieben;
}
