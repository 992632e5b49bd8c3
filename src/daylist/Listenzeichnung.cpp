/*
 * Works out what the day list shows for a row: the text of a cell, its colours, and the lines over
 * it. Nothing is painted here; the functions hold no state between calls and return plain values,
 * with cell positions asked from a Zellgeometrie. TextInSpanne steers both Zelltext and the grid
 * in ZeilenLinien, so the text of a heading or Betra row and the box around it stay in step.
 */
#include "daylist/Listenzeichnung.h"

namespace {

bool istKopf(const Listenzeile& z)
{
    return z.kopf;
}
bool istAuSend(const Listenzeile& z)
{
    return z.auSend;
}
bool istGefahren(const Listenzeile& z)
{
    return z.gefahren;
}
bool hatNummer(const Listenzeile& z)
{
    return !z[SpalteVerkehrt].empty();
}

// A Kopfmacher or auSend train loses its via colours only if the matching setting gives that
// marking precedence. The via cell must hold text, or an empty station setting would match every
// train without a via.
bool viaFarbenErlaubt(const Listenzeile& z, const Einstellungen& e)
{
    return !(istKopf(z) && e.KopfueberschreibtVia) && !(istAuSend(z) && e.AuSendueberschreibtVia) && hatNummer(z) &&
           !istGefahren(z) && !z[SpalteVia].empty();
}

void linie(std::vector<Listenlinie>& linien, int x1, int y1, int x2, int y2, Farbe farbe)
{
    linien.push_back({{x1, y1, x2, y2}, farbe});
}

// A diagonal from bottom left to top right, inset by a quarter; the right and bottom insets use the moved edges.
void strich(const Rechteck& r, std::vector<Listenlinie>& linien)
{
    // For a box from 0 to 80 across and 0 to 40 down, the line runs from (20, 33) to (65, 10): the
    // right inset is a quarter of the remaining 60, the bottom one a quarter of the remaining 30,
    // rounded down to 7.
    const int links = r.links + (r.rechts - r.links) / 4;
    const int rechts = r.rechts - (r.rechts - links) / 4;
    const int oben = r.oben + (r.unten - r.oben) / 4;
    const int unten = r.unten - (r.unten - oben) / 4;
    linie(linien, links, unten, rechts, oben, Schwarz);
}

} // namespace

bool TextInSpanne(const Listenzeile& z)
{
    return z.art != Zeilenart::Zug;
}

const std::string& Zelltext(const Listenzeile& z, int spalte)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string leer;
    const auto i = static_cast<std::size_t>(spalte);
    if (!TextInSpanne(z))
        return z[i];
    if (spalte == SpanneErste)
        return z[SpalteBemerkungen];
    return spalte == SpalteBemerkungen ? leer : z[i];
}

Zellfarben ZellfarbenBestimmen(const Listenzeile& z, int spalte, const Einstellungen& e)
{
    Zellfarben f;
    if (spalte == SpalteAuSend)
        f.schrift = Rot;
    // The order of the steps is the precedence: Kopfmacher first, then auSend, then via, each
    // overwriting what came before.
    if (spalte == SpalteVerkehrt) {
        if (istKopf(z) && hatNummer(z) && !istGefahren(z)) {
            f.hintergrund = e.HintergrundfarbeKopf;
            f.schrift = e.SchriftfarbeKopf;
        }
        // Only the text turns red; a Kopfmacher background set above stays. Unlike the other two
        // markings, this one also applies to a train already run.
        if (istAuSend(z) && e.auSendZugnummerrot && (!istKopf(z) || e.AuSendueberschreibtKopfmacher))
            f.schrift = Rot;
        // All four stations are compared without stopping, so if one is entered twice, the later
        // entry's background wins.
        if (viaFarbenErlaubt(z, e))
            for (int k = 0; k < 4; ++k)
                if (z[SpalteVia] == e.KeyVia[k]) {
                    f.hintergrund = e.HintergrundfarbeVia[k];
                    // Without this setting the via row changes just the background, and a red
                    // auSend text, for instance, remains on it.
                    if (e.Kopfmacherblau)
                        f.schrift = e.SchriftfarbeVia[k];
                }
    }
    if (spalte == SpalteFaelltAus && z.auSendInSpalte2)
        f.schrift = Rot;
    // Must come last, as every step above can change either colour and make the two equal.
    f.schrift = LesbareSchriftfarbe(f.schrift, f.hintergrund);
    return f;
}

void GitterKaesten(const Zellgeometrie& g, int zeile, int oben, int unten, std::vector<Listenlinie>& linien,
                   bool spanne)
{
    static const int paare[][2] = {{1, 1},  {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},  {7, 8},
                                   {9, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}};
    static const int spannenpaare[][2] = {{SpanneErste, SpanneLetzte}, {7, 8},   {9, 12}, {13, 13},
                                          {14, 14},                    {15, 15}, {16, 16}, {17, 17}};
    // The sides come from the row's cells but top and bottom from the caller, which lets
    // ZeilenLinien reuse the last row's columns for the empty boxes below it.
    const auto kasten = [&](const int(&p)[2]) {
        const int links = g.Zelle(zeile, p[0]).links;
        const int rechts = g.Zelle(zeile, p[1]).rechts;
        linie(linien, links, unten, rechts, unten, Gitterfarbe);
        linie(linien, rechts, unten, rechts, oben, Gitterfarbe);
        linie(linien, rechts, oben, links, oben, Gitterfarbe);
        linie(linien, links, oben, links, unten, Gitterfarbe);
    };
    if (spanne)
        for (const auto& p : spannenpaare)
            kasten(p);
    else
        for (const auto& p : paare)
            kasten(p);
}

std::vector<Listenlinie> ZeilenLinien(const std::vector<Listenzeile>& zeilen, int index, const Zellgeometrie& g,
                                      int listenUnten, const Einstellungen& e)
{
    std::vector<Listenlinie> linien;
    const Listenzeile& z = zeilen[static_cast<size_t>(index)];

    // Each cell is struck through only if it holds text, so a run train without a vehicle gets a
    // single stroke.
    for (int spalte : {SpalteFahrzeug, SpalteVerkehrt})
        if (istGefahren(z) && !z[static_cast<size_t>(spalte)].empty())
            strich(g.Zelle(index, spalte), linien);
    if (istKopf(z) && e.Kopfmacherunterstreichen) {
        const Rechteck r = g.Zelle(index, SpalteBemerkungen);
        // Three quarters down the row: for a box from 100 to 120 the underline lies at 115.
        const int y = r.unten - (r.unten - r.oben) / 4;
        linie(linien, g.Zelle(index, SpalteFahrzeug).links, y, r.rechts, y, Schwarz);
    }
    if (z.art == Zeilenart::Tageskopf) {
        const Rechteck r1 = g.Zelle(index, SpanneLetzte + 1);
        const int y = r1.unten - (r1.unten - r1.oben) / 2;
        linie(linien, r1.links, y, g.Zelle(index, 17).rechts, y, Regelfarbe);
    }
    const Rechteck r = g.Zelle(index, SpalteVerkehrt);
    GitterKaesten(g, index, r.oben, r.unten, linien, TextInSpanne(z));

    // Empty boxes use the ordinary columns even after a heading, and each must end above
    // listenUnten. With rows 20 high, the last ending at 100, and listenUnten at 165, boxes start
    // at 100, 120 and 140. The test h > 0 keeps a row without height from looping forever.
    if (index + 1 == static_cast<int>(zeilen.size())) {
        const int h = r.unten - r.oben;
        for (int y0 = r.unten; h > 0 && y0 < listenUnten - h; y0 += h)
            GitterKaesten(g, index, y0, y0 + h, linien);
    }
    return linien;
}

int Markenspalte(const Listenzeile& zeile)
{
    if (!zeile.geaendert || zeile.art != Zeilenart::Zug)
        return -1;
    // An empty "verkehrt" cell moves the mark to the next column, so it stays beside the number of
    // a cancelled train.
    return zeile[SpalteVerkehrt].empty() ? SpalteFaelltAus : SpalteVerkehrt;
}
