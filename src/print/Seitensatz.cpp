/*
 * Lays text lines out on numbered pages in memory first and draws them afterwards, because the
 * heading of each page states the total page count. SeitensatzDrucken runs the whole sequence:
 * begin the document, let the caller's function place lines through Setzen, Block and Abstand,
 * draw, end the document. Placing shares one cursor, m_y, which runs down the last page in
 * m_seiten. Umbrechen is separate: callers use it to cut long text into parts before setting them.
 */
#include "print/Seitensatz.h"

#include "zeichnen/Zeichenflaeche.h"

namespace {

constexpr int RandLinks = 200;
constexpr int RandRechts = 100;
constexpr int RandOben = 100;
constexpr int RandUnten = 120;
constexpr int Titelhoehe = 60;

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

const Schrift& schriftVon(Satzzeile::Art art)
{
    switch (art) {
    case Satzzeile::Art::titel:
        return TitelSchrift;
    case Satzzeile::Art::kopf:
        return KopfSchrift;
    case Satzzeile::Art::text:
        break;
    }
    return TextSchrift;
}

// Setzen advances by this height and Zeichnen gives the cell the same one, so neighbouring lines
// neither overlap nor gap.
int hoeheVon(Satzzeile::Art art)
{
    return art == Satzzeile::Art::titel ? Titelhoehe : Seitensatz::Zeilenabstand;
}

// Where the characters of a UTF-8 text begin, and its end: a break falls only there.
std::vector<size_t> zeichengrenzen(const std::string& utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "a→b" takes 1 + 3 + 1 bytes
    // and gives 0, 1, 4, 5.
    std::vector<size_t> grenzen;
    for (size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
            grenzen.push_back(i);
    grenzen.push_back(utf8.size());
    return grenzen;
}

} // namespace

// m_anfang counts the member m_kopfzeilen, as the parameter has been moved from by then. With two
// heading lines it is 100 + 60 + 68 + 20 = 248.
Seitensatz::Seitensatz(std::string titel, std::vector<std::string> kopfzeilen, const Druckformat& format)
    : m_titel(std::move(titel)), m_kopfzeilen(std::move(kopfzeilen)), m_breite(static_cast<int>(format.breiteMm * 10.0)),
      m_unten(static_cast<int>(format.hoeheMm * 10.0) - RandUnten),
      m_anfang(RandOben + Titelhoehe + static_cast<int>(m_kopfzeilen.size()) * Zeilenabstand + Zwischenraum)
{
    neueSeite();
}

int Seitensatz::Textbreite() const
{
    return m_breite - RandLinks - RandRechts;
}

// Does not check the room left; only Block starts new pages.
void Seitensatz::Setzen(const Satzzeile& zeile)
{
    m_seiten.back().push_back({zeile, m_y});
    m_y += hoeheVon(zeile.art);
}

void Seitensatz::Block(const std::vector<Satzzeile>& zeilen, const Blockregel& regel)
{
    // The `folgend` lines only add to the height here; the caller sets them later. Three lines
    // with folgend 1 need 4 * 34 = 136.
    const int hoehe = static_cast<int>(zeilen.size() + regel.folgend) * Zeilenabstand;
    const int rest = m_unten - m_y;
    // Kept together when it fits a page; else begun here when enough lines fit still.
    if (m_y > m_anfang && hoehe > rest && (hoehe <= m_unten - m_anfang || rest < regel.mindestrest * Zeilenabstand))
        neueSeite();
    for (const Satzzeile& z : zeilen) {
        // A line may end exactly on m_unten. This also splits a block that is higher than a page.
        if (m_y + Zeilenabstand > m_unten) {
            neueSeite();
            if (!regel.fortsetzung.empty())
                Setzen({regel.fortsetzung, Satzzeile::Art::kopf});
        }
        Setzen(z);
    }
}

void Seitensatz::Zeichnen(Drucker& drucker, Zeichenflaeche& f) const
{
    for (size_t s = 0; s < m_seiten.size(); ++s) {
        if (s > 0)
            drucker.NeueSeite();
        kopfZeichnen(f, static_cast<int>(s) + 1);
        for (const Platz& p : m_seiten[s]) {
            const Rechteck zelle{RandLinks + p.zeile.einzug, p.y, m_breite - RandRechts, p.y + hoeheVon(p.zeile.art)};
            const Schrift& art = schriftVon(p.zeile.art);
            if (p.zeile.utf8)
                f.TextUtf8(zelle, p.zeile.text, art, Schwarz, Weiss, Textlage::links);
            else
                f.Text(zelle, p.zeile.text, art, Schwarz, Weiss, Textlage::links);
        }
    }
}

void Seitensatz::neueSeite()
{
    m_seiten.emplace_back();
    m_y = m_anfang;
}

void Seitensatz::kopfZeichnen(Zeichenflaeche& f, int seite) const
{
    const std::string seitenzahl = "Seite " + std::to_string(seite) + " von " + std::to_string(m_seiten.size());
    const int rechts = m_breite - RandRechts;
    // The number is set left-aligned in a box just wider than itself, which puts it at the right
    // margin; the title gets the remaining width.
    const int zahlbreite = f.Textbreite(seitenzahl, TextSchrift) + 10;
    f.Text({RandLinks, RandOben, rechts - zahlbreite, RandOben + Titelhoehe}, m_titel, TitelSchrift, Schwarz, Weiss,
           Textlage::links);
    f.Text({rechts - zahlbreite, RandOben, rechts, RandOben + Titelhoehe}, seitenzahl, TextSchrift, Schwarz, Weiss,
           Textlage::links);
    int y = RandOben + Titelhoehe;
    for (const std::string& zeile : m_kopfzeilen) {
        f.Text({RandLinks, y, rechts, y + Zeilenabstand}, zeile, TextSchrift, Schwarz, Weiss, Textlage::links);
        y += Zeilenabstand;
    }
    // The rule lies in the middle of the Zwischenraum that m_anfang leaves below the heading
    // lines.
    f.Strich({RandLinks, y + Zwischenraum / 2, rechts, y + Zwischenraum / 2}, Stift{3, Schwarz, false});
}

// Widths are measured in TextSchrift, so they do not hold for parts set as Art::kopf, which is
// bold.
std::vector<std::string> Umbrechen(Zeichenflaeche& f, const std::string& utf8, int breite, int folgebreite,
                                   const Schnittregel& schnitt)
{
    std::vector<std::string> teile;
    std::string rest = utf8;
    while (f.TextbreiteUtf8(rest, TextSchrift) > breite) {
        const std::vector<size_t> grenzen = zeichengrenzen(rest);
        if (grenzen.size() <= 2)
            break;
        // The longest fitting prefix has k whole characters, k in [1, zuViele); passt: its bytes.
        size_t k = 1, zuViele = grenzen.size() - 1;
        // Binary search: k characters are taken to fit, zuViele do not. With 10 characters of
        // which 6 fit, mitte is 5, 7, 6 and k ends at 6.
        while (k + 1 < zuViele) {
            const size_t mitte = (k + zuViele) / 2;
            (f.TextbreiteUtf8(rest.substr(0, grenzen[mitte]), TextSchrift) <= breite ? k : zuViele) = mitte;
        }
        // The rule must return at least 1, or `rest` would never shrink and the loop would not
        // end.
        const size_t teil = schnitt(rest, grenzen[k]);
        teile.push_back(rest.substr(0, teil));
        rest.erase(0, teil);
        breite = folgebreite;
    }
    // The remainder is added even when empty, so the result has at least one part.
    teile.push_back(rest);
    return teile;
}

Druckergebnis SeitensatzDrucken(Drucker& drucker, const std::string& dokument, std::string titel,
                                std::vector<std::string> kopfzeilen,
                                const std::function<void(Seitensatz&, Zeichenflaeche&)>& setzen)
{
    Zeichenflaeche* flaeche = drucker.DokumentBeginnen(dokument);
    // Without a canvas nothing is laid out and DokumentBeenden is not called.
    if (!flaeche)
        return Druckergebnis::nichtBegonnen;
    Seitensatz seiten(std::move(titel), std::move(kopfzeilen), drucker.Format());
    setzen(seiten, *flaeche);
    seiten.Zeichnen(drucker, *flaeche);
    return drucker.DokumentBeenden() ? Druckergebnis::gedruckt : Druckergebnis::fehlgeschlagen;
}
