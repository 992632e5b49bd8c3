/*
 * Draws the form heading upwards from T, the top edge of the list: y shrinks from band to band,
 * and each band is given by its lower edge first. Kopfzeichner turns column numbers into window
 * coordinates. A band pairs its separators with the texts between them, so a column missing from
 * the separator list merges with the one to its left.
 */
#include "zeichnen/Formkopf.h"

#include <initializer_list>

#include "common/Latin1.h"

namespace {

// Draws one band of the heading: separators from its bottom to its top and centred texts in their cells.
class Kopfzeichner {
public:
    Kopfzeichner(Zeichenflaeche& flaeche, const Listenlage& lage) : m_flaeche(flaeche), m_lage(lage)
    {
        m_schrift.hoehe = 12;
        m_schrift.gewicht = 900;
    }

    // The list border adds 2 pixels.
    int X(int k) const { return m_lage.links + m_lage.spaltenLinks[static_cast<size_t>(k)] + 2; }
    int Xr(int k) const { return m_lage.links + m_lage.spaltenRechts[static_cast<size_t>(k)] + 2; }
    int T() const { return m_lage.oben; }

    // A line stands at the left edge of each listed column; the right edge of column 17 closes the
    // form.
    void Trenner(int unten, int oben, std::initializer_list<int> spalten, bool rechtsAussen = true)
    {
        for (const int k : spalten)
            m_flaeche.Linie({X(k), unten, X(k), oben}, Schwarz);
        if (rechtsAussen)
            m_flaeche.Linie({Xr(17), unten, Xr(17), oben}, Schwarz);
    }
    // The cell runs from the left edge of `von` to the right edge of `bis`, so 1, 2 centres a text
    // over both columns.
    void Text(int unten, int oben, int von, int bis, const std::string& text)
    {
        m_flaeche.TextZentriert({X(von), oben, Xr(bis), unten}, text, m_schrift, Fensterfarbe);
    }
    void Waagerecht(int y) { m_flaeche.Linie({X(1), y, Xr(17), y}, Schwarz); }

    // Separators of the lowest band: between all narrow columns, track and via together, marks and remarks together.
    void EinzelTrenner(int unten, int oben) { Trenner(unten, oben, {1, 2, 3, 4, 5, 6, 7, 9, 13, 14, 15, 16, 17}); }
    void Spaltennamen(int unten, int oben)
    {
        Text(unten, oben, 1, 1, "verkehrt");
        Text(unten, oben, 2, 2, L1("fällt aus"));
        Text(unten, oben, 3, 3, "an");
        Text(unten, oben, 4, 4, "ab");
        Text(unten, oben, 5, 5, "von");
        Text(unten, oben, 6, 6, "nach");
    }

private:
    Zeichenflaeche& m_flaeche;
    const Listenlage& m_lage;
    Schrift m_schrift;
};

} // namespace

void FormkopfZeichnen(Zeichenflaeche& flaeche, const Listenlage& lage, bool mitKopf)
{
    Kopfzeichner k(flaeche, lage);
    const int T = k.T();
    if (!mitKopf) {
        k.EinzelTrenner(T, T - 12);
        k.Spaltennamen(T, T - 12);
        k.Waagerecht(T - 12);
        return;
    }
    // A strip of 5 pixels without text; the five bands of 12 above it make up the 65.
    k.EinzelTrenner(T, T - 5);

    // Column 2 is left out so that "Zug" spans 1 and 2. Read downwards, the bands give "Es", then
    // "verkehrt" or "fällt aus", then "Zug".
    k.Trenner(T - 5, T - 17, {1, 3, 4, 5, 6, 7, 9, 13, 14, 15, 16, 17});
    k.Text(T - 5, T - 17, 1, 2, "Zug");

    k.EinzelTrenner(T - 17, T - 29);
    k.Text(T - 17, T - 29, 4, 4, "(durch)");

    k.EinzelTrenner(T - 29, T - 41);
    k.Spaltennamen(T - 29, T - 41);

    // Without 2, 4 and 6 the columns join in pairs under a common title.
    k.Trenner(T - 41, T - 53, {1, 3, 5, 7, 9, 13, 14, 15, 16, 17});
    k.Text(T - 41, T - 53, 1, 2, "Es");
    k.Text(T - 41, T - 53, 3, 4, "Verkehrszeit");
    k.Text(T - 41, T - 53, 5, 6, "Richtung");
    k.Text(T - 41, T - 53, 7, 8, "Gleis");
    k.Text(T - 41, T - 53, 9, 12, "Bemerkungen");

    k.Waagerecht(T - 53);
    k.Trenner(T - 53, T - 65, {1, 2, 3, 4, 5, 6, 7, 9, 13, 17});
    for (int spalte = 1; spalte <= 6; ++spalte)
        k.Text(T - 53, T - 65, spalte, spalte, std::to_string(spalte));
    // From here the printed numbers part from the list's columns: 7 covers 7 and 8, 8 covers 9 to
    // 12, 9 covers 13 to 15, and 10 stands in column 17.
    k.Text(T - 53, T - 65, 7, 8, "7");
    k.Text(T - 53, T - 65, 9, 12, "8");
    k.Text(T - 53, T - 65, 13, 15, "9");
    k.Text(T - 53, T - 65, 17, 17, "10");
    k.Waagerecht(T - 65);
}
