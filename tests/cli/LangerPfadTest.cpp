/*
 * Builds a deeply nested program folder, fills it with a configuration and an archive list, then
 * runs save, daylist, backup and archive on it through the companion. The results are read back
 * from disk afterwards, so both the commands and the file helpers have to cope with the long path.
 */
#include <gtest/gtest.h>

#include "backup/Tagesblattarchiv.h"
#include "common/Datei.h"
#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

namespace {

// A program folder whose path is far beyond Windows's old limit of 260 characters: the register, the backups and the
// archived sheets are written and read there as anywhere else.
TEST(LangerPfad, AProgramFolderDeepInTheTreeWorksAsAnyOther)
{
    TestOrdner t;
    std::filesystem::path ordner = t.Ordner();
    // Each level adds 43 characters and a separator, so eight levels give 8 * 44 = 352; the
    // temporary folder's own path brings the total above 360.
    for (int i = 1; i <= 8; ++i)
        ordner /= "Ordner mit einem sehr langen Namen Nummer " + std::to_string(i);
    ASSERT_GT(ordner.u8string().size(), 360u);
    std::filesystem::create_directories(ordner);
    ASSERT_TRUE(DateiErsetzen(ordner / "Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nZeites Backup=\r\n"));
    // The date listed here is the day whose sheet is expected at the end as 2026-12-13.pdf.
    ASSERT_TRUE(DateiErsetzen(ordner / "Adorf AfTagesblattarchiv.dat", "13.12.2026\r\n"));
    auto ausfuehren = [&](std::vector<std::string> befehl) {
        befehl.insert(befehl.begin(), {"--folder", ordner.u8string(), "--now", "15.12.2026 09:00"});
        return begleitprogramm::Ausfuehren(befehl);
    };

    const std::string zeile = "4711#15.12.2026#15.12.2026#06:12#06:14#Bedorf#Cedorf#######Dienstag###########RB##";
    auto lauf = ausfuehren({"save", zeile});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    lauf = ausfuehren({"daylist", "--day", "15.12.2026", "--no-yesterday"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("\"4711\""), std::string::npos) << lauf.aus;
    lauf = ausfuehren({"backup"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    lauf = ausfuehren({"archive"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;

    std::string register_, sicherung, blatt;
    EXPECT_TRUE(DateiLesen(ordner / "Adorf AfTagesweiser.dat", register_));
    // rfind with position 0 can match only at the very start, so this tests how the text begins;
    // the PDF check below does the same.
    EXPECT_EQ(register_.rfind("4711#", 0), 0u) << register_;
    EXPECT_TRUE(DateiLesen(ordner / "Backup_Adorf Af_t1Montag15.12.2026.bak", sicherung));
    EXPECT_EQ(sicherung, register_);
    const Dateiergebnis gelesen = DateiLesen(TagesblattOrdner(ordner) / "Adorf Af 2026-12-13.pdf", blatt);
    EXPECT_TRUE(gelesen) << gelesen.Code();
    EXPECT_EQ(blatt.rfind("%PDF", 0), 0u);
}

} // namespace
