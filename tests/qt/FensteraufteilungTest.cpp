#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/Fensteraufteilung.h"

namespace {

const Platz* platz(const char* name)
{
    for (const Platz& p : Fensterplaetze())
        if (std::strcmp(p.name, name) == 0)
            return &p;
    return nullptr;
}

bool ueberlappen(const Rechteck& a, const Rechteck& b)
{
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

} // namespace

TEST(Spaltenbreite, SkaliertSpalten0Bis12MitDerFensterbreite)
{
    struct Fall {
        int breite;
        int spalte;
        int erwartet;
    };
    const Fall faelle[] = {
        {1180, 0, 40},   {1180, 7, 35},  {1180, 12, 400}, {1180, 17, 15}, // base widths at the design width
        {590, 7, 17},    {590, 12, 200}, {590, 1, 35},                    // half, cut toward zero
        {590, 13, 10},   {590, 17, 15},  {590, 18, 0},                    // 13 to 18 keep their widths
        {1770, 12, 600}, {1000, 7, 29},  {1180, 11, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Spaltenbreite(f.spalte, f.breite), f.erwartet) << "Breite " << f.breite << ", Spalte " << f.spalte;
}

TEST(Listenrechteck, FolgtDerHoeheUndDemFormkopf)
{
    EXPECT_EQ(Listenrechteck(1180, 600, true), (Rechteck{0, 143, 1180, 493}));
    EXPECT_EQ(Listenrechteck(1180, 600, false), (Rechteck{0, 90, 1180, 493}));
    EXPECT_EQ(Listenrechteck(900, 720, true), (Rechteck{0, 143, 900, 613}));
}

TEST(Fensterbreite, SchmalesFensterWirdAufTausendVerbreitert)
{
    EXPECT_EQ(BreiteNachGroessenaenderung(800), 1000);
    EXPECT_EQ(BreiteNachGroessenaenderung(999), 1000);
    EXPECT_EQ(BreiteNachGroessenaenderung(1000), 1000);
    EXPECT_EQ(BreiteNachGroessenaenderung(1300), 1300);
    EXPECT_EQ(ListenobenMitKopf - Kopfverschiebung, ListenobenOhneKopf);
    EXPECT_EQ(Kopfverschiebung, 53);
}

TEST(Fensterplaetze, FormularHaeltAbstandZumUnterenRand)
{
    ASSERT_NE(platz("1021"), nullptr);
    const Rechteck speichern = PlatzRechteck(*platz("1021"), 600);
    EXPECT_EQ(speichern.oben, 555);
    EXPECT_EQ(speichern.unten, 578);
    // The top area stays where it is.
    EXPECT_EQ(PlatzRechteck(*platz("1035"), 600), PlatzRechteck(*platz("1035"), 900));

    struct Fall {
        const char* name;
        int oben;
        int unten;
    };
    const Fall faelle[] = {{"1020", 39, 24}, {"1071", 45, 22}, {"1017", 45, 24},  {"1000", 86, 66},  {"1010", 86, 65},
                           {"1006", 68, 48}, {"1009", 49, 29}, {"1080", 102, 88}, {"1093", 102, 88}, {"1047", 63, 49},
                           {"1046", 63, 40}, {"1096", 86, 66}, {"1098", 58, 45},  {"1038", 23, 10},  {"1099", 23, 10}};
    for (const Fall& f : faelle) {
        ASSERT_NE(platz(f.name), nullptr) << f.name;
        const Rechteck r = PlatzRechteck(*platz(f.name), 720);
        EXPECT_EQ(r.oben, 720 - f.oben) << f.name;
        EXPECT_EQ(r.unten, 720 - f.unten) << f.name;
    }
}

TEST(Fensterplaetze, NichtsUeberlapptOderRagtUeberDenRand)
{
    // Pairs that lie over each other on purpose: the warning line replaces the title; the weekday rows, and the
    // bottom line with the buttons above it, share a pixel row or two as the bottom-edge distances give them.
    const std::set<std::pair<std::string, std::string>> gewollt{
        {"1061", "1062"}, {"1003", "1006"}, {"1004", "1007"}, {"1005", "1008"}, {"1006", "1009"},
        {"1021", "1038"}, {"1023", "1038"}, {"1038", "1040"}, {"1040", "1099"}, {"1071", "1099"}};
    auto erlaubt = [&gewollt](const std::string& a, const std::string& b) {
        return gewollt.count({a, b}) > 0 || gewollt.count({b, a}) > 0;
    };
    const int hoehe = Entwurfshoehe;
    const Rechteck liste = Listenrechteck(Entwurfsbreite, hoehe, true);
    for (const Platz& p : Fensterplaetze()) {
        const Rechteck r = PlatzRechteck(p, hoehe);
        EXPECT_GE(r.links, 0) << p.name;
        EXPECT_LE(r.rechts, Entwurfsbreite) << p.name;
        EXPECT_LT(r.links, r.rechts) << p.name;
        EXPECT_LT(r.oben, r.unten) << p.name;
        EXPECT_FALSE(ueberlappen(r, liste)) << p.name << " liegt auf der Liste";
        // The painted form heading takes the band of 65 pixels above the list.
        if (!p.vonUnten) {
            EXPECT_LE(r.unten, ListenobenMitKopf - 65) << p.name;
        }
        for (const Platz& q : Fensterplaetze()) {
            if (&p == &q || erlaubt(p.name, q.name))
                continue;
            EXPECT_FALSE(ueberlappen(r, PlatzRechteck(q, hoehe))) << p.name << " und " << q.name;
        }
    }
    for (const auto& [a, b] : gewollt) {
        ASSERT_TRUE(platz(a.c_str()) && platz(b.c_str())) << a << " " << b;
        const Rechteck ra = PlatzRechteck(*platz(a.c_str()), hoehe);
        const Rechteck rb = PlatzRechteck(*platz(b.c_str()), hoehe);
        // Apart from the warning line they share two pixel rows at most.
        if (a != "1061") {
            EXPECT_LE(std::min(ra.unten, rb.unten) - std::max(ra.oben, rb.oben), 2) << a << " " << b;
        }
    }
}

TEST(KopfschriftenBerechnen, HoehenAusDerSchriftgroesse)
{
    struct Fall {
        int schriftgroesse;
        int warnzeile;
        int stellwerk;
        int titel;
    };
    const Fall faelle[] = {{100, 16, 25, 30}, {30, 4, 7, 9}, {125, 20, 31, 37}, {80, 12, 20, 24}};
    for (const Fall& f : faelle) {
        const Kopfschrifthoehen h = KopfschriftenBerechnen(f.schriftgroesse);
        EXPECT_EQ(h.warnzeile, f.warnzeile) << f.schriftgroesse;
        EXPECT_EQ(h.stellwerk, f.stellwerk) << f.schriftgroesse;
        EXPECT_EQ(h.titel, f.titel) << f.schriftgroesse;
    }
}

TEST(Spaltenbreite, WaechstMitDerSchriftgroesseUeberHundert)
{
    struct Fall {
        int breite;
        int schriftgroesse;
        int spalte;
        int erwartet;
    };
    const Fall faelle[] = {
        {1180, 100, 12, 400}, {1180, 30, 12, 400}, {590, 80, 7, 17},     // up to 100 % as before
        {1180, 150, 0, 60},   {1180, 150, 3, 90},  {1180, 150, 12, 600}, // with the font
        {1180, 150, 17, 22},  {1180, 200, 13, 20}, {1180, 200, 18, 0},   // 13 to 17 with the font alone
        {1000, 200, 7, 59},   {1400, 150, 1, 124},                       // and the window width
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Spaltenbreite(f.spalte, f.breite, f.schriftgroesse), f.erwartet)
            << f.breite << " " << f.schriftgroesse << " " << f.spalte;
    for (int spalte = 0; spalte < 19; ++spalte)
        EXPECT_EQ(Spaltenbreite(spalte, 1000, 100), Spaltenbreite(spalte, 1000)) << spalte;
}

namespace {

// A text of `zeichen` characters, each as wide as the cell height, wrapped at the room's width.
Textmessung Umbruch(int zeichen)
{
    return [zeichen](int zellenhoehe, int breite) {
        const int jeZeile = std::max(1, breite / zellenhoehe);
        const int zeilen = (zeichen + jeZeile - 1) / jeZeile;
        return Textmass{std::min(zeichen, jeZeile) * zellenhoehe, zeilen * zellenhoehe};
    };
}

// One line of `zeichen` characters that never wraps.
Textmessung Zeile(int zeichen)
{
    return [zeichen](int zellenhoehe, int) { return Textmass{zeichen * zellenhoehe, zellenhoehe}; };
}

} // namespace

TEST(ZellenhoeheEinpassen, EinZuGrosserTextWirdKleinerNieAbgeschnitten)
{
    // A text that fits keeps the height asked for.
    EXPECT_EQ(ZellenhoeheEinpassen(30, 472, 38, Zeile(10)), 30);
    // Too wide: the largest height at which it fits; too high: the same for the height.
    EXPECT_EQ(ZellenhoeheEinpassen(45, 472, 38, Zeile(31)), 15);
    EXPECT_EQ(ZellenhoeheEinpassen(37, 38, 28, Zeile(2)), 19);
    EXPECT_EQ(ZellenhoeheEinpassen(37, 100, 28, Zeile(1)), 28);
    // Wrapped: three lines of 16 need 48 pixels; at 14 the 30 characters take three lines of 14 in 42.
    EXPECT_EQ(ZellenhoeheEinpassen(16, 160, 42, Umbruch(30)), 14);
    // No room at all: the smallest height, whatever the text.
    EXPECT_EQ(ZellenhoeheEinpassen(16, 2, 2, Zeile(5)), KleinsteZellenhoehe);
}

TEST(StatuszeileEinpassen, EineZeileBleibtEinLangerTextNimmtDenRaumBisZumRand)
{
    const int hoehe = 720;
    const Rechteck platz{6, hoehe - 23, 806, hoehe - 10};
    // One line keeps its place and font.
    Statuszeilenlage lage = StatuszeileEinpassen(hoehe, 13, Umbruch(40));
    EXPECT_EQ(lage.platz, platz);
    EXPECT_EQ(lage.zellenhoehe, 13);
    // Two lines of 11 fit the room from the buttons' lower edge down to the bottom edge (22 pixels).
    lage = StatuszeileEinpassen(hoehe, 11, Umbruch(100));
    EXPECT_EQ(lage.platz, (Rechteck{6, hoehe - 22, 806, hoehe}));
    EXPECT_EQ(lage.zellenhoehe, 11);
    // Two lines of 13 do not: the font is made smaller until both fit.
    lage = StatuszeileEinpassen(hoehe, 13, Umbruch(100));
    EXPECT_EQ(lage.platz, (Rechteck{6, hoehe - 22, 806, hoehe}));
    EXPECT_EQ(lage.zellenhoehe, 11);
    lage = StatuszeileEinpassen(hoehe, 13, Umbruch(200));
    const Textmass mass = Umbruch(200)(lage.zellenhoehe, 800);
    EXPECT_LE(mass.hoehe, 22);
    EXPECT_GT(Umbruch(200)(lage.zellenhoehe + 1, 800).hoehe, 22);
}
