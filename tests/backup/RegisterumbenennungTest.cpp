/*
 * Tests renaming a signal box's register: Uebernehmen moves its files and backups in the program
 * folder and the second folder to the new name, or leaves them all under the old one and shows a
 * message. Zuruecknehmen on the same object undoes a finished renaming. The fixture fills the
 * files of alteDateien with their own old names, so a moved file can be told from a mixed-up one.
 * The last test covers DateiVerschieben, the move that does not replace an existing target.
 */
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/Registerumbenennung.h"
#include "backup/Tagesblattarchiv.h"
#include "common/Latin1.h"
#include "support/TestUmgebung.h"

namespace fs = std::filesystem;

namespace {

// A register of "Adorf Af" with every kind of file, the backups of another box beside it, and a second folder.
class Umbenennung : public ::testing::Test {
protected:
    Umbenennung()
    {
        o.umgebung.einstellungen.Stellwerk = "Adorf Af";
        for (const std::string& name : alteDateien)
            o.Schreiben(name, "Inhalt von " + name + "\r\n");
        o.Schreiben("Adorf AfTagesblattarchiv.dat", "01.12.2026\r\n");
        // This name begins with Adorf Af too but belongs to the box Adorf Af_Nord, so matching by
        // the bare beginning would wrongly take the backup along.
        o.Schreiben("Backup_Adorf Af_Nord_t1Montag15.12.2026.bak", "anderes Stellwerk\r\n");
        o.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\n");
        fs::create_directory(zweiter);
        std::ofstream(zweiter / "Backup_Adorf Af_t1Montag15.12.2026.bak") << "auf dem Stick\r\n";
        std::ofstream(zweiter / "Adorf AfAenderungsnachweis.dat") << "Kopie auf dem Stick\r\n";
        o.umgebung.einstellungen.Backupverzeichniss = PfadText(zweiter) + "/";
        // Sheets of the old name up to 10.12.; 11.12. is missing.
        fs::create_directory(TagesblattOrdner(o.Ordner()));
        for (int tag = 1; tag <= 10; ++tag)
            std::ofstream(OrdnerPfad(TagesblattOrdner(o.Ordner()),
                                     Tagesblattname("Adorf Af", COleDateTime::Datum(2026, 12, tag))));
    }

    // The files of the program folder (the writer lock left aside) and of the second folder, by name.
    std::vector<std::string> Dateien() const
    {
        std::vector<std::string> namen;
        for (const fs::path& ordner : {o.Ordner(), zweiter})
            for (const auto& e : fs::directory_iterator(ordner))
                if (e.is_regular_file() && e.path().filename() != "Tagesweiser.schreibsperre")
                    namen.push_back(PfadText(e.path().filename()));
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    TestOrdner o;
    // Has to stay declared after o, whose Ordner its initialiser reads; members are built in this
    // order, before the constructor body uses them.
    fs::path zweiter = o.Ordner() / "Stick";
    const std::vector<std::string> alteDateien = {
        "Adorf AfTagesweiser.dat", "Adorf AfBedarfszug.dat", "Adorf Af.log", "Adorf AfBackup.dat",
        "Adorf AfAenderungsnachweis.dat",
        "Backup_Adorf Af_t1Montag15.12.2026.bak", "Backup_Adorf Af_m11November01.12.2026.bak",
        L1("Backup_Adorf Af_vor Zurücklesen_2026-12-01_08-00-00.bak")};
};

// Swaps the eight characters of Adorf Af for Adorf Stw, giving for example Backup_Adorf
// Stw_m11November01.12.2026.bak. The name must contain the old one, otherwise find gives npos and
// replace throws.
std::string neuerName(std::string name)
{
    return name.replace(name.find("Adorf Af"), 8, "Adorf Stw");
}

} // namespace

TEST_F(Umbenennung, AlleDateienDesRegistersUndSeineBackupsBekommenDenNeuenNamen)
{
    Registerumbenennung u(o.umgebung);
    ASSERT_TRUE(u.Uebernehmen("Adorf Af", "Adorf Stw"));
    for (const std::string& name : alteDateien) {
        EXPECT_FALSE(o.Existiert(name)) << name;
        // Contained rather than equal, because the log gains lines of its own during the renaming.
        EXPECT_TRUE(Enthaelt(o.Lesen(neuerName(name)), "Inhalt von " + name)) << name;
    }
    EXPECT_TRUE(fs::exists(zweiter / "Backup_Adorf Stw_t1Montag15.12.2026.bak"));
    EXPECT_FALSE(fs::exists(zweiter / "Backup_Adorf Af_t1Montag15.12.2026.bak"));
    EXPECT_TRUE(fs::exists(zweiter / "Adorf StwAenderungsnachweis.dat"));
    EXPECT_FALSE(fs::exists(zweiter / "Adorf AfAenderungsnachweis.dat"));
    EXPECT_TRUE(o.Existiert("Backup_Adorf Af_Nord_t1Montag15.12.2026.bak"));
    EXPECT_TRUE(o.meldungen.nachrichten.empty());
    // The log moved along and tells of the move.
    EXPECT_TRUE(Enthaelt(o.Lesen("Adorf Stw.log"), "Register \"Adorf Af\" wird als \"Adorf Stw\""));
    // The archive of the new name starts at the first day without a sheet of the old name; the sheets stay.
    EXPECT_FALSE(o.Existiert("Adorf AfTagesblattarchiv.dat"));
    EXPECT_EQ(o.Lesen("Adorf StwTagesblattarchiv.dat"), "11.12.2026\r\n");
    EXPECT_TRUE(fs::exists(OrdnerPfad(TagesblattOrdner(o.Ordner()), "Adorf Af 2026-12-01.pdf")));

    // Taken back: every file has its old name and content again.
    u.Zuruecknehmen();
    for (const std::string& name : alteDateien)
        EXPECT_TRUE(o.Existiert(name)) << name;
    EXPECT_EQ(o.Lesen("Adorf AfTagesblattarchiv.dat"), "01.12.2026\r\n");
    EXPECT_TRUE(fs::exists(zweiter / "Backup_Adorf Af_t1Montag15.12.2026.bak"));
}

TEST_F(Umbenennung, EineVorhandeneDateiDesNeuenNamensVerhindertJedeUmbenennung)
{
    for (const fs::path& da : {o.Ordner() / "Adorf Stw.log", zweiter / "Backup_Adorf Stw_t1Montag15.12.2026.bak"}) {
        std::ofstream(da) << "schon da\r\n";
        const std::vector<std::string> vorher = Dateien();
        Registerumbenennung u(o.umgebung);
        EXPECT_FALSE(u.Uebernehmen("Adorf Af", "Adorf Stw"));
        // Only the old log got its line about the attempt.
        EXPECT_EQ(Dateien(), vorher);
        std::string inhalt;
        std::getline(std::ifstream(da), inhalt);
        // getline removes the \n alone, which is why the \r is still there.
        EXPECT_EQ(inhalt, "schon da\r");
        ASSERT_EQ(o.meldungen.nachrichten.size(), 1u);
        EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[0].text, PfadText(da) + L1(" gibt es schon.")));
        EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[0].text, L1("Alle Dateien behalten ihren bisherigen Namen.")));
        // Message and obstacle are cleared, so the second case starts with the new name free and
        // counts its own message.
        o.meldungen.nachrichten.clear();
        fs::remove(da);
    }
}

TEST_F(Umbenennung, EinFehlerMittendrinNimmtDieSchonUmbenanntenZurueck)
{
    // Declared before u because the function given to it counts through a reference. Comparing
    // with == lets a single call fail: three files are renamed by then, and later calls go
    // through, so the undo is not hindered.
    int aufrufe = 0;
    Registerumbenennung u(o.umgebung, [&aufrufe](const fs::path& von, const fs::path& nach) {
        // The fourth rename fails as a full or write-protected stick would.
        if (++aufrufe == 4)
            return Dateiergebnis::Fehler(EROFS);
        return DateiVerschieben(von, nach);
    });
    const std::vector<std::string> vorher = Dateien();
    EXPECT_FALSE(u.Uebernehmen("Adorf Af", "Adorf Stw"));
    EXPECT_EQ(Dateien(), vorher);
    for (const std::string& name : alteDateien)
        EXPECT_TRUE(Enthaelt(o.Lesen(name), "Inhalt von " + name)) << name;
    ASSERT_EQ(o.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[0].text, L1("lässt sich nicht umbenennen (")));
}

TEST(Dateiverschieben, ErsetztNieEineVorhandeneDatei)
{
    TestOrdner o;
    o.Schreiben("a", "alt");
    o.Schreiben("b", "vorhanden");
    // A plain POSIX rename would silently replace b; this move has to fail with EEXIST and leave
    // both files with their content.
    const Dateiergebnis verschoben = DateiVerschieben(o.Ordner() / "a", o.Ordner() / "b");
    EXPECT_FALSE(verschoben);
    EXPECT_EQ(verschoben.Code(), EEXIST);
    EXPECT_EQ(o.Lesen("a"), "alt");
    EXPECT_EQ(o.Lesen("b"), "vorhanden");
    EXPECT_TRUE(DateiVerschieben(o.Ordner() / "a", o.Ordner() / "c"));
    EXPECT_FALSE(o.Existiert("a"));
    EXPECT_EQ(o.Lesen("c"), "alt");
}
