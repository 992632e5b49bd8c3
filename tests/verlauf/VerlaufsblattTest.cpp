/*
 * Prints change histories into a recorder and checks what it kept. The helper builds events, each
 * test groups them into sections of a print job and runs VerlaufDrucken on a Testdrucker, and the
 * recorded texts are then compared by order, encoding flag, weight, page and position. The first
 * test covers content and encoding, the second line and page breaks.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "print/Druckaufzeichnung.h"
#include "verlauf/Verlaufsblatt.h"

namespace {

// Only the number and the changes vary, so events share one heading text that starts with a fixed
// date. zugnummer stays 4711 even under the section "Zug 4712": the printed train comes from the
// section's heading.
Verlaufszeile zeile(std::uint64_t nr, std::vector<Utf8> aenderungen)
{
    Verlaufszeile z;
    z.eintrag = nr;
    z.zugnummer = "4711";
    z.zeit = "15.12.2026 12:14:24";
    z.wer = "MM";
    z.vorgang = "geändert";
    z.aenderungen = std::move(aenderungen);
    return z;
}

} // namespace

TEST(Verlaufsblatt, PrintsTheSectionsEventsAndChangesInTheFilesCharacters)
{
    // The history's own characters are printed as they are, as texts in UTF-8.
    {
        Testdrucker drucker;
        Verlaufsdruck d{"Verlauf von Zug 4711", {}, {}};
        const std::vector<Utf8> texte{"Abfahrt: 12:05 → 12:15", "Tage 17.12.–18.12. herausgenommen",
                                      "Bemerkungen: (leer) → Straße"};
        d.abschnitte.push_back({{}, {zeile(8, texte)}});
        ASSERT_EQ(VerlaufDrucken(drucker, d), Druckergebnis::gedruckt);
        for (const Utf8& text : texte) {
            // ASSERT ends the test when the text was not recorded, so the next line never
            // dereferences a null pointer.
            ASSERT_NE(drucker.flaeche.Text(text), nullptr) << text;
            EXPECT_TRUE(drucker.flaeche.Text(text)->utf8) << text;
        }
    }

    Testdrucker drucker;
    Verlaufsdruck d{L1("Änderungen seit Dienstbeginn"), {"Stellwerk Adorf Af"}, {}};
    d.abschnitte.push_back({"Zug 4711", {zeile(8, {"Abfahrt: 12:05 → 12:15", "Verkehrstage: Mo–Fr → Mo–Sa"})}});
    d.abschnitte.push_back({"Zug 4712", {zeile(9, {"neu eingetragen"})}});
    ASSERT_EQ(VerlaufDrucken(drucker, d), Druckergebnis::gedruckt);
    EXPECT_EQ(drucker.dokument, L1("Änderungen seit Dienstbeginn"));
    std::vector<std::string> texte;
    for (const auto* t : drucker.flaeche.Texte())
        texte.push_back(t->text);
    // The order counts: title, page number, subtitle, then per section its heading, event line and
    // changes. The event numbers 8 and 9 are not printed.
    EXPECT_EQ(texte, (std::vector<std::string>{L1("Änderungen seit Dienstbeginn"), "Seite 1 von 1",
                                               "Stellwerk Adorf Af", "Zug 4711", "15.12.2026 12:14:24   MM   geändert",
                                               "Abfahrt: 12:05 → 12:15", "Verkehrstage: Mo–Fr → Mo–Sa", "Zug 4712",
                                               "15.12.2026 12:14:24   MM   geändert", "neu eingetragen"}));
    EXPECT_EQ(drucker.flaeche.Text("Zug 4711")->schrift.gewicht, 700);
    EXPECT_FALSE(drucker.flaeche.Text("Zug 4711")->utf8);
    EXPECT_TRUE(drucker.flaeche.Text("15.12.2026 12:14:24   MM   geändert")->utf8);
}

TEST(Verlaufsblatt, BreaksLongChangesAndRunsOnToFurtherPagesWithTheHeading)
{
    Testdrucker drucker;
    Verlaufsdruck d{"Verlauf von Zug 4711", {"Stellwerk Adorf Af"}, {}};
    const Utf8 lang(60, 'x');
    std::vector<Verlaufszeile> zeilen;
    // Each change has 13 + 3 * 60 + 2 = 195 characters, with spaces between the blocks of x.
    for (std::uint64_t i = 0; i < 40; ++i)
        zeilen.push_back(zeile(i + 1, {"Bemerkungen: " + lang + " " + lang + " " + lang}));
    d.abschnitte.push_back({{}, zeilen});
    ASSERT_EQ(VerlaufDrucken(drucker, d), Druckergebnis::gedruckt);
    // The recorder's page after printing is the last one, so it also serves as the expected total.
    const int seiten = drucker.flaeche.seite;
    EXPECT_GE(seiten, 2);
    for (int s = 1; s <= seiten; ++s) {
        EXPECT_EQ(drucker.flaeche.Texte(s).at(0)->text, "Verlauf von Zug 4711");
        EXPECT_EQ(drucker.flaeche.Texte(s).at(1)->text,
                  "Seite " + std::to_string(s) + " von " + std::to_string(seiten));
    }
    // Every piece of a broken line fits the page's width (the recorder's characters are half their height wide).
    for (const auto* t : drucker.flaeche.Texte())
        EXPECT_LE(t->rechteck.links + static_cast<int>(t->text.size()) * t->schrift.hoehe / 2, 2100 - 100) << t->text;
    // An event is not split over two pages: its changes follow its heading on the same page.
    const auto texte = drucker.flaeche.Texte();
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < texte.size(); ++i) {
        if (BeginntMit(texte[i]->text, "15.12.2026")) {
            EXPECT_TRUE(BeginntMit(texte[i + 1]->text, "Bemerkungen"));
            EXPECT_EQ(texte[i + 1]->seite, texte[i]->seite);
        }
    }
}
