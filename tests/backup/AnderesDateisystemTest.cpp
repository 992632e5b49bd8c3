/*
 * Runs the backup against a second folder that is a small mounted file system, in three stages on
 * one fixture: a copy that succeeds, one that runs out of space and one whose target folder is
 * gone. Each stage builds on the files and error entries left by the one before, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "backup/GepruefteKopie.h"
#include "backup/SicherungHilfen.h"
#include "backup/Warnzeile.h"
#include "common/Datei.h"
#include "common/Dateistand.h"

using namespace sicherungstest;

namespace {

std::uint64_t geraet(const std::filesystem::path& pfad)
{
    return Dateistand::Lesen(pfad).geraet;
}

TEST(AnderesDateisystem, BackupsReachAnotherFileSystemAndAPulledStickIsAFailedBackup)
{
    TW_NUR_UNTER_LINUX("another file system is a tmpfs mounted as root");
    Sicherungsordner s;
    const std::filesystem::path stickordner = s.zweiter.Ordner() / "stick";
    std::filesystem::create_directory(stickordner);
    Stick stick(stickordner, "64k");
    if (!stick.Eingehaengt())
        GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root): die Kopie auf ein anderes Dateisystem bleibt ungeprüft";
    // Without two different devices the copy would stay on one file system and the test would
    // prove nothing about crossing over.
    ASSERT_NE(geraet(stickordner), geraet(s.t.Ordner()));
    s.umgebung.einstellungen.Backupverzeichniss = PfadText(stickordner) + "/";
    s.Register("14.12.2026", "13.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.t.Schreiben("Backupfehler.dat", "");
    s.sicherung.Zweites().Startpruefung();
    s.umgebung.einstellungen.Backupverzeichniss = PfadText(stickordner) + "/";

    s.sicherung.SicherungenPruefen();
    const std::string name = "Backup_Adorf Af_t1Montag15.12.2026.bak";
    EXPECT_EQ(Dateien(stickordner), std::vector<std::string>{name});
    EXPECT_EQ(s.t.Lesen("Adorf AfBackup.dat"), "15.12.2026\r\n13.12.2026\r\n01.12.2026");

    // The stick is full: the copy breaks off and the earlier backup on it stays whole.
    std::string gross;
    // 4000 lines of 65 bytes make 260,000 bytes, far more than the 64k of the mount, so the copy
    // must run out of space.
    for (int i = 0; i < 4000; ++i)
        gross += "4711#01.12.2026#31.12.2026#eine lange Zeile mit vielen Angaben#\r\n";
    s.t.Schreiben("Adorf AfTagesweiser.dat", gross);
    s.sicherung.Tagesbackup();
    std::string alt;
    ASSERT_TRUE(DateiLesen(stickordner / name, alt));
    EXPECT_EQ(alt, "eins\r\nzwei\r\n");
    // The single name also shows that no partial file stays behind from the broken copy.
    EXPECT_EQ(Dateien(stickordner), std::vector<std::string>{name});
    EXPECT_EQ(s.Anzeige().text, warntext::TagesbackupZweitordner());

    // The stick is pulled out in the middle of the work: the folder is gone with it.
    s.t.Schreiben("Adorf AfTagesweiser.dat", "drei\r\n");
    // Unmounting comes first, since a directory still in use as a mount point cannot be removed.
    stick.Abziehen();
    std::filesystem::remove(stickordner);
    EXPECT_EQ(s.sicherung.Tagesbackup(), Kopierergebnis::NichtAngelegt);
    EXPECT_EQ(s.t.Lesen(name), "drei\r\n"); // the program folder's backup is made all the same
    // The same path stands twice: a repeated failure is appended as a further line, not merged
    // with the earlier one.
    EXPECT_EQ(s.t.Lesen("Backupfehler.dat"), PfadText(stickordner) + "/" + name + " Fehlercode:0\r\n" +
                                                 PfadText(stickordner) + "/" + name + " Fehlercode:0\r\n");
    EXPECT_FALSE(s.sicherung.Zweites().Korrekt());
}

} // namespace
