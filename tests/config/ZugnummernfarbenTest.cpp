/*
 * Checks the logic behind a dialog that sets train number colours, using a settings object and
 * button numbers but no window. Settings become a control state, the state is changed, and a
 * button click or an explicit takeover writes it back. A scripted picker answers in place of the
 * colour choice. Further tests restore remembered settings, ask for label and sample row colours,
 * and read the via choices from a list file.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "config/Zugnummernfarben.h"
#include "support/TestUmgebung.h"

namespace {

// Answers at once and records how often it was opened and with which colour. As long as antwort is
// empty, the click counts as cancelled. Nothing resets the count, so it adds up over several
// clicks.
class FesteFarbwahl : public Farbwahl {
public:
    std::optional<Farbe> FarbeWaehlen(const Farbe& bisher) override
    {
        ++geoeffnet;
        start = bisher;
        return antwort;
    }
    std::optional<Farbe> antwort;
    int geoeffnet = 0;
    Farbe start;
};

} // namespace

TEST(Zugnummernfarben, JederFarbknopfAendertSeineEigeneEinstellung)
{
    Einstellungen e;
    // The numbers don't run in step with the via index: background 1103 belongs to index 1 and
    // 1102 to index 2, and the text buttons jump from 1111 to 1116.
    const std::pair<int, Farbe*> faelle[] = {{1100, &e.HintergrundfarbeKopf},   {1110, &e.SchriftfarbeKopf},
                                             {1101, &e.HintergrundfarbeVia[0]}, {1103, &e.HintergrundfarbeVia[1]},
                                             {1102, &e.HintergrundfarbeVia[2]}, {1104, &e.HintergrundfarbeVia[3]},
                                             {1111, &e.SchriftfarbeVia[0]},     {1116, &e.SchriftfarbeVia[1]},
                                             {1117, &e.SchriftfarbeVia[2]},     {1118, &e.SchriftfarbeVia[3]}};
    std::set<Farbe*> alle;
    for (const auto& [knopf, farbe] : faelle) {
        EXPECT_EQ(KnopfFarbe(e, knopf), farbe) << knopf;
        alle.insert(farbe);
    }
    // The set drops repeated pointers, so ten entries prove that no two buttons share a field.
    EXPECT_EQ(alle.size(), 10u);
    // 1105 is a label with no colour field of its own, so a caller must check the pointer before
    // using it.
    EXPECT_EQ(KnopfFarbe(e, 1105), nullptr);
}

TEST(Zugnummernfarben, FarbknopfUebernimmtAlleSteuerelementeAuchWennDieWahlAbgebrochenWird)
{
    Einstellungen e;
    Farbsteuerung zustand = FarbsteuerungZeigen(e);
    zustand.kopfUnterstreichen = true;
    zustand.via[1] = "Neustadt";
    FesteFarbwahl wahl;
    // No colour comes back, so the result is false and the background stays white, yet the
    // underline flag and the via name have already reached the settings.
    EXPECT_FALSE(FarbknopfGeklickt(e, zustand, 1103, wahl));
    EXPECT_EQ(wahl.geoeffnet, 1);
    EXPECT_TRUE(e.Kopfmacherunterstreichen);
    EXPECT_EQ(e.KeyVia[1], "Neustadt");
    EXPECT_EQ(e.HintergrundfarbeVia[1], Weiss);

    wahl.antwort = Farbe{255, 128, 0};
    EXPECT_TRUE(FarbknopfGeklickt(e, zustand, 1103, wahl));
    EXPECT_EQ(e.HintergrundfarbeVia[1], (Farbe{255, 128, 0}));
    EXPECT_EQ(e.HintergrundfarbeVia[2], Weiss);
}

TEST(Zugnummernfarben, DieWahlBeginntBeiDerFarbeDesKnopfs)
{
    Einstellungen e;
    e.SchriftfarbeVia[2] = Farbe{1, 2, 3};
    e.HintergrundfarbeKopf = Farbe{4, 5, 6};
    FesteFarbwahl wahl;
    // The picker has no answer, so neither click changes a colour and only the start colour is
    // compared.
    for (const auto& [knopf, farbe] : {std::pair{1117, Farbe{1, 2, 3}}, std::pair{1100, Farbe{4, 5, 6}}}) {
        FarbknopfGeklickt(e, FarbsteuerungZeigen(e), knopf, wahl);
        EXPECT_EQ(wahl.start, farbe) << knopf;
    }
}

TEST(Zugnummernfarben, ZuruecksetzenStelltJedeEinstellungDesDialogsWiederHer)
{
    Einstellungen e;
    e.KeyVia[0] = "Adorf";
    e.SchriftfarbeVia[3] = Farbe{7, 8, 9};
    // Differs from the default, so a reset that simply put default settings back would be noticed
    // at the end.
    e.Kopfmacherblau = true;
    Einstellungen vorher = e;
    // Has to be taken before the loop below overwrites the colours; vorher is a full copy for
    // comparing.
    const Farbstand stand = FarbstandMerken(e);

    // Everything the dialog can change, changed.
    for (const int knopf : Farbknoepfe)
        *KnopfFarbe(e, knopf) = Farbe{255, 128, 0};
    Farbsteuerung s;
    s.via = {"A", "B", "C", "D"};
    s.kopfUeberschreibtVia = s.auSendUeberschreibtVia = s.auSendUeberschreibtKopf = true;
    s.viaFarbenDrucken = s.kopfUnterstreichen = s.auSendRot = true;
    FarbsteuerungUebernehmen(s, e);

    FarbstandZuruecksetzen(stand, e);
    for (const int knopf : Farbknoepfe)
        EXPECT_EQ(*KnopfFarbe(e, knopf), *KnopfFarbe(vorher, knopf)) << knopf;
    const Farbsteuerung zurueck = FarbsteuerungZeigen(e);
    const Farbsteuerung erwartet = FarbsteuerungZeigen(vorher);
    EXPECT_EQ(zurueck.via, erwartet.via);
    EXPECT_FALSE(zurueck.kopfUeberschreibtVia || zurueck.auSendUeberschreibtVia || zurueck.auSendUeberschreibtKopf ||
                 zurueck.viaFarbenDrucken || zurueck.kopfUnterstreichen || zurueck.auSendRot);
    // What the dialog does not show stays as it is.
    EXPECT_TRUE(e.Kopfmacherblau);
}

TEST(Zugnummernfarben, SteuerungUndEinstellungenEntsprechenSichGenau)
{
    Einstellungen e;
    Farbsteuerung s;
    s.via = {"A", "B", "C", "D"};
    s.kopfUeberschreibtVia = true;
    s.auSendUeberschreibtKopf = true;
    s.auSendRot = true;
    FarbsteuerungUebernehmen(s, e);
    EXPECT_TRUE(e.KopfueberschreibtVia && e.AuSendueberschreibtKopfmacher && e.auSendZugnummerrot);
    EXPECT_FALSE(e.AuSendueberschreibtVia || e.ViaFarbenDrucken || e.Kopfmacherunterstreichen);
    EXPECT_EQ(e.KeyVia[3], "D");
    const Farbsteuerung zurueck = FarbsteuerungZeigen(e);
    EXPECT_EQ(zurueck.via, s.via);
    EXPECT_TRUE(zurueck.kopfUeberschreibtVia && zurueck.auSendUeberschreibtKopf && zurueck.auSendRot);
    EXPECT_FALSE(zurueck.auSendUeberschreibtVia || zurueck.viaFarbenDrucken || zurueck.kopfUnterstreichen);
}

TEST(Zugnummernfarben, SofortUebernommenWerdenNur1119Bis1122UndDasErsteViafeld)
{
    for (int id = 1100; id <= 1125; ++id)
        EXPECT_EQ(UebernimmtSofort(id), (id >= 1119 && id <= 1122) || id == 1112) << id;
}

TEST(Zugnummernfarben, BeschriftungenInDenFarbenIhrerZeile)
{
    Einstellungen e;
    e.SchriftfarbeKopf = Farbe{1, 2, 3};
    e.HintergrundfarbeKopf = Farbe{4, 5, 6};
    e.SchriftfarbeVia[3] = Farbe{7, 8, 9};
    e.HintergrundfarbeVia[3] = Farbe{10, 11, 12};
    // Labels 1105 and 1109 follow the heading and via index 3. 1119 belongs to no coloured row and
    // stays black on white.
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1105).schrift, (Farbe{1, 2, 3}));
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1105).hintergrund, (Farbe{4, 5, 6}));
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1109).schrift, (Farbe{7, 8, 9}));
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1109).hintergrund, (Farbe{10, 11, 12}));
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1106).hintergrund, Weiss);
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1119).schrift, Schwarz);
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1119).hintergrund, Weiss);
}

TEST(Zugnummernfarben, MusterzeileBleibtLesbar)
{
    // "Kopfmacher:" in white on white, as a folder of old stores it, shows black; via 2 in one dark colour white.
    Einstellungen e;
    e.SchriftfarbeKopf = e.HintergrundfarbeKopf = Weiss;
    e.SchriftfarbeVia[1] = e.HintergrundfarbeVia[1] = Farbe{0, 0, 128};
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1105).schrift, Schwarz);
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1105).hintergrund, Weiss);
    // Regelfarben counts the heading as 0, so 2 means via index 1, the same row as label 1107.
    EXPECT_EQ(Regelfarben(e, 0).schrift, Schwarz);
    EXPECT_EQ(BeschriftungsfarbeVon(e, 1107).schrift, Weiss);
    EXPECT_EQ(Regelfarben(e, 2).schrift, Weiss);
    EXPECT_EQ(Regelfarben(e, 2).hintergrund, (Farbe{0, 0, 128}));
}

TEST(Zugnummernfarben, ViaAuswahlAusDerListeOhneLeereZeilen)
{
    TestOrdner o;
    EXPECT_TRUE(ViaAuswahl(o.umgebung).empty());
    // The blank line is dropped and the names come back sorted, not in file order.
    o.Schreiben("VIA.dat", "Neustadt\r\n\r\nAdorf\r\n");
    EXPECT_EQ(ViaAuswahl(o.umgebung), (std::vector<std::string>{"Adorf", "Neustadt"}));
}
