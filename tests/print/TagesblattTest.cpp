/*
 * Checks the printed day sheet: which list rows get onto it, where each text stands, and in which
 * font and colour. The helpers at the top build list rows, and Drucken sends them through
 * BlattDrucken to a printer that records every text, box and stroke with page and rectangle. The
 * tests then compare this recording with coordinates of the form, which on A4 are tenths of a
 * millimetre; a Tagesblatt made with the same format converts them for other paper. Most tests run
 * tables of cases, whose name or text is put into the failure message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Latin1.h"
#include "print/Druckaufzeichnung.h"
#include "print/Tagesblatt.h"
#include "print/Tagesblattdruck.h"

namespace {

// A function, not a constant: the date value's epoch is itself set up at start-up.
COleDateTime Tag()
{
    return COleDateTime::Parse("15.12.2026");
}
// Both strings end in the blank that the date column has in these rows. Heute has to name the same
// day as Tag(), or the rows would not belong to the printed sheet.
const char* const Heute = "15.12.2026 ";
const char* const Gestern = "14.12.2026 ";
// Width and height in millimetres, then whether the printer has colour; the colour cases pass
// their own flag there.
constexpr Druckformat A4{210.0, 297.0, true};
constexpr Druckformat A4quer{297.0, 210.0, true};
constexpr Farbe Rot{255, 0, 0};
using Zeilen = std::vector<Listenzeile>;
using Namen = std::vector<std::string>;

// The number goes into the visible column and into zugnummer, and the date both as text and as a
// day at midnight. All flags start false, so a caller sets only what its case is about.
Listenzeile Zug(const std::string& nummer, const char* datum = Heute, const std::string& bemerkung = "")
{
    Listenzeile z{};
    z[SpalteVerkehrt] = nummer;
    z[SpalteBemerkungen] = bemerkung;
    z[SpalteDatum] = datum;
    z.zugnummer = nummer;
    z.tag = COleDateTime::Parse(datum).Mitternacht();
    return z;
}

// A train that arrived before midnight and leaves after it. The row keeps yesterday's date, yet
// uebertragen and the bracketed arrival set it apart from a plain row of yesterday, which would
// end the sheet after the heading.
Listenzeile Ueberhang(const std::string& nummer)
{
    Listenzeile z = Zug(nummer, Gestern);
    z[SpalteAn] = "(23:50)";
    z.uebertragen = true;
    z[SpalteAb] = "00:10";
    return z;
}

// The number column stays empty and the number stands in the remark, so Gedruckt lists no entry
// for such a row. It still takes up a table row: after two of them train 1 stands in row 3.
Listenzeile Betra(const std::string& nummer, const char* datum)
{
    Listenzeile z = Zug("", datum, "Betra: " + nummer + " in Kraft");
    z[SpalteZustand] = "betra";
    z.art = Zeilenart::Betra;
    z.zugnummer = nummer;
    return z;
}

// Has a title but no date. On the sheet it takes up no row of its own, so the train after it still
// stands in row 1.
Listenzeile Tageskopf(const char* titel = "Dienstag 15.12.2026")
{
    Listenzeile z{};
    z.art = Zeilenart::Tageskopf;
    z[SpalteBemerkungen] = titel;
    return z;
}

std::vector<Listenzeile> Zuege(int anzahl, int erste = 1)
{
    std::vector<Listenzeile> z;
    for (int i = erste; i < erste + anzahl; ++i)
        z.push_back(Zug(std::to_string(i)));
    return z;
}

// Lets a case join row lists in one expression. A bare braced list cannot be an operand of +,
// which is why the cases write Zeilen{...} and Namen{...}.
std::vector<Listenzeile> operator+(std::vector<Listenzeile> a, const std::vector<Listenzeile>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The train numbers printed, as "page/table row:number".
std::vector<std::string> Gedruckt(const Druckaufzeichnung& a, const Tagesblatt& blatt)
{
    std::vector<std::string> g;
    // A train number is recognised by its cell, 100 to 250 across, and by lying at or below 720,
    // where the table starts; this leaves out the texts of the form's head. The row follows from
    // the top edge: on A4 with rows 70 high, 860 gives (860 - 720) / 70 + 1 = 3.
    for (const auto* t : a.Texte())
        if (t->rechteck.links == blatt.X(100) && t->rechteck.rechts == blatt.X(250) && t->rechteck.oben >= blatt.Y(720))
            g.push_back(std::to_string(t->seite) + "/" +
                        std::to_string((t->rechteck.oben - blatt.Y(720)) / blatt.Zeilenhoehe() + 1) + ":" + t->text);
    return g;
}

// Row and number rise together, so this describes only a run without gaps: Erwartet(2, 1, 31, 1)
// is "2/1:31". Cases with empty rows spell out their entries.
std::vector<std::string> Erwartet(int seite, int ersteZeile, int ersteNummer, int anzahl)
{
    std::vector<std::string> g;
    for (int i = 0; i < anzahl; ++i)
        g.push_back(std::to_string(seite) + "/" + std::to_string(ersteZeile + i) + ":" +
                    std::to_string(ersteNummer + i));
    return g;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Holds the printer itself, so that its recording can still be read after the printing is over.
struct Druck {
    Testdrucker drucker;
    Druckergebnis ergebnis;
    bool auSend = false;
};

Druck Drucken(const std::vector<Listenzeile>& zeilen, const Einstellungen& e = {}, Druckformat format = A4,
              bool leer = false)
{
    // The starting result is replaced on the next line; auSend is filled in by BlattDrucken
    // through its reference parameter.
    Druck d{Testdrucker(format), Druckergebnis::abgebrochen, false};
    d.ergebnis = BlattDrucken(d.drucker, zeilen, e, Tag(), leer, d.auSend);
    return d;
}

TEST(Tagesblatt, RowsAndPages)
{
    // Trains 29 and 30 have a remark ending in a comma and fall on the last two rows of a page. If
    // the comma counted in row 29, row 30 would stay empty and train 30 would move to page 2.
    std::vector<Listenzeile> komma = Zuege(28);
    komma.push_back(Zug("29", Heute, "a,"));
    komma.push_back(Zug("30", Heute, "b,"));
    komma.push_back(Zug("31"));
    struct Fall {
        const char* name;
        std::vector<Listenzeile> zeilen;
        bool leer;
        Druckformat format;
        int seiten;
        std::vector<std::string> gedruckt;
    };
    // A4 has room for 30 rows and landscape for 18, so 31 and 19 trains are the smallest lists
    // that need a second page. A row of yesterday is passed over before the day's heading but ends
    // the sheet after it, unless it is carried over or a Betra; trains behind the end must not
    // appear, even when they are of the right day.
    const Fall faelle[] = {
        {"empty list", {}, false, A4, 1, {}},
        {"empty sheet", Zeilen{Tageskopf()} + Zuege(40), true, A4, 1, {}},
        {"31 rows", Zuege(31), false, A4, 2, Erwartet(1, 1, 1, 30) + Erwartet(2, 1, 31, 1)},
        {"30 rows fill one page", Zuege(30), false, A4, 1, Erwartet(1, 1, 1, 30)},
        {"landscape", Zuege(19), false, A4quer, 2, Erwartet(1, 1, 1, 18) + Erwartet(2, 1, 19, 1)},
        {"yesterday's open rows and the heading are passed over",
         {Zug("7", Gestern), Tageskopf(), Zug("1"), Zug("2")},
         false,
         A4,
         1,
         {"1/1:1", "1/2:2"}},
        {"a row of the day before without ( ends the sheet",
         {Tageskopf(), Zug("1"), Zug("7", Gestern), Zug("2")},
         false,
         A4,
         1,
         {"1/1:1"}},
        {"the next day of a preview ends the sheet",
         {Tageskopf(), Zug("1"), Tageskopf("Mittwoch 16.12.2026"), Zug("2", "16.12.2026 ")},
         false,
         A4,
         1,
         {"1/1:1"}},
        {"a date that does not parse ends the sheet",
         {Zug("1"), Zug("2", "gestern"), Zug("3")},
         false,
         A4,
         1,
         {"1/1:1"}},
        {"a carried-over row right after the heading is printed",
         {Tageskopf(), Ueberhang("8"), Zug("1")},
         false,
         A4,
         1,
         {"1/1:8", "1/2:1"}},
        {"a Betra carried over from the day before does not end the sheet",
         {Tageskopf(), Betra("B 1", Heute), Betra("B 2", Gestern), Zug("1")},
         false,
         A4,
         1,
         {"1/3:1"}},
        {"a carried-over row after a page break gets its page", Zuege(30) + Zeilen{Ueberhang("8")}, false, A4, 2,
         Erwartet(1, 1, 1, 30) + Namen{"2/1:8"}},
        {"a remark ending in , leaves the next row empty",
         {Zug("1", Heute, "Lok fehlt,"), Zug("2")},
         false,
         A4,
         1,
         {"1/1:1", "1/3:2"}},
        {"but not on the last two rows of a page", komma, false, A4, 2,
         Erwartet(1, 1, 1, 28) + Namen{"1/29:29", "1/30:30", "2/1:31"}},
    };
    for (const Fall& f : faelle) {
        const Druck d = Drucken(f.zeilen, {}, f.format, f.leer);
        EXPECT_EQ(d.ergebnis, Druckergebnis::gedruckt) << f.name;
        EXPECT_EQ(d.drucker.dokument, "Tagesweiser") << f.name;
        EXPECT_TRUE(d.drucker.beendet) << f.name;
        EXPECT_EQ(d.drucker.Seiten(), f.seiten) << f.name;
        // This sheet is never printed; it only converts coordinates for Gedruckt and must
        // therefore have the same format as the printed one.
        const Tagesblatt blatt({}, Tag(), f.format);
        EXPECT_EQ(Gedruckt(d.drucker.flaeche, blatt), f.gedruckt) << f.name;
        // Every page starts with the whole form.
        for (int seite = 1; seite <= d.drucker.Seiten(); ++seite) {
            // With 30 rows the sum is 34 + 390 = 424 boxes, with 18 rows 34 + 234 = 268. No case
            // here underlines a Kopfmacher, whose bar is recorded as a box as well and would raise
            // the count.
            int kaesten = 0;
            for (const auto& e : d.drucker.flaeche.eintraege)
                kaesten += e.seite == seite && e.art == Druckaufzeichnung::Art::kasten;
            EXPECT_EQ(kaesten, 5 + 27 + 2 + blatt.Zeilenzahl() * 13) << f.name << " Seite " << seite;
        }
    }
}

TEST(Tagesblatt, RemarkIsPrintedWithoutItsComma)
{
    // The second remark is nothing but a comma; without it no text is left, and none may be
    // recorded.
    const Druck d = Drucken({Zug("1", Heute, "Lok fehlt,"), Zug("2", Heute, ",")});
    const auto* t = d.drucker.flaeche.Text("Lok fehlt");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lage, Textlage::links);
    EXPECT_EQ(t->rechteck, (Rechteck{1003, 720, 1437, 790}));
    EXPECT_FALSE(d.drucker.flaeche.Text("Lok fehlt,"));
    EXPECT_FALSE(d.drucker.flaeche.Text(","));
}

// A long remark on A4 (room 1003..1437 less 4, 70 high; the test canvas' characters are half as wide as high): made
// smaller down to 25 (6 pt) on one line, then broken onto two lines, then cut with "...".
TEST(Tagesblatt, LongRemarkIsMadeSmallerThenBrokenThenCut)
{
    // Six words of nine letters and five blanks make 59 characters. Broken in the middle, each
    // line has 29, and the blank at index 29 is dropped.
    std::string woerter;
    for (int i = 0; i < 6; ++i)
        woerter += std::string(i ? " " : "") + "abcdefghi";
    std::string lang;
    for (int i = 0; lang.size() < 300; ++i)
        lang += (i ? " " : "") + std::string("Wort") + std::to_string(i);
    lang.resize(300);
    struct Fall {
        std::string bemerkung;
        bool kopfmacher;
        int hoehe;
        std::vector<std::string> zeilen;
        std::vector<int> oben;
    };
    // The room is 430 wide. 33 characters at height 26 take 33 * 13 = 429 and fit, at 27 they
    // would not. Two lines of 29 characters fit at 29 (420.5) but not at 30 (435), and are centred
    // in the row: 720 + (70 - 58) / 2 = 726, the second 29 lower.
    const Fall faelle[] = {
        {"Lok fehlt", false, 30, {"Lok fehlt"}, {720}},
        {std::string(33, 'x'), false, 26, {std::string(33, 'x')}, {720}},
        {woerter, false, 29, {woerter.substr(0, 29), woerter.substr(30)}, {726, 755}},
        {lang, false, 25, {}, {730, 755}},
        // Above a Kopfmacher underline (from 790 - 16) two lines have room too, 2 off the lines; one line keeps as
        // clear of the top as of the underline.
        {lang, true, 25, {}, {722, 747}},
        {"Nordbahn, Kopf machen in Eschenau", true, 25, {"Nordbahn, Kopf machen in", "Eschenau"}, {722, 747}},
        {"Nordbahn, Kopf machen", true, 30, {"Nordbahn, Kopf machen"}, {736}},
    };
    for (const Fall& f : faelle) {
        Listenzeile z = Zug("1", Heute, f.bemerkung);
        if (f.kopfmacher) {
            // The "kopf" mark stands in front of the remark and narrows its room. That is why 33
            // characters, which fit on one line in the case without the mark, are broken here.
            z.kopf = true;
            z[SpalteKopf] = "kopf";
        }
        Einstellungen e;
        e.Kopfmacherunterstreichen = true;
        Druckaufzeichnung flaeche;
        Tagesblatt blatt(e, COleDateTime::Parse(Heute), A4);
        // Prints the one row without the form, so the recording holds only the row's own texts. Of
        // these the remark is picked out by being aligned left.
        blatt.ZeileDrucken(flaeche, z, 1);
        std::vector<const Druckaufzeichnung::Eintrag*> zeilen;
        for (const Druckaufzeichnung::Eintrag* t : flaeche.Texte())
            if (t->lage == Textlage::links)
                zeilen.push_back(t);
        // Compared with the number of top edges, because the list of lines is left empty for a
        // remark that gets cut.
        ASSERT_EQ(zeilen.size(), f.oben.size()) << f.bemerkung;
        std::string gedruckt;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const Druckaufzeichnung::Eintrag& t = *zeilen[i];
            EXPECT_EQ(t.schrift.hoehe, f.hoehe) << f.bemerkung;
            EXPECT_EQ(t.rechteck.oben, f.oben[i]) << f.bemerkung;
            EXPECT_LE(flaeche.Textbreite(t.text, t.schrift), t.rechteck.rechts - t.rechteck.links - 4) << t.text;
            if (!f.zeilen.empty()) {
                EXPECT_EQ(t.text, f.zeilen[i]);
            }
            // The blank at which a line was broken is not printed, so it is put back here before
            // the comparison with the original remark.
            gedruckt += (i ? " " : "") + t.text;
        }
        if (f.zeilen.empty()) {
            // Cut: what is printed is the start of the remark, marked.
            ASSERT_GT(gedruckt.size(), 3u);
            EXPECT_EQ(gedruckt.substr(gedruckt.size() - 3), "...");
            EXPECT_EQ(lang.substr(0, gedruckt.size() - 3), gedruckt.substr(0, gedruckt.size() - 3));
            // Guards against cutting too early: at height 25 a character is 12.5 wide, so a line
            // of the full 430 holds 34, and at least 25 per line are asked for.
            EXPECT_GE(gedruckt.size(), zeilen.size() * 25) << gedruckt;
        }
    }
}

TEST(Tagesblatt, FormIsScaledOntoThePrintableArea)
{
    Einstellungen e;
    e.Stellwerk = "Adorf Af";
    // A printer with 5 mm margins: everything shrinks a little; the fonts follow the width.
    const Druck d = Drucken({}, e, Druckformat{200.0, 287.0, true});
    const Tagesblatt blatt(e, Tag(), Druckformat{200.0, 287.0, true});
    // 70 * 287 / 297 is 67.6, cut to 67.
    EXPECT_EQ(blatt.Zeilenhoehe(), 67);
    const Druckaufzeichnung& a = d.drucker.flaeche;
    struct Erwartung {
        std::string text;
        Rechteck zelle;
        int hoehe;
        int gewicht;
        Textlage lage;
    };
    const Erwartung erwartet[] = {
        {"Adorf Af", {95, 67, 571, 183}, 57, 900, Textlage::zentriert},
        {"15", {1504, 67, 1695, 183}, 57, 900, Textlage::zentriert},
        {"12", {1695, 67, 1885, 183}, 57, 900, Textlage::zentriert},
        {L1("Anordnungen über den Zugverkehr"), {571, 67, 1504, 183}, 47, 900, Textlage::zentriert},
        {"(Tag)", {1504, 160, 1695, 182}, 23, 400, Textlage::obenZentriert},
        {"Es wurden", {1371, 350, 1714, 379}, 23, 400, Textlage::obenZentriert},
        {"tigenden", {1714, 437, 1895, 466}, 23, 400, Textlage::obenZentriert},
        {L1("fällt aus"), {238, 521, 380, 550}, 23, 400, Textlage::obenZentriert},
        {"Namens-\nzeichen des\nBenachrich-\ntigten", {1714, 558, 1895, 703}, 23, 400, Textlage::obenZentriert},
    };
    for (const Erwartung& x : erwartet) {
        const auto* t = a.Text(x.text);
        ASSERT_TRUE(t) << x.text;
        EXPECT_EQ(t->rechteck, x.zelle) << x.text;
        EXPECT_EQ(t->schrift.hoehe, x.hoehe) << x.text;
        EXPECT_EQ(t->schrift.gewicht, x.gewicht) << x.text;
        EXPECT_EQ(t->schrift.familie, "Arial");
        EXPECT_EQ(t->lage, x.lage) << x.text;
        EXPECT_EQ(t->textfarbe, Schwarz);
        EXPECT_EQ(t->hintergrund, Weiss);
    }
    // The form opens with the thin box of the signal box and closes with the thick line under the last row.
    EXPECT_EQ(a.eintraege.front().rechteck, (Rechteck{95, 67, 571, 183}));
    EXPECT_EQ(a.eintraege.front().stift, (Stift{1, Schwarz, false}));
    // The table starts at 720 * 287 / 297 = 695.8, cut to 695, and each row adds a whole 67. The
    // last line is therefore reckoned from the rounded row height, not by scaling 2820, which
    // would put it lower.
    EXPECT_EQ(a.eintraege.back().rechteck, (Rechteck{95, 695 + 30 * 67, 1895, 695 + 30 * 67}));
    EXPECT_EQ(a.eintraege.back().stift, (Stift{3, Schwarz, false}));
    int gepunktet = 0;
    for (const auto& x : a.eintraege)
        gepunktet += x.stift == Stift{1, Farbe{128, 128, 128}, true};
    // Two dotted grey lines for each of the 30 rows.
    EXPECT_EQ(gepunktet, 2 * 30);
}

TEST(Tagesblatt, LandscapeFillsTheWidthAndEighteenRowsTheHeight)
{
    const Tagesblatt quer({}, Tag(), A4quer);
    EXPECT_TRUE(quer.Quer());
    EXPECT_GE(quer.X(2100), 2969); // 297 / 210 held as a float
    EXPECT_EQ(quer.Y(2100), 2100);
    EXPECT_EQ(quer.Zeilenzahl(), 18);
    // Below the table's head 2100 - 720 = 1380 units are left, so 18 rows can be at most 76 high.
    EXPECT_LE(quer.Y(720) + 18 * quer.Zeilenhoehe(), 2100);
    // Fonts scale with the sheet's width against the landscape width: the nominal sizes.
    const Druck d = Drucken({Zug("4711")}, {}, A4quer);
    EXPECT_EQ(d.drucker.flaeche.Text("4711")->schrift.hoehe, 40);
}

// The colours of the train number and of the auSend mark in one row.
struct Farbfall {
    const char* name;
    // Runs after the test has filled in the common settings and the row, so a case can add to them
    // or take something back.
    std::function<void(Listenzeile&, Einstellungen&)> setzen;
    bool farbig;
    Farbe nummerText;
    Farbe nummerGrund;
    Farbe markeText;
};

TEST(Tagesblatt, ColoursOfTheTrainNumber)
{
    // Four different colours, none of them black, white or red, so that a mix-up of two rules
    // cannot go unnoticed.
    const Farbe kopfText{0, 0, 128}, kopfGrund{255, 208, 128}, viaText{0, 128, 0}, viaGrund{176, 224, 255};
    // A row holds a mark twice, as text in its column and as a flag, and these helpers set both.
    // The via helper needs the settings too, because the colours of a via station are printed only
    // when ViaFarbenDrucken is on.
    auto kopf = [](Listenzeile& z) { z[SpalteKopf] = "kopf", z.kopf = true; };
    auto auSend = [](Listenzeile& z) { z[SpalteAuSend] = "auSend!", z.auSend = true; };
    auto via = [](Listenzeile& z, Einstellungen& e) {
        z[SpalteVia] = "Ostkurve";
        e.ViaFarbenDrucken = true;
    };
    // Taken together the cases fix an order for the number's colours: a run train is black on
    // white whatever else holds; otherwise via colours win over those of a Kopfmacher, and these
    // over the red of auSend. Three settings turn single steps of this order round. The auSend
    // mark has its own rule: red on a colour printer, black on one without.
    const Farbfall faelle[] = {
        {"plain", [](Listenzeile&, Einstellungen&) {}, true, Schwarz, Weiss, Schwarz},
        {"Kopfmacher", [&](Listenzeile& z, Einstellungen&) { kopf(z); }, true, kopfText, kopfGrund, Schwarz},
        {"auSend, number red", [&](Listenzeile& z, Einstellungen& e) { auSend(z), e.auSendZugnummerrot = true; }, true,
         Rot, Weiss, Rot},
        {"auSend, number black", [&](Listenzeile& z, Einstellungen&) { auSend(z); }, true, Schwarz, Weiss, Rot},
        {"auSend on a printer without colour",
         [&](Listenzeile& z, Einstellungen& e) { auSend(z), e.auSendZugnummerrot = true; }, false, Schwarz, Weiss,
         Schwarz},
        {"Kopfmacher auSend: the Kopfmacher colours win",
         [&](Listenzeile& z, Einstellungen& e) { kopf(z), auSend(z), e.auSendZugnummerrot = true; }, true, kopfText,
         kopfGrund, Rot},
        {"Kopfmacher auSend: red wins when auSend overrides",
         [&](Listenzeile& z, Einstellungen& e) {
             kopf(z), auSend(z), e.auSendZugnummerrot = e.AuSendueberschreibtKopfmacher = true;
         },
         true, Rot, Weiss, Rot},
        {"via station", [&](Listenzeile& z, Einstellungen& e) { via(z, e); }, true, viaText, viaGrund, Schwarz},
        {"via colours not printed", [&](Listenzeile& z, Einstellungen& e) { via(z, e), e.ViaFarbenDrucken = false; },
         true, Schwarz, Weiss, Schwarz},
        {"via name differs in case", [&](Listenzeile& z, Einstellungen& e) { via(z, e), z[SpalteVia] = "ostkurve"; },
         true, Schwarz, Weiss, Schwarz},
        {"Kopfmacher through a via station", [&](Listenzeile& z, Einstellungen& e) { kopf(z), via(z, e); }, true,
         viaText, viaGrund, Schwarz},
        {"Kopfmacher overrides via",
         [&](Listenzeile& z, Einstellungen& e) { kopf(z), via(z, e), e.KopfueberschreibtVia = true; }, true, kopfText,
         kopfGrund, Schwarz},
        {"auSend overrides via",
         [&](Listenzeile& z, Einstellungen& e) { auSend(z), via(z, e), e.AuSendueberschreibtVia = true; }, true,
         Schwarz, Weiss, Rot},
        {"a run train is black on white",
         [&](Listenzeile& z, Einstellungen& e) {
             // Everything that could colour the number is switched on at once, and still it stays
             // black on white. Only the auSend mark keeps its red.
             kopf(z), auSend(z), via(z, e), e.auSendZugnummerrot = true;
             z[SpalteZustand] = "gefahren";
             z.gefahren = true;
         },
         true, Schwarz, Weiss, Rot},
    };
    for (const Farbfall& f : faelle) {
        Einstellungen e;
        e.SchriftfarbeKopf = kopfText;
        e.HintergrundfarbeKopf = kopfGrund;
        e.KeyVia[1] = "Ostkurve"; // via station 2; station 1 has the same name but is matched earlier
        e.KeyVia[0] = "Ostkurve";
        // Both stations have the same name, and the cases expect the colours of the second. Red
        // text for the first would show at once if that one were taken.
        e.SchriftfarbeVia[0] = Rot;
        e.SchriftfarbeVia[1] = viaText;
        e.HintergrundfarbeVia[1] = viaGrund;
        Listenzeile z = Zug("4711");
        f.setzen(z, e);
        // The row after it is back to black on white.
        const Druck d = Drucken({z, Zug("4712")}, e, Druckformat{210.0, 297.0, f.farbig});
        const auto* nummer = d.drucker.flaeche.Text("4711");
        ASSERT_TRUE(nummer) << f.name;
        EXPECT_EQ(nummer->textfarbe, f.nummerText) << f.name;
        EXPECT_EQ(nummer->hintergrund, f.nummerGrund) << f.name;
        EXPECT_EQ(nummer->schrift.hoehe, 40) << f.name;
        if (const auto* marke = d.drucker.flaeche.Text("auSend!")) {
            EXPECT_EQ(marke->textfarbe, f.markeText) << f.name;
            // Alone, the auSend mark starts at 1000; behind a "kopf" mark it moves on to 1065,
            // where that one's cell ends.
            EXPECT_EQ(marke->rechteck.links, z[SpalteKopf].empty() ? 1000 : 1065) << f.name;
            // The flag handed back tells the caller that an auSend train was on the sheet.
            EXPECT_TRUE(d.auSend) << f.name;
        }
        const auto* naechste = d.drucker.flaeche.Text("4712");
        EXPECT_EQ(naechste->textfarbe, Schwarz) << f.name;
        EXPECT_EQ(naechste->hintergrund, Weiss) << f.name;
    }
}

TEST(Tagesblatt, KopfmacherNumberIsNeverPrintedInItsOwnBackground)
{
    // White on white as a folder of old stores it, and the same dark colour for both: readable either way.
    const Farbe navy{0, 0, 128};
    // Each pair is the one colour set for both text and background, and the text colour expected
    // instead: black on white, white on navy. The background stays as set; only the text gives
    // way.
    const std::pair<Farbe, Farbe> faelle[] = {{Weiss, Schwarz}, {navy, Weiss}};
    for (const auto& [farbe, erwartet] : faelle) {
        Einstellungen e;
        e.SchriftfarbeKopf = e.HintergrundfarbeKopf = farbe;
        Listenzeile z = Zug("4711");
        z[SpalteKopf] = "kopf";
        z.kopf = true;
        const Druck d = Drucken({z}, e);
        const auto* nummer = d.drucker.flaeche.Text("4711");
        ASSERT_TRUE(nummer);
        EXPECT_EQ(nummer->textfarbe, erwartet);
        EXPECT_EQ(nummer->hintergrund, farbe);
    }
}

// The strokes drawn after the form, with their pens.
std::vector<Druckaufzeichnung::Eintrag> StricheNachForm(const Druckaufzeichnung& a)
{
    std::vector<Druckaufzeichnung::Eintrag> s;
    // The flag is set after the entry has been tested, so the closing line of the form is not
    // returned itself. It is found at 720 + 30 * 70 = 2820, which holds for unscaled A4 only, and
    // the flag is not reset for a further page, whose form would be counted too. Use this for
    // sheets of one page.
    bool formFertig = false;
    for (const auto& e : a.eintraege) {
        if (formFertig && e.art == Druckaufzeichnung::Art::strich)
            s.push_back(e);
        // The form ends with the thick line under the table.
        formFertig = formFertig || (e.art == Druckaufzeichnung::Art::strich && e.rechteck.oben == e.rechteck.unten &&
                                    e.rechteck.oben == 720 + 30 * 70);
    }
    return s;
}

TEST(Tagesblatt, RunTrainIsStruckThrough)
{
    Listenzeile gefahren = Zug("4711");
    gefahren[SpalteZustand] = "gefahren";
    gefahren.gefahren = true;
    // A cancelled train has its number in the next column and none in the usual one. The stroke
    // has to follow it there, to the cell from 250 to 400.
    Listenzeile ausgefallen = Zug("");
    ausgefallen[SpalteFaelltAus] = "4712";
    ausgefallen[SpalteZustand] = "gefahren";
    ausgefallen.zugnummer = "4712";
    ausgefallen.gefahren = true;
    const Druck d = Drucken({gefahren, ausgefallen, Zug("4713")});
    const auto striche = StricheNachForm(d.drucker.flaeche);
    // Two strokes for three rows: 4713 has not run and gets none. A stroke is kept as start and
    // end point, so its oben lies below its unten.
    ASSERT_EQ(striche.size(), 2u);
    // q = 70 / 4 = 17: from the lower left to the upper right of the number's cell.
    EXPECT_EQ(striche[0].rechteck, (Rechteck{117, 790 - 17, 233, 720 + 17}));
    EXPECT_EQ(striche[1].rechteck, (Rechteck{267, 860 - 17, 383, 790 + 17}));
    EXPECT_EQ(striche[0].stift.breite, 3);

    // With a Kopfmacher underlined before it on the page, the stroke takes the underline's thin pen.
    Einstellungen e;
    e.Kopfmacherunterstreichen = true;
    Listenzeile kopf = Zug("4710");
    kopf[SpalteKopf] = "kopf";
    kopf.kopf = true;
    const Druck mitKopf = Drucken({kopf, gefahren}, e);
    const auto kopfstriche = StricheNachForm(mitKopf.drucker.flaeche);
    // Only the run train gives a stroke, as the underline of the Kopfmacher is recorded as a box.
    ASSERT_EQ(kopfstriche.size(), 1u);
    EXPECT_EQ(kopfstriche[0].stift.breite, 1);
    // The underline bar: 2 units high at a fifth of the row above its bottom, shifted left by the width of U and Min.
    const auto* balken = &mitKopf.drucker.flaeche.eintraege[0];
    // The bar is known by its left edge of -20. If there is none, balken still points to the first
    // entry, whose rectangle differs, so the check fails without a null pointer being read.
    for (const auto& x : mitKopf.drucker.flaeche.eintraege)
        if (x.art == Druckaufzeichnung::Art::kasten && x.rechteck.links == -20)
            balken = &x;
    // A fifth of 70 is 14, so the bar lies from 774 to 776; 774 is the edge that remarks above an
    // underline have to keep clear of.
    EXPECT_EQ(balken->rechteck, (Rechteck{-20, 790 - 14 - 2, 1870, 790 - 14}));
}

TEST(Tagesblatt, CellsOfARow)
{
    // One row with every kind of text, to fix cell by cell where it stands. Track and via station
    // share a cell, joined by a blank, and with both marks present the remark starts only at 1218.
    // Numbers of 40 are used for times and the auSend mark, 30 for the other texts.
    Listenzeile z = Zug("4711", Heute, "80km/h");
    z[SpalteFahrzeug] = "Lok";
    z[SpalteAn] = "12:03";
    z[SpalteAb] = "(00:10)";
    z[SpalteVon] = "Adorf";
    z[SpalteNach] = "Bedorf";
    z[SpalteGleis] = "3";
    z[SpalteVia] = "Ostkurve";
    z[SpalteKopf] = "kopf";
    z[SpalteAuSend] = "auSend!";
    z.kopf = z.auSend = true;
    const Druck d = Drucken({z});
    struct Zelle {
        const char* text;
        Rechteck zelle;
        int hoehe;
    };
    const Zelle erwartet[] = {
        {"Lok", {0, 720, 100, 790}, 30},        {"12:03", {400, 720, 500, 790}, 40},
        {"(00:10)", {500, 720, 600, 790}, 40},  {"Adorf", {600, 720, 750, 790}, 30},
        {"Bedorf", {750, 720, 900, 790}, 30},   {"3 Ostkurve", {900, 720, 1000, 790}, 30},
        {"kopf", {1000, 720, 1065, 790}, 30},   {"auSend!", {1065, 720, 1215, 790}, 40},
        {"80km/h", {1218, 720, 1437, 790}, 30},
    };
    for (const Zelle& x : erwartet) {
        const auto* t = d.drucker.flaeche.Text(x.text);
        ASSERT_TRUE(t) << x.text;
        EXPECT_EQ(t->rechteck, x.zelle) << x.text;
        EXPECT_EQ(t->schrift.hoehe, x.hoehe) << x.text;
    }
}

TEST(Tagesblatt, PrinterThatRefusesTheDocumentPrintsNothing)
{
    Testdrucker drucker;
    drucker.nimmtAn = false;
    // Starts as true so that the last check proves BlattDrucken sets it back even when no page is
    // printed.
    bool auSend = true;
    EXPECT_EQ(BlattDrucken(drucker, Zuege(3), {}, Tag(), false, auSend), Druckergebnis::nichtBegonnen);
    EXPECT_TRUE(drucker.flaeche.eintraege.empty());
    // A document that was not begun must not be ended either.
    EXPECT_FALSE(drucker.beendet);
    EXPECT_FALSE(auSend);
}

} // namespace
