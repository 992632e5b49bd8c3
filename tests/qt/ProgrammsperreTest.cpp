#include <string>

#include <QSysInfo>

#include <gtest/gtest.h>

#include "app/Programmsperre.h"
#include "common/Latin1.h"
#include "support/TestUmgebung.h"

TEST(Programmsperre, ZweitesFensterImSelbenOrdnerWirdAbgewiesen)
{
    TestOrdner ordner;
    TestOrdner andererOrdner;
    {
        Programmsperre erstes(ordner.Ordner());
        ASSERT_TRUE(erstes.Holen(ordner.meldungen));
        EXPECT_TRUE(ordner.Existiert(Programmsperre::Dateiname));
        EXPECT_TRUE(ordner.meldungen.nachrichten.empty());

        Programmsperre zweites(ordner.Ordner());
        EXPECT_FALSE(zweites.Holen(ordner.meldungen));
        ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
        EXPECT_EQ(ordner.meldungen.nachrichten[0].titel, "Tagesweiser");
        EXPECT_TRUE(
            BeginntMit(ordner.meldungen.nachrichten[0].text, L1("Tagesweiser läuft in diesem Ordner bereits.")));

        // Another folder is another register.
        Programmsperre daneben(andererOrdner.Ordner());
        EXPECT_TRUE(daneben.Holen(andererOrdner.meldungen));
    }
    // When the first window has ended, the folder is free again.
    EXPECT_FALSE(ordner.Existiert(Programmsperre::Dateiname));
    Programmsperre spaeter(ordner.Ordner());
    EXPECT_TRUE(spaeter.Holen(ordner.meldungen));
    EXPECT_EQ(ordner.meldungen.nachrichten.size(), 1u);
}

TEST(Programmsperre, LiegengebliebeneSperreEinesBeendetenProgrammsHaeltNichtAuf)
{
    TestOrdner ordner;
    // The lock file of a program that ended without removing it: a process id that does not run.
    ordner.Schreiben(Programmsperre::Dateiname,
                     "2147483646\nTagesweiser\n" + QSysInfo::machineHostName().toStdString() + "\n");
    Programmsperre sperre(ordner.Ordner());
    EXPECT_TRUE(sperre.Holen(ordner.meldungen));
    EXPECT_TRUE(ordner.meldungen.nachrichten.empty());
}
