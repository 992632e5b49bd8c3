#include "print/Tagesblatt.h"

#include <algorithm>

#include "common/Latin1.h"
#include "print/Bemerkungssatz.h"

namespace {

constexpr Stift Duenn{1, Schwarz, false};
constexpr Stift Dick{3, Schwarz, false};
constexpr Stift Gepunktet{1, Farbe{128, 128, 128}, true};
constexpr Farbe Rot{255, 0, 0};

// The height is cut toward zero: on a portrait area 190 mm wide m_sf is about 0.905, so a design
// height of 25 becomes 22.
Schrift schrift(float hoehe, int gewicht)
{
    Schrift s;
    s.familie = "Arial";
    s.hoehe = static_cast<int>(hoehe);
    s.gewicht = gewicht;
    return s;
}

// The smallest font a long remark is made: 6 pt Arial, an em of 2.12 mm, whose cell (ascent plus descent) is
// 1.117 em, so 24; one more, as the canvas rounds a font to whole units and 24 would come out a hair below 6 pt.
constexpr int KleinsteBemerkungshoehe = 25;
// A remark keeps this much off the lines at the sides of its cell (the canvas does so for every text it fits).
constexpr int Bemerkungsrand = 4;

bool endetMitKomma(const std::string& text)
{
    return !text.empty() && text.back() == ',';
}

} // namespace

// Landscape stretches the widths but keeps the heights and fonts: an area of 297 x 210 mm gives
// m_sx 1.414, m_sy 1 and m_sf 1, so rows stay 70 high and 18 of them end at 720 + 1260 = 1980 of
// 2100. A square area counts as portrait. m_quer must stay declared before m_sy and m_sf, and
// those before m_h and the fonts, as members are initialised in declaration order. The settings
// are held by reference and must outlive the sheet.
Tagesblatt::Tagesblatt(const Einstellungen& einstellungen, const COleDateTime& tag, const Druckformat& format)
    : m_e(einstellungen), m_tag(tag), m_farbig(format.farbig), m_quer(format.breiteMm > format.hoeheMm),
      m_sx(static_cast<float>(format.breiteMm / 210.0)),
      m_sy(static_cast<float>(format.hoeheMm / (m_quer ? 210.0 : 297.0))),
      m_sf(static_cast<float>(format.breiteMm / (m_quer ? 297.0 : 210.0))), m_h(static_cast<int>(70.0f * m_sy)),
      m_f60(schrift(60.0f * m_sf, 900)), m_f50(schrift(50.0f * m_sf, 900)), m_f40(schrift(40.0f * m_sf, 900)),
      m_f30(schrift(30.0f * m_sf, 900)), m_f25(schrift(25.0f * m_sf, 400)), m_letzterStift(Dick)
{
}

// Both x values come before both y values here, unlike in the rectangle handed to the canvas.
void Tagesblatt::kasten(Zeichenflaeche& f, int x1, int x2, int y1, int y2, const Stift& stift)
{
    f.Kasten({x1, y1, x2, y2}, stift);
    m_letzterStift = stift;
}

void Tagesblatt::senkrecht(Zeichenflaeche& f, int x, int y1, int y2, const Stift& stift)
{
    f.Strich({x, y1, x, y2}, stift);
    m_letzterStift = stift;
}

void Tagesblatt::text(Zeichenflaeche& f, int x1, int x2, int y1, int y2, const std::string& t, const Schrift& s,
                      Textlage lage)
{
    f.Text({x1, y1, x2, y2}, t, s, m_textfarbe, m_hintergrund, lage);
}

void Tagesblatt::bemerkungDrucken(Zeichenflaeche& f, int x1, int x2, int oben, int unten, int frei,
                                  const std::string& t)
{
    // One line keeps `frei` off both edges, centred as the other cells; two lines need only stay above an underline,
    // and a little off the lines (a text's background is opaque).
    const int y1 = oben + Bemerkungsrand / 2;
    const int y2 = unten - frei - Bemerkungsrand / 2;
    Schrift s = m_f30;
    const Bemerkungssatz satz =
        BemerkungSetzen(t, x2 - x1 - Bemerkungsrand, y2 - y1, m_f30.hoehe, KleinsteBemerkungshoehe,
                        [&f, s](const std::string& probe, int hoehe) mutable {
                            s.hoehe = hoehe;
                            return f.Textbreite(probe, s);
                        });
    s.hoehe = satz.hoehe;
    if (satz.zeilen.size() == 1) {
        text(f, x1, x2, oben + frei, unten - frei, satz.zeilen.front(), s, Textlage::links);
        return;
    }
    // The lines one below the other, together centred in their room.
    const int anzahl = static_cast<int>(satz.zeilen.size());
    int y = (y1 + y2 - anzahl * satz.hoehe) / 2;
    for (const std::string& zeile : satz.zeilen) {
        text(f, x1, x2, y, y + satz.hoehe, zeile, s, Textlage::links);
        y += satz.hoehe;
    }
}

// The "auSend" flag is left alone here, so it adds up over the pages of a sheet.
void Tagesblatt::FormZeichnen(Zeichenflaeche& f)
{
    m_textfarbe = Schwarz;
    m_hintergrund = Weiss;
    formRahmen(f);
    formTexte(f);
    tabelle(f);
}

void Tagesblatt::formRahmen(Zeichenflaeche& f)
{
    // The heading boxes: signal box, day, month, and the two boxes below day and month.
    kasten(f, X(100), X(600), Y(70), Y(190), Duenn);
    kasten(f, X(1580), X(1780), Y(70), Y(190), Duenn);
    kasten(f, X(1780), X(1980), Y(70), Y(190), Duenn);
    kasten(f, X(1580), X(1980), Y(210), Y(250), Duenn);
    kasten(f, X(1580), X(1980), Y(250), Y(290), Duenn);

    // The column heading: every box paints over what lies inside it, so the order matters.
    kasten(f, X(100), X(1990), Y(360), Y(720), Dick);
    // Eleven edges bound the ten numbered columns; formTexte uses the same list to place the
    // numbers 1 to 10.
    const int nummernkanten[] = {100, 250, 400, 500, 600, 750, 900, 1000, 1440, 1800, 1990};
    for (int i = 0; i < 10; ++i)
        kasten(f, X(nummernkanten[i]), X(nummernkanten[i + 1]), Y(330), Y(360), Dick);
    kasten(f, X(1440), X(1800), Y(360), Y(460), Dick);
    kasten(f, X(1800), X(1990), Y(360), Y(570), Dick);
    kasten(f, X(400), X(600), Y(360), Y(720), Dick);
    kasten(f, X(900), X(1000), Y(360), Y(720), Dick);
    kasten(f, X(1440), X(1500), Y(460), Y(570), Dick);
    // Five boxes of 60 units, from 1500 to 1800, under the heading "Minuten".
    for (int x = 1500; x < 1800; x += 60)
        kasten(f, X(x), X(x + 60), Y(460), Y(530), Dick);
    kasten(f, X(1440), X(1800), Y(570), Y(650), Dick);
    kasten(f, X(1800), X(1990), Y(570), Y(720), Dick);
    // The cells U, Min, von Stelle and Name end at column 10, which runs undivided from Y(570) to Y(720): a line
    // across it would cut through its heading.
    kasten(f, X(1440), X(1800), Y(650), Y(720), Dick);
    // Each of these boxes covers the right part of the one before, so only its left edge adds a
    // new divider: 1500, 1560 and 1680.
    kasten(f, X(1500), X(1800), Y(650), Y(720), Dick);
    kasten(f, X(1560), X(1800), Y(650), Y(720), Dick);
    kasten(f, X(1680), X(1800), Y(650), Y(720), Dick);
    // The divider at 250 is left out between Y(570) and Y(650), where "Zug" stands across both
    // columns.
    senkrecht(f, X(250), Y(530), Y(570), Dick);
    senkrecht(f, X(250), Y(650), Y(720), Dick);
    // Only one unit long: "Verkehrszeit" spans both columns, and the real divider starts at
    // Y(530). The same goes for 750 under "Richtung".
    senkrecht(f, X(500), Y(360), Y(360) + 1, Dick);
    senkrecht(f, X(500), Y(530), Y(720), Dick);
    senkrecht(f, X(750), Y(360), Y(360) + 1, Dick);
    senkrecht(f, X(750), Y(530), Y(720), Dick);
}

void Tagesblatt::formTexte(Zeichenflaeche& f)
{
    const Textlage oben = Textlage::obenZentriert;
    text(f, X(100), X(600), Y(70), Y(190), m_e.Stellwerk, m_f60);
    text(f, X(1580), X(1780), Y(70), Y(190), m_tag.Format("%d"), m_f60);
    text(f, X(1780), X(1980), Y(70), Y(190), m_tag.Format("%m"), m_f60);
    text(f, X(600), X(1580), Y(70), Y(190), L1("Anordnungen über den Zugverkehr"), m_f50);
    // The captions take the lowest fifth of their box: 24 units of 120 at scale 1.
    const int t = (Y(190) - Y(70)) / 5;
    text(f, X(100), X(600), Y(190) - t, Y(190) - 1, "(Betriebsstelle)", m_f25, oben);
    text(f, X(1580), X(1780), Y(190) - t, Y(190) - 1, "(Tag)", m_f25, oben);
    text(f, X(1780), X(1980), Y(190) - t, Y(190) - 1, "(Monat)", m_f25, oben);

    const int nummernkanten[] = {100, 250, 400, 500, 600, 750, 900, 1000, 1440, 1800, 1990};
    for (int i = 0; i < 10; ++i)
        text(f, X(nummernkanten[i]), X(nummernkanten[i + 1]), Y(330) + 3, Y(360) + 3, std::to_string(i + 1), m_f25,
             oben);

    // Header line n spans Y(360) + (n - 1) D + 3 to Y(360) + n D + 3.
    const int D = Y(360) - Y(330);
    auto zeile = [&](int n, int x1, int x2, const std::string& t) {
        text(f, X(x1), X(x2), Y(360) + (n - 1) * D + 3, Y(360) + n * D + 3, t, m_f25, oben);
    };
    zeile(1, 100, 400, "Es");
    zeile(1, 400, 600, "Verkehrszeit");
    zeile(1, 600, 900, "Richtung");
    zeile(1, 900, 1000, "Gleis");
    zeile(1, 1000, 1440, "Bemerkungen");
    zeile(1, 1440, 1800, "Es wurden");
    zeile(1, 1800, 1990, "Namens-");
    zeile(2, 1440, 1800, "benachrichtigt");
    zeile(2, 1800, 1990, "zeichen des");
    zeile(3, 1800, 1990, "Benachrich-");
    zeile(4, 1800, 1990, "tigenden");

    // The band just above Y(570).
    auto band = [&](int x1, int x2, const std::string& t) {
        text(f, X(x1), X(x2), Y(570) - D, Y(570), t, m_f25, oben);
    };
    band(100, 250, "verkehrt");
    band(250, 400, L1("fällt aus"));
    band(400, 500, "an");
    band(500, 600, "ab");
    text(f, X(500), X(600), Y(570), Y(570) + D, "(durch)", m_f25, oben);
    band(600, 750, "von");
    band(750, 900, "nach");
    band(1440, 1500, "U");
    band(1500, 1800, "Minuten");

    // The offsets added outside Y() are page units and do not scale with the sheet.
    text(f, X(100), X(400), Y(570) + 20, Y(650) + 20, "Zug", m_f25, oben);
    text(f, X(1440), X(1800), Y(570) + 8, Y(650) + 8, "Benachrichtigung\neingegangen", m_f25, oben);
    text(f, X(1800), X(1990), Y(570) + 8, Y(720) + 8, "Namens-\nzeichen des\nBenachrich-\ntigten", m_f25, oben);
    text(f, X(1440), X(1500), Y(650) + 10, Y(720) + 10, "U", m_f25, oben);
    text(f, X(1500), X(1560), Y(650) + 10, Y(720) + 10, "Min", m_f25, oben);
    text(f, X(1560), X(1680), Y(650) + 4, Y(720) + 4, "von\nStelle", m_f25, oben);
    text(f, X(1680), X(1800), Y(650) + 10, Y(720) + 10, "Name", m_f25, oben);
}

void Tagesblatt::tabelle(Zeichenflaeche& f)
{
    kasten(f, X(100), X(1990), Y(720), Y(720) + 210, Dick);
    kasten(f, X(100), X(1440), Y(720), Y(720) + 210, Dick);
    const int kanten[] = {100, 250, 400, 500, 600, 750, 900, 1000, 1440, 1500, 1560, 1680, 1800, 1990};
    const int N = Zeilenzahl();
    for (int r = 1; r <= N; ++r) {
        const int oben = Y(720) + (r - 1) * m_h;
        const int unten = Y(720) + r * m_h;
        // Fourteen edges make thirteen cells, so i stops at 12 to keep i + 1 inside the array.
        for (int i = 0; i + 1 < 14; ++i)
            kasten(f, X(kanten[i]), X(kanten[i + 1]), oben, unten, Duenn);
        for (const int x : {1620, 1740})
            senkrecht(f, X(x), oben, unten, Gepunktet);
        // Drawn after the thin boxes, which would otherwise paint over these thick lines.
        for (const int x : {100, 1440, 1990})
            senkrecht(f, X(x), oben, unten, Dick);
    }
    const int y = Y(720) + N * m_h;
    f.Strich({X(100), y, X(1990), y}, Dick);
    // Strich is called directly here, so the pen has to be recorded by hand.
    m_letzterStift = Dick;
}

int Tagesblatt::ZeileDrucken(Zeichenflaeche& f, const Listenzeile& z, int r)
{
    const int oben = Y(720) + (r - 1) * m_h;
    const int unten = Y(720) + r * m_h;
    const std::string& bemerkung = z[SpalteBemerkungen];
    const bool kopf = z.kopf;
    const bool auSend = z.auSend;
    const bool gefahren = z.gefahren;

    text(f, X(250), X(400), oben, unten, z[SpalteFaelltAus], m_f40);
    text(f, X(400), X(500), oben, unten, z[SpalteAn], m_f40);
    text(f, X(500), X(600), oben, unten, z[SpalteAb], m_f40);

    // The vehicle stands in the margin left of the table, as wide as the columns U and Min but no further than the
    // printable area.
    const int versatz = X(1440) - X(1560);
    text(f, std::max(0, X(100) + versatz), X(100), oben, unten, z[SpalteFahrzeug], m_f30);
    text(f, X(600), X(750), oben, unten, z[SpalteVon], m_f30);
    text(f, X(750), X(900), oben, unten, z[SpalteNach], m_f30);
    text(f, X(900), X(1000), oben, unten, z[SpalteGleis] + " " + z[SpalteVia], m_f30);

    // The marks go into the remarks column one after the other; V is where the next one starts.
    int V = X(1000);
    const bool unterstrichen = kopf && m_e.Kopfmacherunterstreichen;
    if (kopf) {
        if (unterstrichen)
            kasten(f, X(100) + versatz, X(1990) + versatz, unten - m_h / 5 - 2, unten - m_h / 5, Duenn);
        const int breite = X(1065) - X(1000);
        text(f, V, V + breite, oben, unten, z[SpalteKopf], m_f30);
        V += breite;
        m_textfarbe = Schwarz;
    }
    if (auSend) {
        if (m_farbig)
            m_textfarbe = Rot;
        const int breite = X(1215) - X(1065);
        text(f, V, V + breite, oben, unten, z[SpalteAuSend], m_f40);
        V += breite;
        if (m_e.auSendSpalte2 && !z[SpalteVerkehrt].empty())
            text(f, X(250), X(400), oben, unten, z[SpalteAuSend], m_f40);
        m_auSendGedruckt = true;
        // The colour stays for the train number when it is to be red and no Kopfmacher colour wins over it.
        const bool nummerRot = m_e.auSendZugnummerrot && !(kopf && !m_e.AuSendueberschreibtKopfmacher) && !gefahren;
        if (!nummerRot)
            m_textfarbe = Schwarz;
    }
    if (kopf && (!auSend || !m_e.AuSendueberschreibtKopfmacher) && !gefahren) {
        m_textfarbe = m_e.SchriftfarbeKopf;
        m_hintergrund = m_e.HintergrundfarbeKopf;
    }
    const bool viaFarben = (!auSend || !m_e.AuSendueberschreibtVia) && (!kopf || !m_e.KopfueberschreibtVia) &&
                           m_e.ViaFarbenDrucken && !gefahren;
    if (viaFarben)
        for (int k = 0; k < 4; ++k)
            if (!z[SpalteVia].empty() && z[SpalteVia] == m_e.KeyVia[k]) {
                m_textfarbe = m_e.SchriftfarbeVia[k];
                m_hintergrund = m_e.HintergrundfarbeVia[k];
            }
    m_textfarbe = LesbareSchriftfarbe(m_textfarbe, m_hintergrund);
    text(f, X(100), X(250), oben, unten, z[SpalteVerkehrt], m_f40);
    m_textfarbe = Schwarz;
    m_hintergrund = Weiss;

    // The remarks keep to their column, the columns beside it are for handwriting; above an underline they keep
    // clear of it, centred in the row as the other cells are.
    const bool komma = endetMitKomma(bemerkung);
    const int frei = unterstrichen ? m_h / 5 + 2 : 0;
    bemerkungDrucken(f, V + 3, X(1440) - 3, oben, unten, frei,
                     komma ? bemerkung.substr(0, bemerkung.size() - 1) : bemerkung);

    if (gefahren) {
        // The run stroke takes the pen used last on the page.
        const int q = m_h / 4;
        if (!z[SpalteVerkehrt].empty())
            f.Strich({X(100) + q, unten - q, X(250) - q, oben + q}, m_letzterStift);
        if (!z[SpalteFaelltAus].empty())
            f.Strich({X(250) + q, unten - q, X(400) - q, oben + q}, m_letzterStift);
    }

    ++r;
    if (komma && r < Zeilenzahl())
        ++r;
    return r;
}
