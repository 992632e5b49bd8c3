/*
 * Checks Protokollieren against real files in a fresh folder: how a log begins and grows, which
 * file an event goes to, and what is returned when the log cannot be opened.
 */
#include <gtest/gtest.h>

#include "store/Protokoll.h"
#include "support/TestUmgebung.h"

namespace {

TEST(Protokoll, NewFileStartsWithItsCreationLineAndLinesAreAppended)
{
    TestOrdner t("05.03.2021 14:07");
    t.umgebung.einstellungen.Stellwerk = "Eschenau Ef";
    EXPECT_TRUE(Protokollieren(t.umgebung, "erstes"));
    EXPECT_TRUE(Protokollieren(t.umgebung, "zweites"));
    EXPECT_EQ(t.Lesen("Eschenau Ef.log"),
              "05.03.2021 14:07 Logfile angelegt\r\n05.03.2021 14:07 erstes\r\n05.03.2021 14:07 zweites\r\n");
}

TEST(Protokoll, FileNameFollowsTheSignalBoxNameOfTheMoment)
{
    TestOrdner t("05.03.2021 14:07");
    Protokollieren(t.umgebung, "ohne Namen");
    // The name is read at each call, so this change sends the next event to another file, while
    // the first event stays in ".log".
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    Protokollieren(t.umgebung, "mit Namen");
    EXPECT_NE(t.Lesen(".log").find("ohne Namen"), std::string::npos);
    EXPECT_NE(t.Lesen("Adorf Af.log").find("mit Namen"), std::string::npos);
}

TEST(Protokoll, ALogThatCannotBeOpenedOrCreatedDropsTheEvent)
{
    TestOrdner t;
    t.umgebung.einstellungen.Stellwerk = "Adorf";
    std::filesystem::create_directory(t.Ordner() / "Adorf.log"); // a folder where the log should be
    // The return value is how a caller learns that the event was lost.
    EXPECT_FALSE(Protokollieren(t.umgebung, "geht verloren"));
}

} // namespace
