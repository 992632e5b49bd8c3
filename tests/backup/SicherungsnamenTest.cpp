#include <gtest/gtest.h>

#include "backup/Sicherungsnamen.h"
#include "common/Latin1.h"

TEST(Sicherungsnamen, CodesNameTheDayAndMonthBefore)
{
    const struct {
        const char* heute;
        const char* tag;
        const char* monat;
    } faelle[] = {
        {"14.12.2020", "t7Sonntag", "m11November"},                                                // a Monday
        {"15.12.2026", "t1Montag", "m11November"},     {"13.12.2026", "t6Samstag", "m11November"}, // a Sunday
        {"01.01.2027", "t4Donnerstag", "m12Dezember"}, {"01.03.2027", "t7Sonntag", "m2Februar"},
        {"01.04.2027", "t3Mittwoch", "m3März"},
    };
    for (const auto& f : faelle) {
        const COleDateTime heute = COleDateTime::Parse(f.heute);
        EXPECT_EQ(Wochentagskuerzel(heute), f.tag) << f.heute;
        EXPECT_EQ(Monatskuerzel(heute), L1(f.monat)) << f.heute;
    }
    const COleDateTime montag = COleDateTime::Parse("14.12.2020");
    EXPECT_EQ(Backupname("Eschenau Ef", Wochentagskuerzel(montag), montag),
              "Backup_Eschenau Ef_t7Sonntag14.12.2020.bak");
    EXPECT_EQ(Backupname("Eschenau Ef", Monatskuerzel(montag), montag), "Backup_Eschenau Ef_m11November14.12.2020.bak");
}

TEST(Sicherungsnamen, RotationPatternMatchesOnlyOlderBackupsOfTheSameKind)
{
    const std::string muster = Rotationsmuster("Backup_Adorf Af_m1Januar01.02.2027.bak");
    EXPECT_EQ(muster, "Backup_Adorf Af_m1Januar*.bak");
    EXPECT_TRUE(PasstZuMuster("Backup_Adorf Af_m1Januar03.02.2026.bak", muster));
    EXPECT_FALSE(PasstZuMuster("Backup_Adorf Af_m10Oktober03.11.2026.bak", muster));
    EXPECT_FALSE(PasstZuMuster("Backup_Adorf Af_m1Januar03.02.2026.bak.alt", muster));
    EXPECT_FALSE(PasstZuMuster("backup_Adorf Af_m1Januar03.02.2026.bak", muster));

    const std::string satz = Backupsatzmuster("Adorf Af");
    EXPECT_TRUE(PasstZuMuster("Backup_Adorf Af_t1Montag15.12.2026.bak", satz));
    EXPECT_TRUE(PasstZuMuster("Backup_Adorf Afx.bak", satz)); // as the listing of the folder gives it
    EXPECT_FALSE(PasstZuMuster("Backup_Bedorf Bf_t1Montag15.12.2026.bak", satz));
    EXPECT_FALSE(PasstZuMuster("tempfile.bak", satz));
}

TEST(Sicherungsnamen, NewerByTheMomentInTheNameElseByTheLastChange)
{
    const COleDateTime ohne(0.0, COleDateTime::invalid);
    const COleDateTime frueh = COleDateTime::Datum(2026, 12, 15, 8, 0, 0);
    const COleDateTime spaet = COleDateTime::Datum(2026, 12, 15, 20, 0, 0);
    const struct {
        std::string a;
        COleDateTime aenderungA;
        std::string b;
        COleDateTime aenderungB;
    } neuerAlsB[] = {
        // The date in the name counts, not when the file was last written (a set copied back from the stick).
        {"Backup_A_t1Montag15.12.2026.bak", frueh, "Backup_A_t7Sonntag14.12.2026.bak", spaet},
        {"Backup_A_t1Montag15.12.2026.bak", ohne, "Backup_A_m10Oktober01.11.2026.bak", ohne},
        // A kept register carries its time: later on the same day than that day's backup.
        {L1("Backup_A_vor Zurücklesen_2026-12-15_09-14-05.bak"), ohne, "Backup_A_t1Montag15.12.2026.bak", spaet},
        // A name without a date is placed by its last change.
        {"eigenes.bak", spaet, "Backup_A_t1Montag15.12.2026.bak", ohne},
        {"Backup_A_t7Sonntag14.12.2026.bak", ohne, "eigenes.bak", COleDateTime::Datum(2026, 12, 13, 23, 0, 0)},
        // The same moment: the later change, then the name.
        {"Backup_B_t1Montag15.12.2026.bak", spaet, "Backup_A_t1Montag15.12.2026.bak", frueh},
        {"Backup_A_t1Montag15.12.2026.bak", frueh, "Backup_B_t1Montag15.12.2026.bak", frueh},
        // Without any date: oldest.
        {"eigenes.bak", frueh, "anderes.bak", ohne},
    };
    for (const auto& f : neuerAlsB) {
        EXPECT_TRUE(NeuereSicherung(f.a, f.aenderungA, f.b, f.aenderungB)) << f.a << " / " << f.b;
        EXPECT_FALSE(NeuereSicherung(f.b, f.aenderungB, f.a, f.aenderungA)) << f.b << " / " << f.a;
    }
}

TEST(Sicherungsnamen, NeuerNameNurFuerDieBackupsDiesesStellwerks)
{
    const std::pair<const char*, std::optional<std::string>> faelle[] = {
        {"Backup_Adorf Af_t1Montag15.12.2026.bak", "Backup_Adorf Stw_t1Montag15.12.2026.bak"},
        {"Backup_Adorf Af_m10Oktober03.11.2026.bak", "Backup_Adorf Stw_m10Oktober03.11.2026.bak"},
        {"Backup_Adorf Af_vor Zur\xFC" "cklesen_2026-12-01_08-00-00.bak",
         "Backup_Adorf Stw_vor Zur\xFC" "cklesen_2026-12-01_08-00-00.bak"},
        // Another box whose name begins with this one's, and names that are no backup of it.
        {"Backup_Adorf Af_Nord_t1Montag15.12.2026.bak", std::nullopt},
        {"Backup_Adorf Af_t1Montag15.12.2026.bak.alt", std::nullopt},
        {"Backup_Adorf Af_Montag.bak", std::nullopt},
        {"Backup_Adorf Afx_t1Montag15.12.2026.bak", std::nullopt},
        {"Adorf AfTagesweiser.dat", std::nullopt},
    };
    for (const auto& [name, neu] : faelle)
        EXPECT_EQ(BackupnameFuerNeuenNamen(name, "Adorf Af", "Adorf Stw"), neu) << name;
}
