/*
 * Runs the backup command twice with the same clock, first with a register to copy and then
 * without one. It checks the copies, the dates kept in the backup register, the error log and the
 * exit status.
 */
#include <gtest/gtest.h>

#include "store/Begleitprogramm.h"
#include "support/TestUmgebung.h"

namespace {

TEST(BackupBefehl, MakesTheDueBackupsOnceAndTellsAFailure)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nZeites Backup=\r\n");
    t.Schreiben("Adorf AfTagesweiser.dat", "eins\r\n");
    const std::vector<std::string> aufruf{"--folder", t.Ordner().u8string(), "--now", "15.12.2026 09:00", "backup"};
    auto lauf = begleitprogramm::Ausfuehren(aufruf);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string ordner = (t.Ordner() / "").u8string();
    // The clock stands on Tuesday 15 December, yet the names carry Monday and November: weekday
    // and month are those just past, while the date is that of the run.
    EXPECT_EQ(lauf.aus, ordner + "Backup_Adorf Af_t1Montag15.12.2026.bak\n" + ordner +
                            "Backup_Adorf Af_m11November15.12.2026.bak\n");
    EXPECT_EQ(t.Lesen("Backup_Adorf Af_t1Montag15.12.2026.bak"), "eins\r\n");
    // Without a second folder the register keeps the dates of its creation, only the weekly mark moves.
    EXPECT_EQ(t.Lesen("Adorf AfBackup.dat"), "01.01.2000\r\n15.12.2026\r\n01.01.2000");

    // With its source gone, each of the two backups fails and adds its own line to the log.
    std::filesystem::remove(t.Ordner() / "Adorf AfTagesweiser.dat");
    lauf = begleitprogramm::Ausfuehren(aufruf);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("t1Montag15.12.2026.bak Fehlercode:-2"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(t.Lesen("Backupfehler.dat"), ordner + "Backup_Adorf Af_t1Montag15.12.2026.bak Fehlercode:-2\r\n" +
                                               ordner + "Backup_Adorf Af_m11November15.12.2026.bak Fehlercode:-2\r\n");
    // The command has no --day, so this is wrong use with status 2, not a failed backup with
    // status 1.
    EXPECT_EQ(begleitprogramm::Ausfuehren({"backup", "--day", "15.12.2026"}).status, 2);
}

} // namespace
