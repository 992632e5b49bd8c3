/*
 * Checks the geometry of a list's column heading by drawing it onto a recording surface instead of
 * a screen. A made-up list layout goes into FormkopfZeichnen together with a flag for the full or
 * reduced form; the recorder keeps strokes and texts in drawing order and checks pen, font and
 * colours as they arrive. The tests then compare edges, cells and separators with values derived
 * from the layout, including a shifted list and a wider column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/Latin1.h"
#include "zeichnen/Formkopf.h"

namespace {

class Aufzeichnung : public Zeichenflaeche {
public:
    struct Beschriftung {
        Rechteck zelle;
        std::string text;
    };
    void Strich(const Strecke& s, const Stift& stift) override
    {
        // The expectation is not fatal, so a stroke with a wrong pen is reported and still
        // recorded for the geometry checks.
        EXPECT_EQ(stift, (Stift{1, Schwarz, false}));
        linien.push_back(s);
    }
    void Kasten(const Rechteck&, const Stift&) override { ADD_FAILURE() << "the heading draws no boxes"; }
    void Text(const Rechteck& zelle, const std::string& text, const Schrift& schrift, Farbe textfarbe, Farbe hg,
              Textlage lage) override
    {
        EXPECT_EQ(schrift.hoehe, 12);
        EXPECT_EQ(schrift.gewicht, 900);
        EXPECT_EQ(textfarbe, Schwarz);
        EXPECT_EQ(hg, (Farbe{237, 237, 237}));
        EXPECT_EQ(lage, Textlage::zentriert);
        texte.push_back({zelle, text});
    }
    int Textbreite(const std::string& text, const Schrift& schrift) override
    {
        // A fixed width per character, half the font height, makes results independent of
        // installed fonts: "Zug" at height 12 is 3 * 12 / 2 = 18 wide.
        return static_cast<int>(text.size()) * schrift.hoehe / 2;
    }
    void TextUtf8(const Rechteck&, const std::string&, const Schrift&, Farbe, Farbe, Textlage) override
    {
        ADD_FAILURE() << "the heading's texts are ISO 8859-1";
    }
    int TextbreiteUtf8(const std::string&, const Schrift&) override
    {
        ADD_FAILURE() << "the heading's texts are ISO 8859-1";
        return 0;
    }
    int Oberkante() const
    {
        // Starts far below any drawn line, since y grows downwards and the smallest value wins;
        // without strokes this start value is returned.
        int y = 1 << 30;
        for (const Strecke& s : linien)
            y = std::min({y, s.y1, s.y2});
        return y;
    }
    const Beschriftung* Suchen(const std::string& text) const
    {
        // The first match in drawing order wins. The pointer refers into texte, so it is valid
        // only until another text is recorded.
        for (const Beschriftung& t : texte)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    std::vector<Strecke> linien;
    std::vector<Beschriftung> texte;
};

// Columns lie side by side without gaps, each starting where the previous one ends: column 1
// covers 40 to 110, column 2 110 to 180, and column 17 ends at 1150. Column 11 has width 0, and
// the parameter replaces the width of column 12.
Listenlage lage(int spalte12Breite = 400)
{
    static const int breiten[18] = {40, 70, 70, 60, 60, 100, 100, 35, 40, 50, 70, 0, 400, 10, 10, 10, 10, 15};
    Listenlage l;
    l.oben = 143;
    l.links = 0;
    int x = 0;
    for (int k = 0; k < 18; ++k) {
        const int b = k == 12 ? spalte12Breite : breiten[k];
        l.spaltenLinks[static_cast<size_t>(k)] = x;
        l.spaltenRechts[static_cast<size_t>(k)] = x + b;
        x += b;
    }
    return l;
}

TEST(Formkopf, FullHeadingIsSixtyFivePixelsHighAndTouchesTheList)
{
    Aufzeichnung a;
    FormkopfZeichnen(a, lage(), true);
    EXPECT_EQ(a.Oberkante(), 143 - 65);
    // Strokes run upwards, so y1 is the lower end; one starting at 143 meets the list's top edge.
    EXPECT_TRUE(std::any_of(a.linien.begin(), a.linien.end(), [](const Strecke& s) { return s.y1 == 143; }));
    const auto* zug = a.Suchen("Zug");
    ASSERT_TRUE(zug);
    EXPECT_EQ(zug->zelle, (Rechteck{42, 126, 182, 138})); // X(1)=0+40+2 .. Xr(2)=180+2, band 1
    const auto* acht = a.Suchen("8");
    ASSERT_TRUE(acht);
    // The label "8" begins at column 9, not 8: the sum is that column's left edge, 575, plus 2.
    EXPECT_EQ(acht->zelle.links, 40 + 70 + 70 + 60 + 60 + 100 + 100 + 35 + 40 + 2);
    for (const char* t : {"(durch)", "verkehrt", "an", "ab", "von", "nach", "Es", "Verkehrszeit", "Richtung", "Gleis",
                          "Bemerkungen", "1", "7", "9", "10"})
        EXPECT_TRUE(a.Suchen(t)) << t;
    EXPECT_TRUE(a.Suchen(L1("fällt aus")));
}

TEST(Formkopf, ReducedHeadingIsOneBandOfColumnNames)
{
    Aufzeichnung a;
    FormkopfZeichnen(a, lage(), false);
    EXPECT_EQ(a.Oberkante(), 143 - 12);
    EXPECT_EQ(a.texte.size(), 6u);
    EXPECT_FALSE(a.Suchen("Bemerkungen"));
}

// The x of the separators drawn from `unten` up to `oben`, in drawing order.
std::vector<int> Trenner(const Aufzeichnung& a, int unten, int oben)
{
    std::vector<int> x;
    // Matches both ends exactly and in this direction, so a separator drawn downwards or across
    // two bands is not counted.
    for (const Strecke& s : a.linien)
        if (s.x1 == s.x2 && s.y1 == unten && s.y2 == oben)
            x.push_back(s.x1);
    return x;
}

TEST(Formkopf, SeparatorsOfEveryBandSitAtTheColumnEdges)
{
    const Listenlage l = lage();
    // Turns column numbers into expected x values and appends the right edge of the last column:
    // X({1, 3}) gives 42, 182 and 1152.
    auto X = [&l](std::initializer_list<int> spalten) {
        std::vector<int> x;
        for (const int k : spalten)
            x.push_back(l.links + l.spaltenLinks[static_cast<size_t>(k)] + 2);
        x.push_back(l.links + l.spaltenRechts[17] + 2);
        return x;
    };
    // Columns 8, 10, 11 and 12 get no separator of their own, which leaves one cell from column 9
    // up to column 13.
    const std::vector<int> einzeln = X({1, 2, 3, 4, 5, 6, 7, 9, 13, 14, 15, 16, 17});
    const int T = l.oben;
    struct Band {
        int unten;
        int oben;
        std::vector<int> trenner;
    };
    // Bands are listed from the list upwards, each starting where the one below ends: 5 + 5 * 12 =
    // 65 pixels. A missing number means a joined cell; the second band omits 2 because "Zug" spans
    // columns 1 and 2.
    const Band baender[] = {
        {T, T - 5, einzeln},
        {T - 5, T - 17, X({1, 3, 4, 5, 6, 7, 9, 13, 14, 15, 16, 17})},
        {T - 17, T - 29, einzeln},
        {T - 29, T - 41, einzeln},
        {T - 41, T - 53, X({1, 3, 5, 7, 9, 13, 14, 15, 16, 17})},
        {T - 53, T - 65, X({1, 2, 3, 4, 5, 6, 7, 9, 13, 17})},
    };
    Aufzeichnung voll;
    FormkopfZeichnen(voll, l, true);
    for (const Band& b : baender)
        EXPECT_EQ(Trenner(voll, b.unten, b.oben), b.trenner) << "Band ab " << b.unten;
    // The horizontal lines close the number band at T - 53 and T - 65, from X(1) to Xr(17).
    for (const int y : {T - 53, T - 65})
        EXPECT_TRUE(std::any_of(voll.linien.begin(), voll.linien.end(), [&](const Strecke& s) {
            return s == Strecke{42, y, 1152, y};
        })) << y;
    // 23 texts in all. The top band's eleven separators enclose ten cells, matching the last
    // summand.
    EXPECT_EQ(voll.texte.size(), 1u + 1u + 6u + 5u + 10u);

    Aufzeichnung reduziert;
    FormkopfZeichnen(reduziert, l, false);
    EXPECT_EQ(Trenner(reduziert, T, T - 12), einzeln);
    EXPECT_EQ(reduziert.linien.size(), einzeln.size() + 1);
    // The closing horizontal line has to come last, after the 14 separators.
    EXPECT_EQ(reduziert.linien.back(), (Strecke{42, T - 12, 1152, T - 12}));
    const auto* verkehrt = reduziert.Suchen("verkehrt");
    ASSERT_TRUE(verkehrt);
    EXPECT_EQ(verkehrt->zelle, (Rechteck{42, T - 12, 112, T}));
}

TEST(Formkopf, ListInTheWindowShiftsEverything)
{
    Listenlage l = lage();
    l.links = 10;
    l.oben = 90;
    Aufzeichnung a;
    FormkopfZeichnen(a, l, true);
    EXPECT_EQ(a.Oberkante(), 90 - 65);
    // Against the layout at 0 and 143, x grows by 10 and y shrinks by 53: 42 becomes 52 and 126
    // becomes 73.
    EXPECT_EQ(a.Suchen("Zug")->zelle, (Rechteck{52, 73, 192, 85}));
}

TEST(Formkopf, WiderRemarksColumnMovesLaterSeparators)
{
    Aufzeichnung schmal, breit;
    FormkopfZeichnen(schmal, lage(400), true);
    FormkopfZeichnen(breit, lage(500), true);
    EXPECT_EQ(breit.Suchen("Bemerkungen")->zelle.rechts - schmal.Suchen("Bemerkungen")->zelle.rechts, 100);
    // The label "9" lies right of the widened column and moves by the full 100, while "Zug" on its
    // left stays put.
    EXPECT_EQ(breit.Suchen("9")->zelle.links - schmal.Suchen("9")->zelle.links, 100);
    EXPECT_EQ(breit.Suchen("Zug")->zelle, schmal.Suchen("Zug")->zelle);
}

} // namespace
