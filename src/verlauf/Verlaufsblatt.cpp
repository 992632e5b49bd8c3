#include "verlauf/Verlaufsblatt.h"

#include "common/Latin1.h"
#include "zeichnen/Zeichenflaeche.h"

namespace {

// The page in 0.1 mm from the printable area's top-left corner; the wide left margin is for the file's punch holes.
constexpr int RandLinks = 200;
constexpr int RandRechts = 100;
constexpr int RandOben = 100;
constexpr int RandUnten = 120;
constexpr int Zeilenabstand = 34;
constexpr int Titelhoehe = 60;
constexpr int Einzug = 60;
constexpr int Zwischenraum = 20;

Schrift schrift(int hoehe, int gewicht)
{
    Schrift s;
    s.hoehe = hoehe;
    s.gewicht = gewicht;
    return s;
}

const Schrift TitelSchrift = schrift(50, 700);
const Schrift KopfSchrift = schrift(28, 700);
const Schrift TextSchrift = schrift(28, 400);

void ersetzen(std::string& text, const std::string& alt, const std::string& neu)
{
    for (size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size()))
        text.replace(p, alt.size(), neu);
}

struct Zeile {
    std::string text;
    const Schrift* schrift = &TextSchrift;
    int einzug = 0;
};

// The text broken at blanks into lines no wider than breite; a word longer than a line is cut where it must.
std::vector<std::string> umbrechen(Zeichenflaeche& f, std::string rest, int breite)
{
    std::vector<std::string> teile;
    while (f.Textbreite(rest, TextSchrift) > breite && rest.size() > 1) {
        size_t passt = 1;
        while (passt < rest.size() && f.Textbreite(rest.substr(0, passt + 1), TextSchrift) <= breite)
            ++passt;
        const size_t blank = rest.rfind(' ', passt);
        const size_t schnitt = blank != std::string::npos && blank > 0 ? blank + 1 : passt;
        teile.push_back(rest.substr(0, schnitt));
        rest.erase(0, schnitt);
    }
    teile.push_back(rest);
    return teile;
}

class Seiten {
public:
    Seiten(const Verlaufsdruck& druck, const Druckformat& format)
        : m_druck(druck), m_breite(static_cast<int>(format.breiteMm * 10.0)),
          m_unten(static_cast<int>(format.hoeheMm * 10.0) - RandUnten),
          m_anfang(RandOben + Titelhoehe + static_cast<int>(druck.kopfzeilen.size()) * Zeilenabstand + Zwischenraum)
    {
    }

    void Setzen(Zeichenflaeche& f)
    {
        neueSeite();
        if (m_druck.abschnitte.empty())
            setzen({L1("Keine Änderungen."), &TextSchrift, 0});
        for (const Verlaufsabschnitt& a : m_druck.abschnitte) {
            if (!a.titel.empty())
                block({{a.titel, &TitelSchrift, 0}}, 2);
            for (const Verlaufszeile& z : a.zeilen)
                block(ereignisZeilen(f, z), 0);
            m_y += Zwischenraum;
        }
    }

    void Zeichnen(Drucker& drucker, Zeichenflaeche& f) const
    {
        for (size_t s = 0; s < m_seiten.size(); ++s) {
            if (s > 0)
                drucker.NeueSeite();
            kopf(f, static_cast<int>(s) + 1);
            for (const auto& [zeile, y] : m_seiten[s])
                text(f, RandLinks + zeile.einzug, y, zeile.text, *zeile.schrift);
        }
    }

private:
    std::vector<Zeile> ereignisZeilen(Zeichenflaeche& f, const Verlaufszeile& z) const
    {
        std::vector<Zeile> zeilen{{Ereigniskopf(z), &KopfSchrift, 0}};
        for (const Utf8& a : z.aenderungen)
            for (std::string& teil : umbrechen(f, Druckfassung(a), m_breite - RandLinks - RandRechts - Einzug))
                zeilen.push_back({std::move(teil), &TextSchrift, Einzug});
        return zeilen;
    }

    // Lines kept together on one page when they fit one; `folgend` more lines of what follows kept with them.
    void block(const std::vector<Zeile>& zeilen, int folgend)
    {
        const int hoehe = static_cast<int>(zeilen.size() + folgend) * Zeilenabstand;
        if (m_y > m_anfang && m_y + hoehe > m_unten && hoehe <= m_unten - m_anfang)
            neueSeite();
        for (const Zeile& z : zeilen) {
            if (m_y + Zeilenabstand > m_unten)
                neueSeite();
            setzen(z);
        }
    }

    void neueSeite()
    {
        m_seiten.emplace_back();
        m_y = m_anfang;
    }

    void setzen(const Zeile& z)
    {
        m_seiten.back().push_back({z, m_y});
        m_y += z.schrift == &TitelSchrift ? Titelhoehe : Zeilenabstand;
    }

    void text(Zeichenflaeche& f, int x, int y, const std::string& t, const Schrift& s) const
    {
        const int hoehe = &s == &TitelSchrift ? Titelhoehe : Zeilenabstand;
        f.Text({x, y, m_breite - RandRechts, y + hoehe}, t, s, Schwarz, Weiss, Textlage::links);
    }

    void kopf(Zeichenflaeche& f, int seite) const
    {
        const std::string seitenzahl = "Seite " + std::to_string(seite) + " von " + std::to_string(m_seiten.size());
        const int rechts = m_breite - RandRechts;
        const int zahlbreite = f.Textbreite(seitenzahl, TextSchrift) + 10;
        f.Text({RandLinks, RandOben, rechts - zahlbreite, RandOben + Titelhoehe}, m_druck.titel, TitelSchrift,
               Schwarz, Weiss, Textlage::links);
        f.Text({rechts - zahlbreite, RandOben, rechts, RandOben + Titelhoehe}, seitenzahl, TextSchrift, Schwarz,
               Weiss, Textlage::links);
        int y = RandOben + Titelhoehe;
        for (const std::string& zeile : m_druck.kopfzeilen) {
            text(f, RandLinks, y, zeile, TextSchrift);
            y += Zeilenabstand;
        }
        f.Strich({RandLinks, y + Zwischenraum / 2, rechts, y + Zwischenraum / 2}, Stift{3, Schwarz, false});
    }

    const Verlaufsdruck& m_druck;
    int m_breite;
    int m_unten;
    int m_anfang;
    int m_y = 0;
    std::vector<std::vector<std::pair<Zeile, int>>> m_seiten;
};

} // namespace

std::string Druckfassung(const Utf8& text)
{
    std::string t = text;
    ersetzen(t, "\xe2\x86\x92", "->"); // U+2192
    ersetzen(t, "\xe2\x80\x93", "-");  // U+2013
    return Latin1AusUtf8(t);
}

std::string Ereigniskopf(const Verlaufszeile& z)
{
    return Druckfassung(z.zeit + "   " + z.wer + "   " + z.vorgang);
}

Druckergebnis VerlaufDrucken(Drucker& drucker, const Verlaufsdruck& druck)
{
    Zeichenflaeche* flaeche = drucker.DokumentBeginnen(druck.titel);
    if (!flaeche)
        return Druckergebnis::nichtBegonnen;
    Seiten seiten(druck, drucker.Format());
    seiten.Setzen(*flaeche);
    seiten.Zeichnen(drucker, *flaeche);
    return drucker.DokumentBeenden() ? Druckergebnis::gedruckt : Druckergebnis::fehlgeschlagen;
}
