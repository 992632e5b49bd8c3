/*
 * Checks how damaged lines in the two data files are reported: GekuerzteZeilenMelden returns one
 * message for the user and writes each damaged line to the log. Three rounds cover single damaged
 * lines, a long list over both files, and a folder with nothing to report.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "store/DatenbankHilfen.h"
#include "store/Registerpruefung.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

TEST(Registerpruefung, NamesTheLinesCutShortByTheirNumberAndLogsEach)
{
    TestOrdner t("15.12.2026 09:00");
    // The name goes in front of the data files and the log, hence AdorfTagesweiser.dat and
    // Adorf.log.
    t.umgebung.einstellungen.Stellwerk = "Adorf";
    const std::string a = EinlegungZeile(R("100", "01.12.2026", "31.12.2026", "a"));
    // Line 3 cut short, line 2 empty (no damage), the last line cut without its line end.
    t.Schreiben("AdorfTagesweiser.dat", a + "\r\n\r\n4711#10.12.2026#20.12.2026#1203#08:1\r\n" + a + "\n815#01.0");
    EXPECT_EQ(GekuerzteZeilenMelden(t.umgebung),
              L1("Zeilen 3 und 5 von AdorfTagesweiser.dat sind beschädigt und werden nicht angezeigt! Bitte prüfen "
                 "(siehe Logdatei)."));
    const std::string pfad = PfadText(t.Ordner() / "AdorfTagesweiser.dat");
    const std::string beschaedigt = L1(" ist beschädigt (weniger als 27 Felder) und bleibt unverändert: ");
    EXPECT_EQ(LogTexte(t, "Adorf.log"),
              (std::vector<std::string>{"Logfile angelegt",
                                        pfad + " Zeile 3" + beschaedigt + "4711#10.12.2026#20.12.2026#1203#08:1",
                                        pfad + " Zeile 5" + beschaedigt + "815#01.0"}));

    // Both data files; many lines are named by the first five.
    std::string viele;
    for (int i = 0; i < 8; ++i)
        viele += "kaputt\r\n";
    t.Schreiben("AdorfTagesweiser.dat", a + "\r\n" + viele);
    t.Schreiben("AdorfBedarfszug.dat", "61420#01.01.2026\r\n");
    EXPECT_EQ(GekuerzteZeilenMelden(t.umgebung),
              L1("Zeilen 2, 3, 4, 5, 6 und 3 weitere von AdorfTagesweiser.dat sind beschädigt und werden nicht "
                 "angezeigt! Zeile 1 von AdorfBedarfszug.dat ist beschädigt und wird nicht angezeigt! Bitte prüfen "
                 "(siehe Logdatei)."));

    // Whole lines and missing files: nothing to tell, nothing logged.
    TestOrdner leer("15.12.2026 09:00");
    leer.Schreiben("Tagesweiser.dat", a + "\r\n\r\n" + a + "\r\n");
    EXPECT_EQ(GekuerzteZeilenMelden(leer.umgebung), "");
    // With no Stellwerk set the log would be named just ".log"; it must not even be created.
    EXPECT_FALSE(leer.Existiert(".log"));
}
