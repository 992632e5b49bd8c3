#include <gtest/gtest.h>

#include "FakeOberflaeche.h"

namespace {

Listenzeile zeile(const std::string& sp1, const std::string& sp2, const std::string& an, const std::string& ab,
                  const std::string& bemerkungen, const std::string& datum)
{
    Listenzeile z{};
    z[SpalteVerkehrt] = sp1;
    z[SpalteFaelltAus] = sp2;
    z[SpalteAn] = an;
    z[SpalteAb] = ab;
    z[SpalteBemerkungen] = bemerkungen;
    z[SpalteDatum] = datum;
    return z;
}

} // namespace

TEST(EinlegungLaden, TakesTrainNumberTimesAndTheRowsDayThenRunsTheCheck)
{
    struct Fall {
        const char* name;
        Listenzeile zeile;
        const char* zugnummer;
        const char* ankunft;
        const char* abfahrt;
        const char* tag; // Am and Bis
    };
    const Fall faelle[] = {
        {"train row", zeile("4711", "", "1234", "12 40", "", "15.12.2026 "), "4711", "12:34", "12:40", "15.12.2026"},
        {"Auslegung row", zeile("", "815", "930", "", "", "16.12.2026 "), "815", "9:30", "", "16.12.2026"},
        {"carried-over row", zeile("4711", "", "(23:50)", "0010", "", "14.12.2026 "), "4711", "(23:50)", "00:10",
         "14.12.2026"},
        {"departs next day", zeile("4711", "", "2350", "(00:10)", "", "15.12.2026 "), "4711", "23:50", "(00:10)",
         "15.12.2026"},
        // The form's times stay (and are normalised) for a Betra.
        {"Betra row", zeile("", "", "", "", "Betra: B 12/26 in Kraft", "15.12.2026 "), "B 12/26", "7:05", "18:00",
         "15.12.2026"},
        {"day heading", zeile("", "", "", "", "Dienstag, 15.12.2026", "15.12.2026 "), "g, 1", "7:05", "18:00",
         "15.12.2026"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Formularumgebung u("15.12.2026 09:00");
        u.ansicht.werte.Ankunft = "705";
        u.ansicht.werte.Abfahrt = "18 00";
        u.ansicht.werte.Bemerkungen = "bleibt";
        u.formular.EinlegungLaden(&f.zeile);
        const Formularwerte& w = u.ansicht.werte;
        EXPECT_EQ(w.Zugnummer, f.zugnummer);
        EXPECT_EQ(w.Ankunft, f.ankunft);
        EXPECT_EQ(w.Abfahrt, f.abfahrt);
        EXPECT_EQ(w.Am, COleDateTime::Parse(f.tag));
        EXPECT_EQ(w.Bis, COleDateTime::Parse(f.tag));
        EXPECT_EQ(w.Bemerkungen, "bleibt");
        EXPECT_EQ(u.haken.pruefungen, 1);
    }
}

TEST(EinlegungLaden, WithoutASelectedRowTheTrainNumberIsEmptyAndBisStays)
{
    Formularumgebung u("15.12.2026 09:00");
    u.ansicht.werte.Zugnummer = "4711";
    u.ansicht.werte.Bis = COleDateTime::Parse("20.12.2026");
    u.formular.EinlegungLaden(nullptr);
    EXPECT_EQ(u.ansicht.werte.Zugnummer, "");
    EXPECT_FALSE(u.ansicht.werte.Am.IstGueltig());
    EXPECT_EQ(u.ansicht.werte.Bis, COleDateTime::Parse("20.12.2026"));
    EXPECT_EQ(u.haken.pruefungen, 1);
}
