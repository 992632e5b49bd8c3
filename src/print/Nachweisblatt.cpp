#include "print/Nachweisblatt.h"

#include <algorithm>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Verlauf.h"
#include "zeichnen/Zeichenflaeche.h"

namespace {

// The page in 0.1 mm from the printable area's top-left corner; the wide left margin is for the file's punch holes.
constexpr int RandLinks = 200;
constexpr int RandRechts = 100;
constexpr int RandOben = 100;
constexpr int RandUnten = 120;
constexpr int Zeilenabstand = 34; // one line of text
constexpr int Titelhoehe = 60;
constexpr int Einzug = 60;        // the changes under their event's heading
constexpr int Folgeeinzug = 40;   // a broken line's further parts
constexpr int Zwischenraum = 20;  // between two events

Schrift schrift(int hoehe, int gewicht)
{
    Schrift s;
    s.familie = "Arial";
    s.hoehe = hoehe;
    s.gewicht = gewicht;
    return s;
}

const Schrift TitelSchrift = schrift(50, 700);
const Schrift KopfSchrift = schrift(28, 700);
const Schrift TextSchrift = schrift(28, 400);

const char* const Datumsmuster = "%d.%m.%Y";

std::string wer(const Nachweiseintrag& e)
{
    const std::string system = e.rechner + "/" + e.benutzer;
    return e.namenszeichen.empty() ? system : e.namenszeichen + " (" + system + ")";
}

std::string eintragKopf(const Nachweiseintrag& e)
{
    const std::string vorgang = e.unvollstaendig ? L1("unvollständig, nicht ausgeführt") : e.vorgang;
    std::string text = "Eintrag " + std::to_string(e.nr) + "   " + e.zeit + "   " + wer(e) + "   " + vorgang;
    if (!e.datei.empty())
        text += "   " + e.datei;
    return text;
}

// A line of the page: its text, bold or not, how far in, ISO 8859-1 (the headings) or UTF-8 (the changes).
struct Zeile {
    std::string text;
    bool fett = false;
    int einzug = 0;
    bool utf8 = false;
};

// Where the characters of a UTF-8 text begin, and its end: a break falls only there.
std::vector<size_t> zeichengrenzen(const std::string& utf8)
{
    std::vector<size_t> grenzen;
    for (size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
            grenzen.push_back(i);
    grenzen.push_back(utf8.size());
    return grenzen;
}

// Where a UTF-8 line too wide for its room is broken: after the last "#" or blank that leaves at least half of it,
// else after the last character that fits.
std::vector<std::string> umbrechen(Zeichenflaeche& f, const std::string& text, int breite, int folgebreite)
{
    std::vector<std::string> teile;
    std::string rest = text;
    while (!rest.empty() && f.TextbreiteUtf8(rest, TextSchrift) > breite) {
        const std::vector<size_t> grenzen = zeichengrenzen(rest);
        // The longest fitting prefix has k whole characters, k in [1, zuViele); passt: its bytes.
        size_t k = 1, zuViele = grenzen.size() - 1;
        while (k + 1 < zuViele) {
            const size_t mitte = (k + zuViele) / 2;
            (f.TextbreiteUtf8(rest.substr(0, grenzen[mitte]), TextSchrift) <= breite ? k : zuViele) = mitte;
        }
        const size_t passt = grenzen[k];
        const size_t trenner = rest.find_last_of("# ", passt - 1);
        const size_t schnitt = trenner != std::string::npos && trenner + 1 >= passt / 2 ? trenner + 1 : passt;
        teile.push_back(rest.substr(0, schnitt));
        rest.erase(0, schnitt);
        breite = folgebreite;
    }
    teile.push_back(rest);
    return teile;
}

// An event's lines: its heading, then its changes broken to the page's width.
std::vector<Zeile> eintragZeilen(Zeichenflaeche& f, const Nachweiseintrag& e, const Eintragsdarstellung& darstellung,
                                 int breite)
{
    std::vector<Zeile> zeilen{{eintragKopf(e), true, 0}};
    for (const std::string& text : darstellung(e)) {
        const std::vector<std::string> teile = umbrechen(f, text, breite - Einzug, breite - Einzug - Folgeeinzug);
        for (size_t i = 0; i < teile.size(); ++i)
            zeilen.push_back({teile[i], false, Einzug + (i > 0 ? Folgeeinzug : 0), true});
    }
    return zeilen;
}

struct Platz {
    Zeile zeile;
    int y;
};

class Seitenfolge {
public:
    Seitenfolge(const Nachweisauszug& auszug, const Druckformat& format)
        : m_auszug(auszug), m_breite(static_cast<int>(format.breiteMm * 10.0)),
          m_unten(static_cast<int>(format.hoeheMm * 10.0) - RandUnten)
    {
        m_anfang = RandOben + Titelhoehe + static_cast<int>(Kopfzeilen().size()) * Zeilenabstand + Zwischenraum;
    }

    int Textbreite() const { return m_breite - RandLinks - RandRechts; }

    // The heading's lines below the title.
    std::vector<std::string> Kopfzeilen() const
    {
        const Nachweisauszug& a = m_auszug;
        std::vector<std::string> zeilen = {
            "Zeitraum: " + a.von.Format(Datumsmuster) + " bis " + a.bis.Format(Datumsmuster),
            "Gedruckt am " + a.gedruckt.Format("%d.%m.%Y %H:%M:%S") + L1("; Stand des Änderungsnachweises: ") +
                (a.nr ? "Eintrag " + std::to_string(a.nr) : std::string("keine Einträge")),
        };
        if (a.nr)
            zeilen.push_back("Kettenwert (SHA-256) von Eintrag " + std::to_string(a.nr) + ": " + Sha256Hex(a.kette));
        if (a.ersterFehler)
            zeilen.push_back(L1("Achtung: Änderungsnachweis ab Eintrag ") + std::to_string(a.ersterFehler) +
                             L1(" verändert; was danach steht, ist nicht gedruckt."));
        return zeilen;
    }
    // Where the events begin on every page.
    int Anfang() const { return m_anfang; }

    // Lays the events out on pages.
    void Setzen(Zeichenflaeche& f, const Eintragsdarstellung& darstellung)
    {
        neueSeite();
        if (m_auszug.eintraege.empty())
            setzen({L1("Im Zeitraum keine Einträge."), false, 0});
        for (const Nachweiseintrag& e : m_auszug.eintraege) {
            const std::vector<Zeile> zeilen = eintragZeilen(f, e, darstellung, Textbreite());
            const int hoehe = static_cast<int>(zeilen.size()) * Zeilenabstand;
            const int rest = m_unten - m_y;
            // Kept together when it fits a page; else begun here when a few lines fit still.
            if (m_y > Anfang() && hoehe > rest && (hoehe <= m_unten - Anfang() || rest < 3 * Zeilenabstand))
                neueSeite();
            for (const Zeile& z : zeilen) {
                if (m_y + Zeilenabstand > m_unten) {
                    neueSeite();
                    setzen({"Eintrag " + std::to_string(e.nr) + " (Fortsetzung)", true, 0});
                }
                setzen(z);
            }
            m_y += Zwischenraum;
        }
    }

    // Draws every page; the printer is on the first when called.
    void Zeichnen(Drucker& drucker, Zeichenflaeche& f) const
    {
        for (size_t s = 0; s < m_seiten.size(); ++s) {
            if (s > 0)
                drucker.NeueSeite();
            kopfZeichnen(f, static_cast<int>(s) + 1);
            for (const Platz& p : m_seiten[s])
                zeileZeichnen(f, p);
        }
    }

private:
    void neueSeite()
    {
        m_seiten.emplace_back();
        m_y = Anfang();
    }

    void setzen(const Zeile& z)
    {
        m_seiten.back().push_back({z, m_y});
        m_y += Zeilenabstand;
    }

    void text(Zeichenflaeche& f, int x, int y1, int y2, const std::string& t, const Schrift& s) const
    {
        f.Text({x, y1, m_breite - RandRechts, y2}, t, s, Schwarz, Weiss, Textlage::links);
    }

    void zeileZeichnen(Zeichenflaeche& f, const Platz& p) const
    {
        const Rechteck zelle{RandLinks + p.zeile.einzug, p.y, m_breite - RandRechts, p.y + Zeilenabstand};
        const Schrift& s = p.zeile.fett ? KopfSchrift : TextSchrift;
        if (p.zeile.utf8)
            f.TextUtf8(zelle, p.zeile.text, s, Schwarz, Weiss, Textlage::links);
        else
            f.Text(zelle, p.zeile.text, s, Schwarz, Weiss, Textlage::links);
    }

    void kopfZeichnen(Zeichenflaeche& f, int seite) const
    {
        const std::string seitenzahl = "Seite " + std::to_string(seite) + " von " + std::to_string(m_seiten.size());
        const int rechts = m_breite - RandRechts;
        const int zahlbreite = f.Textbreite(seitenzahl, TextSchrift) + 10;
        f.Text({RandLinks, RandOben, rechts - zahlbreite, RandOben + Titelhoehe},
               L1("Änderungsnachweis ") + m_auszug.stellwerk, TitelSchrift, Schwarz, Weiss, Textlage::links);
        text(f, rechts - zahlbreite, RandOben, RandOben + Titelhoehe, seitenzahl, TextSchrift);
        int y = RandOben + Titelhoehe;
        for (const std::string& zeile : Kopfzeilen()) {
            text(f, RandLinks, y, y + Zeilenabstand, zeile, TextSchrift);
            y += Zeilenabstand;
        }
        f.Strich({RandLinks, y + Zwischenraum / 2, rechts, y + Zwischenraum / 2}, Stift{3, Schwarz, false});
    }

    const Nachweisauszug& m_auszug;
    int m_breite;
    int m_unten;
    int m_anfang = 0;
    int m_y = 0;
    std::vector<std::vector<Platz>> m_seiten;
};

} // namespace

std::optional<Nachweisauszug> NachweisauszugLesen(const Umgebung& umgebung, const COleDateTime& von,
                                                  const COleDateTime& bis)
{
    std::optional<Nachweisinhalt> inhalt = NachweisLesen(umgebung, true);
    if (!inhalt)
        return std::nullopt;
    Nachweisauszug a;
    a.stellwerk = umgebung.einstellungen.Stellwerk;
    a.von = von.Mitternacht();
    a.bis = bis.Mitternacht();
    a.gedruckt = umgebung.uhr.Jetzt();
    a.ersterFehler = inhalt->ersterFehler;
    if (!inhalt->eintraege.empty()) {
        a.nr = inhalt->eintraege.back().nr;
        a.kette = inhalt->letzterWert;
    }
    for (Nachweiseintrag& e : inhalt->eintraege) {
        const COleDateTime tag = COleDateTime::Parse(e.zeit.substr(0, 10));
        if (tag.IstGueltig() && !(tag < a.von) && !(tag > a.bis))
            a.eintraege.push_back(std::move(e));
    }
    return a;
}

std::vector<std::string> Feldtexte(const Nachweiseintrag& e)
{
    std::vector<std::string> zeilen;
    for (const std::string& zug : ZugnummernVon(e)) {
        const std::string nummer = Utf8AusLatin1(zug) + ": ";
        for (const Utf8& text : VerlaufszeileVon(e, zug).aenderungen)
            zeilen.push_back(nummer + text);
    }
    return zeilen;
}

std::vector<std::string> Nachweiszeilen(const Nachweiseintrag& e)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(e.entfernt.size() + e.hinzugefuegt.size());
    for (const std::string& z : e.entfernt)
        zeilen.push_back(Utf8AusLatin1("- " + z));
    for (const std::string& z : e.hinzugefuegt)
        zeilen.push_back(Utf8AusLatin1("+ " + z));
    return zeilen;
}

Druckergebnis NachweisDrucken(Drucker& drucker, const Nachweisauszug& auszug, const Eintragsdarstellung& darstellung)
{
    Zeichenflaeche* flaeche = drucker.DokumentBeginnen(L1("Änderungsnachweis"));
    if (!flaeche)
        return Druckergebnis::nichtBegonnen;
    Seitenfolge seiten(auszug, drucker.Format());
    seiten.Setzen(*flaeche, darstellung);
    seiten.Zeichnen(drucker, *flaeche);
    return drucker.DokumentBeenden() ? Druckergebnis::gedruckt : Druckergebnis::fehlgeschlagen;
}
