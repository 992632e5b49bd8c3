#include <gtest/gtest.h>

#include "common/Farbe.h"

TEST(Farbe, TextInItsOwnBackgroundBecomesBlackOrWhiteOnDark)
{
    struct Fall {
        Farbe schrift, hintergrund, erwartet;
    };
    const Farbe navy{0, 0, 128}, gelb{255, 255, 0}, rot{255, 0, 0}, orange{255, 128, 0};
    const Fall faelle[] = {
        {Weiss, Weiss, Schwarz},   // the new folder's Kopfmacher colours of old
        {Schwarz, Schwarz, Weiss}, //
        {navy, navy, Weiss},       //
        {gelb, gelb, Schwarz},     //
        {rot, rot, Schwarz},       // red is lighter than the point where white would stand out more
        {navy, orange, navy},      // colours that differ are drawn as set, even where they are hard to read
        {Weiss, gelb, Weiss},      //
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LesbareSchriftfarbe(f.schrift, f.hintergrund), f.erwartet)
            << f.schrift.rot << "," << f.schrift.gruen << "," << f.schrift.blau;
}

TEST(Farbe, DarkIsWhereWhiteTextHasTheMoreContrast)
{
    EXPECT_DOUBLE_EQ(Leuchtdichte(Schwarz), 0.0);
    EXPECT_NEAR(Leuchtdichte(Weiss), 1.0, 1e-12);
    // The grey at which both contrasts are equal lies between 117 and 118.
    EXPECT_TRUE(IstDunkel(Farbe{117, 117, 117}));
    EXPECT_FALSE(IstDunkel(Farbe{118, 118, 118}));
    EXPECT_TRUE(IstDunkel(Farbe{0, 0, 255}));
    EXPECT_FALSE(IstDunkel(Farbe{0, 255, 0}));
}
