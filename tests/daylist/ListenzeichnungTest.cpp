/*
 * Checks how the day list is coloured and ruled, without drawing anything. The first tests hand a
 * row, a column and settings to ZellfarbenBestimmen and compare the text and background it picks.
 * The others ask ZeilenLinien for the lines of one row on a fixed grid of cells and then look for
 * single strokes or count them by colour. Because black, blue and grey lines come back in one
 * list, the colour tells strokes, rules and boxes apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "daylist/Listenzeichnung.h"

namespace {

// Each field has a colour of its own, so a failed comparison shows which setting was used. The
// text colour of the second via stays at its default.
const Farbe kopfHg{1, 1, 1}, kopfSchrift{2, 2, 2}, via1Hg{3, 3, 3}, via1Schrift{4, 4, 4}, via2Hg{5, 5, 5};

Einstellungen farben()
{
    Einstellungen e;
    e.HintergrundfarbeKopf = kopfHg;
    e.SchriftfarbeKopf = kopfSchrift;
    e.HintergrundfarbeVia[0] = via1Hg;
    e.SchriftfarbeVia[0] = via1Schrift;
    e.HintergrundfarbeVia[1] = via2Hg;
    e.KeyVia[0] = "Ostkurve";
    e.KeyVia[1] = "Hafenbahn";
    return e;
}

// Builds a train row with flags and matching cell texts set together, and the number both in its
// cell and in zugnummer, so the two can't disagree. An empty number gives a cancelled train.
Listenzeile zug(const std::string& nummer, const std::string& via = "", bool kopf = false, bool auSend = false,
                bool gefahren = false)
{
    Listenzeile z{};
    z[SpalteVerkehrt] = nummer;
    z[SpalteVia] = via;
    z[SpalteKopf] = kopf ? "kopf" : "";
    z[SpalteAuSend] = auSend ? "auSend!" : "";
    z[SpalteZustand] = gefahren ? "gefahren" : "";
    z[SpalteDatum] = "15.12.2026 ";
    z.kopf = kopf;
    z.auSend = auSend;
    z.gefahren = gefahren;
    z.zugnummer = nummer;
    z.tag = COleDateTime::Datum(2026, 12, 15);
    return z;
}

TEST(Zellfarben, NumberIsNeverDrawnInItsOwnBackground)
{
    // A folder set up before black became the Kopfmacher text: white on white, as stored.
    Einstellungen e;
    e.SchriftfarbeKopf = Weiss;
    e.HintergrundfarbeKopf = Weiss;
    EXPECT_EQ(ZellfarbenBestimmen(zug("4711", "", true), SpalteVerkehrt, e), (Zellfarben{Schwarz, Weiss}));
    // A via rule whose text and background are the same dark blue gets white text.
    const Farbe navy{0, 0, 128};
    // The rule is found by comparing this name with the row's via cell, here at index 2. Its two
    // colours are equal, so the number would vanish without the switch to white.
    e.KeyVia[2] = "Ostkurve";
    e.SchriftfarbeVia[2] = e.HintergrundfarbeVia[2] = navy;
    e.Kopfmacherblau = true;
    EXPECT_EQ(ZellfarbenBestimmen(zug("4711", "Ostkurve"), SpalteVerkehrt, e), (Zellfarben{Weiss, navy}));
    // A new folder's colours show the number black on white.
    EXPECT_EQ(ZellfarbenBestimmen(zug("4711", "", true), SpalteVerkehrt, Einstellungen()),
              (Zellfarben{Schwarz, Weiss}));
}

TEST(Zellfarben, NumberCellFollowsKopfmacherViaAndAuSendRules)
{
    struct Fall {
        const char* name;
        Listenzeile zeile;
        void (*einstellen)(Einstellungen&);
        Zellfarben erwartet;
    };
    const auto nichts = [](Einstellungen&) {};
    // A matching via replaces the Kopfmacher background but not its text colour; Kopfmacherblau
    // takes the via text too, and KopfueberschreibtVia keeps both Kopfmacher colours. A run train
    // loses these colours but keeps the auSend red. That red gives way to the Kopfmacher text
    // unless AuSendueberschreibtKopfmacher is on, and then the background still stays. Via names
    // are compared with case.
    const Fall faelle[] = {
        {"plain", zug("4711"), nichts, {Schwarz, Weiss}},
        {"kopf", zug("4711", "", true), nichts, {kopfSchrift, kopfHg}},
        {"kopf via1", zug("4711", "Ostkurve", true), nichts, {kopfSchrift, via1Hg}},
        {"kopf via1 blau",
         zug("4711", "Ostkurve", true),
         [](Einstellungen& e) { e.Kopfmacherblau = true; },
         {via1Schrift, via1Hg}},
        {"kopf via1 kopf wins",
         zug("4711", "Ostkurve", true),
         [](Einstellungen& e) { e.KopfueberschreibtVia = true; },
         {kopfSchrift, kopfHg}},
        {"via case differs", zug("4711", "ostkurve"), nichts, {Schwarz, Weiss}},
        {"via2", zug("4711", "Hafenbahn"), nichts, {Schwarz, via2Hg}},
        {"kopf run", zug("4711", "Ostkurve", true, false, true), nichts, {Schwarz, Weiss}},
        {"auSend red",
         zug("4711", "", false, true),
         [](Einstellungen& e) { e.auSendZugnummerrot = true; },
         {Rot, Weiss}},
        {"auSend kopf not red",
         zug("4711", "", true, true),
         [](Einstellungen& e) { e.auSendZugnummerrot = true; },
         {kopfSchrift, kopfHg}},
        {"auSend kopf red",
         zug("4711", "", true, true),
         [](Einstellungen& e) { e.auSendZugnummerrot = e.AuSendueberschreibtKopfmacher = true; },
         {Rot, kopfHg}},
        {"auSend run still red",
         zug("4711", "", false, true, true),
         [](Einstellungen& e) { e.auSendZugnummerrot = true; },
         {Rot, Weiss}},
        {"auSend via, auSend wins",
         zug("4711", "Ostkurve", false, true),
         [](Einstellungen& e) { e.AuSendueberschreibtVia = true; },
         {Schwarz, Weiss}},
        {"cancelled (no number)", zug("", "Ostkurve", true), nichts, {Schwarz, Weiss}},
    };
    for (const Fall& f : faelle) {
        Einstellungen e = farben();
        f.einstellen(e);
        EXPECT_EQ(ZellfarbenBestimmen(f.zeile, SpalteVerkehrt, e), f.erwartet) << f.name;
    }
}

TEST(Zellfarben, AuSendMarksAreRedAndOtherCellsPlain)
{
    // auSendZugnummerrot is off in these settings, so the red belongs to the mark columns
    // themselves. The via cell stays black on white although the row is a Kopfmacher row with a
    // matching via rule: those colours go to the number cell.
    Listenzeile z = zug("4711", "Ostkurve", true, true);
    z[SpalteFaelltAus] = "auSend!";
    z.auSendInSpalte2 = true;
    const Einstellungen e = farben();
    EXPECT_EQ(ZellfarbenBestimmen(z, SpalteAuSend, e), (Zellfarben{Rot, Weiss}));
    EXPECT_EQ(ZellfarbenBestimmen(z, SpalteFaelltAus, e), (Zellfarben{Rot, Weiss}));
    EXPECT_EQ(ZellfarbenBestimmen(z, SpalteVia, e), (Zellfarben{Schwarz, Weiss}));
    EXPECT_EQ(ZellfarbenBestimmen(zug("1"), SpalteAuSend, e), (Zellfarben{Rot, Weiss})); // red even when empty
}

// Columns 0..17 of 20 pixels each, rows of 16 pixels.
class Raster : public Zellgeometrie {
public:
    // Column 2 of row 1 gives {40, 16, 60, 32}. Right and bottom equal the left and top of the
    // next cell, so neighbours share their edge coordinates.
    Rechteck Zelle(int zeile, int spalte) const override
    {
        return {spalte * 20, zeile * 16, spalte * 20 + 20, zeile * 16 + 16};
    }
};

bool hat(const std::vector<Listenlinie>& linien, Strecke s, Farbe f)
{
    return std::any_of(linien.begin(), linien.end(),
                       [&](const Listenlinie& l) { return l.strecke == s && l.farbe == f; });
}

size_t anzahl(const std::vector<Listenlinie>& linien, Farbe f)
{
    return static_cast<size_t>(
        std::count_if(linien.begin(), linien.end(), [&](const Listenlinie& l) { return l.farbe == f; }));
}

TEST(Listenlinien, RunStrokesGoThroughVehicleAndNumberOnly)
{
    const Raster raster;
    const Einstellungen e;
    Listenzeile mitFahrzeug = zug("4711", "", false, false, true);
    mitFahrzeug[SpalteFahrzeug] = "D Gs";
    // Run, but with neither number nor vehicle: the 4712 in SpalteFaelltAus must not get a stroke.
    Listenzeile ausgelegt = zug("", "", false, false, true);
    ausgelegt[SpalteFaelltAus] = "4712";
    const std::vector<Listenzeile> zeilen = {mitFahrzeug, zug("4713", "", false, false, true), ausgelegt, zug("4714")};
    // Row 0, column 1 (20..40 x 0..16): left 25, right 40-(40-25)/4=37, top 4, bottom 16-(16-4)/4=13.
    const auto z0 = ZeilenLinien(zeilen, 0, raster, 400, e);
    EXPECT_TRUE(hat(z0, {25, 13, 37, 4}, Schwarz));
    // Column 0 by the same sum: left 5, right 20 - (20 - 5) / 4 = 17, as integer division turns
    // 3.75 into 3.
    EXPECT_TRUE(hat(z0, {5, 13, 17, 4}, Schwarz));
    EXPECT_EQ(anzahl(z0, Schwarz), 2u);
    EXPECT_EQ(anzahl(ZeilenLinien(zeilen, 1, raster, 400, e), Schwarz), 1u);
    EXPECT_EQ(anzahl(ZeilenLinien(zeilen, 2, raster, 400, e), Schwarz), 0u);
    // The last row also brings empty boxes down to 400, but they are grey and leave the black
    // count at zero.
    EXPECT_EQ(anzahl(ZeilenLinien(zeilen, 3, raster, 400, e), Schwarz), 0u);
}

TEST(Listenlinien, KopfmacherUnderlineOnlyWhenSwitchedOnAndAlsoWhenRun)
{
    const Raster raster;
    Einstellungen e;
    const std::vector<Listenzeile> zeilen = {zug("4711", "", true, false, true)};
    // The list ends at 16, where the row does, so no filler rows come in.
    EXPECT_EQ(anzahl(ZeilenLinien(zeilen, 0, raster, 16, e), Schwarz), 1u); // the stroke only
    e.Kopfmacherunterstreichen = true;
    // Under columns 0..12 at three quarters of the row: y = 16 - 16/4 = 12.
    EXPECT_TRUE(hat(ZeilenLinien(zeilen, 0, raster, 16, e), {0, 12, 260, 12}, Schwarz));
}

TEST(Listenlinien, HeadingRowsGetBlueRulesAndEveryRowItsGreyBoxes)
{
    const Raster raster;
    Listenzeile kopf{};
    kopf.art = Zeilenart::Tageskopf;
    kopf[SpalteBemerkungen] = "Dienstag 15.12.2026";
    Listenzeile betra{};
    betra.art = Zeilenart::Betra;
    betra[SpalteBemerkungen] = "Betra: 17 in Kraft";
    const std::vector<Listenzeile> zeilen = {kopf, zug("4711"), betra};
    const auto linien = ZeilenLinien(zeilen, 0, raster, 1000, Einstellungen());
    // The title stands in columns 1..6; the rule runs right of it, from column 7 to the end of 17, at half height.
    EXPECT_TRUE(hat(linien, {140, 8, 360, 8}, Regelfarbe));
    EXPECT_EQ(anzahl(linien, Regelfarbe), 1u);
    // One box round the title's columns, then the boxes of a train row from column 7 on.
    EXPECT_EQ(anzahl(linien, Gitterfarbe), 8u * 4u);
    // Top edge of the title's box, from the right of column 6 back to the left of column 1. The
    // next check shows that columns 1 and 2 have no edge between them.
    EXPECT_TRUE(hat(linien, {140, 0, 20, 0}, Gitterfarbe));
    EXPECT_FALSE(hat(linien, {40, 16, 40, 0}, Gitterfarbe));
    // A train row: 13 boxes. Track and via share one: its top edge runs from column 7's left to column 8's right.
    const auto zug = ZeilenLinien(zeilen, 1, raster, 1000, Einstellungen());
    EXPECT_EQ(anzahl(zug, Regelfarbe), 0u);
    // Six single boxes for columns 1 to 6, one for 7..8, one for 9..12 and five for 13 to 17 make
    // 13. The heading row merges the first six into one, hence its 8.
    EXPECT_EQ(anzahl(zug, Gitterfarbe), 13u * 4u);
    EXPECT_TRUE(hat(zug, {180, 16, 140, 16}, Gitterfarbe));
    EXPECT_TRUE(hat(zug, {260, 32, 260, 16}, Gitterfarbe)); // the right edge of the 9..12 box
    // A Betra row: the same box round its text, no rule.
    const auto betraLinien = ZeilenLinien(zeilen, 2, raster, 32 + 16, Einstellungen());
    // The list bottom of 48 is where row 2 ends, so this last row adds no filler boxes.
    EXPECT_EQ(anzahl(betraLinien, Regelfarbe), 0u);
    EXPECT_TRUE(hat(betraLinien, {140, 32, 20, 32}, Gitterfarbe));
}

TEST(Listenlinien, HeadingAndBetraRowsShowTheirTextFromTheFirstColumnOfTheForm)
{
    Listenzeile kopf{};
    kopf.art = Zeilenart::Tageskopf;
    kopf[SpalteBemerkungen] = "Dienstag 15.12.2026";
    Listenzeile betra{};
    betra.art = Zeilenart::Betra;
    betra[SpalteBemerkungen] = "3 Betren in Kraft";
    betra[SpalteZustand] = "betra";
    Listenzeile zugZeile = zug("4711");
    zugZeile[SpalteBemerkungen] = "Lok";
    for (const Listenzeile* z : {&kopf, &betra}) {
        EXPECT_TRUE(TextInSpanne(*z));
        // The text moves to the first column of the span and its own column is blanked, or it
        // would show twice. Other cells, such as SpalteZustand, keep theirs.
        EXPECT_EQ(Zelltext(*z, SpanneErste), (*z)[SpalteBemerkungen]);
        EXPECT_EQ(Zelltext(*z, SpalteBemerkungen), "");
        EXPECT_EQ(Zelltext(*z, SpalteZustand), (*z)[SpalteZustand]);
    }
    EXPECT_FALSE(TextInSpanne(zugZeile));
    EXPECT_EQ(Zelltext(zugZeile, SpalteVerkehrt), "4711");
    EXPECT_EQ(Zelltext(zugZeile, SpalteBemerkungen), "Lok");
}

TEST(Listenlinien, LastRowFillsTheListWithWholeEmptyBoxes)
{
    const Raster raster;
    const std::vector<Listenzeile> zeilen = {zug("4711")};
    const auto linien = ZeilenLinien(zeilen, 0, raster, 100, Einstellungen());
    // List bottom 100, rows of 16: filler rows start at 16, 32, 48, 64 and 80 (each below 100 - 16): 6 rows of boxes.
    EXPECT_EQ(anzahl(linien, Gitterfarbe), 6u * 13u * 4u);
    // The filler row starting at 80 ends at 96. A further one would end at 112, past the list
    // bottom, so the last 4 pixels stay empty.
    EXPECT_TRUE(hat(linien, {20, 96, 40, 96}, Gitterfarbe));
    EXPECT_FALSE(hat(linien, {20, 112, 40, 112}, Gitterfarbe));
}

} // namespace
