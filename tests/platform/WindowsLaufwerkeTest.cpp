#include <gtest/gtest.h>

#include <filesystem>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "platform/FakeLaufwerksabfrage.h"
#include "platform/SystemLaufwerke.h"
#include "platform/WindowsLaufwerke.h"
#include "support/TestUmgebung.h"

namespace {

using Art = Laufwerksart;

// A desk computer: the system disk, a DVD drive, a USB stick, a USB hard disk that reports itself as fixed, a card
// reader without a card, a network drive and a RAM disk.
class Windowsrechner : public ::testing::Test {
protected:
    Windowsrechner()
    {
        auto fake = std::make_unique<FakeLaufwerksabfrage>();
        abfrage = fake.get();
        abfrage->laufwerke = {
            {'C', {Art::fest, false, std::string("System")}},    {'D', {Art::cd, false, std::string("DVD")}},
            {'E', {Art::wechselbar, true, L1("Sicherung Süd")}}, {'F', {Art::fest, true, std::string()}},
            {'G', {Art::wechselbar, false, std::nullopt}},       {'H', {Art::netz, false, std::string("Daten")}},
            {'R', {Art::ramdisk, false, std::string("RAM")}}};
        laufwerke = std::make_unique<WindowsLaufwerke>(std::move(fake));
    }

    FakeLaufwerksabfrage* abfrage;
    std::unique_ptr<WindowsLaufwerke> laufwerke;
};

TEST_F(Windowsrechner, OnlyRemovableDrivesWithAMediumHoldTheSecondFolder)
{
    const struct {
        const char* ordner;
        bool wechsel;
    } faelle[] = {
        {"E:\\Tagesweiser-Backup\\", true},        // as earlier versions stored it
        {"e:/Tagesweiser-Backup/", true},          // as Qt's chooser gives it
        {"E:", true},                              // the drive itself
        {"\\\\?\\E:\\Tagesweiser-Backup\\", true}, // the long form
        {"F:\\Sicherung\\", true},                 // a USB hard disk that says "fixed"
        {"C:\\Tagesweiser\\", false},              // the internal disk
        {"G:\\", false},                           // a card reader without a card
        {"H:\\Sicherung\\", false},                // network
        {"D:\\", false},                           // CD
        {"R:\\", false},                           // RAM disk
        {"K:\\Sicherung\\", false},                // no such drive
        {"\\\\server\\share\\", false},            // a network path
        {"E:Tagesweiser-Backup\\", false},         // relative to E:'s current folder, not a folder on E:
        {"Tagesweiser-Backup\\", false},           // relative
        {"/media/stick/", false},                  // a Linux path
        {"", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(laufwerke->IstWechsellaufwerk(f.ordner), f.wechsel) << f.ordner;
}

TEST_F(Windowsrechner, EingesteckteListsRemovableDrivesWithAMediumByLetterAndLabel)
{
    const std::vector<Wechsellaufwerk> eingesteckt = laufwerke->Eingesteckte();
    ASSERT_EQ(eingesteckt.size(), 2u);
    EXPECT_EQ(eingesteckt[0].ordner, "E:\\");
    EXPECT_EQ(eingesteckt[0].bezeichnung, L1("Sicherung Süd"));
    EXPECT_EQ(eingesteckt[1].ordner, "F:\\");
    EXPECT_EQ(eingesteckt[1].bezeichnung, L1("Wechseldatenträger")); // a medium without a label
}

TEST_F(Windowsrechner, AStickPulledOutAndPutBackCountsAtOnce)
{
    const std::string ordner = "E:\\Tagesweiser-Backup\\";
    abfrage->laufwerke.erase('E');
    EXPECT_FALSE(laufwerke->IstWechsellaufwerk(ordner));
    EXPECT_EQ(laufwerke->Eingesteckte().size(), 1u);

    abfrage->laufwerke['E'] = {Art::wechselbar, true, std::string("STICK")};
    EXPECT_TRUE(laufwerke->IstWechsellaufwerk(ordner));
    EXPECT_EQ(laufwerke->Eingesteckte().front().bezeichnung, "STICK");

    // A card goes into the reader, keeping its letter G:.
    abfrage->laufwerke['G'].datentraeger = std::string("KARTE");
    EXPECT_TRUE(laufwerke->IstWechsellaufwerk("G:\\"));
    EXPECT_EQ(laufwerke->Eingesteckte().size(), 3u);
}

TEST_F(Windowsrechner, SameDriveByLetterInEitherCaseAndWithEitherSeparator)
{
    const struct {
        const char* a;
        const char* b;
        bool gleich;
    } faelle[] = {
        {"C:\\Tagesweiser\\", "C:\\Tagesweiser\\Sicherung\\", true},
        {"C:\\Tagesweiser\\", "c:/Sicherung/", true},
        {"\\\\?\\C:\\Tagesweiser\\", "C:\\Sicherung\\", true},
        {"C:\\Tagesweiser\\", "E:\\Tagesweiser-Backup\\", false},
        {"\\\\Server\\Freigabe\\Tagesweiser\\", "\\\\server\\freigabe\\Sicherung\\", true},
        {"\\\\server\\eins\\", "\\\\server\\zwei\\", false},
        {"\\\\?\\UNC\\server\\eins\\Tagesweiser\\", "//server/eins/", true},
        {"C:\\Tagesweiser\\", "\\\\server\\c\\", false},
        // Paths that name no drive are never taken for the same drive, not even when they are equal.
        {"Tagesweiser\\", "Tagesweiser\\", false},
        {"/home/fdl/Tagesweiser/", "/home/fdl/Tagesweiser/", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(laufwerke->GleichesLaufwerk(f.a, f.b), f.gleich) << f.a << " | " << f.b;
        EXPECT_EQ(laufwerke->GleichesLaufwerk(f.b, f.a), f.gleich) << f.b << " | " << f.a;
    }
}

// The real system calls: the drive of the temporary folder (the system disk) is fixed, and whatever the machine
// lists as plugged in is removable by the same queries.
TEST(WindowsLaufwerkeSystem, TheSystemDiskIsNoRemovableDrive)
{
    TW_NUR_UNTER_WINDOWS("the drive queries are Windows' system calls");
    const std::unique_ptr<Laufwerke> laufwerke = SystemLaufwerke();
    const std::string temp = PfadText(std::filesystem::temp_directory_path());
    ASSERT_EQ(LaufwerkVon(temp).size(), 2u) << temp;
    EXPECT_FALSE(laufwerke->IstWechsellaufwerk(temp));
    EXPECT_TRUE(laufwerke->GleichesLaufwerk(temp, LaufwerkVon(temp) + "\\gibt\\es\\nicht\\"));
    for (const Wechsellaufwerk& l : laufwerke->Eingesteckte())
        EXPECT_TRUE(laufwerke->IstWechsellaufwerk(l.ordner)) << l.ordner;
}

} // namespace
