#include <gtest/gtest.h>

#include <fstream>

#include "common/Umgebung.h"
#include "platform/LinuxLaufwerke.h"
#include "support/TestUmgebung.h"

namespace fs = std::filesystem;

namespace {

// A fake machine in a temporary folder: a mount table and a sysfs tree with an internal SATA disk (the root file
// system), a USB stick whose disk reports "removable" 0, an SD card in an internal reader (removable 1), an NVMe
// disk in a hot-plug slot, a network file system, and the empty mount point a pulled stick left behind.
class Rechner : public ::testing::Test {
protected:
    Rechner() : wurzel(fs::canonical(t.Ordner()))
    {
#ifdef _WIN32
        return; // the fake machine is made of symbolic links, as sysfs is; every test is skipped
#endif
        for (const char* o :
             {"home/fdl/Tagesweiser", "media/stick/Backup", "media/karte", "media/nvme", "net/share", "media/leer"})
            fs::create_directories(wurzel / o);
        std::ofstream(wurzel / "mountinfo")
            << "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
            << "40 21 8:17 / " << Punkt("media/stick") << " rw - vfat /dev/sdb1 rw\n"
            << "41 21 179:1 / " << Punkt("media/karte") << " rw - vfat /dev/mmcblk0p1 rw\n"
            << "42 21 259:1 / " << Punkt("media/nvme") << " rw - ext4 /dev/nvme0n1p1 rw\n"
            << "43 21 0:52 / " << Punkt("net/share") << " rw - nfs4 server:/share rw\n";
        const std::string pci = "devices/pci0000:00/";
        Geraet("8:1", pci + "0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/sda1", "0", "scsi");
        Geraet("8:17", pci + "0000:00:14.0/usb1/1-2/1-2:1.0/host6/target6:0:0/6:0:0:0/block/sdb/sdb1", "0", "scsi");
        Bus(pci + "0000:00:14.0/usb1/1-2", "usb");
        Bus(pci + "0000:00:14.0/usb1/1-2/1-2:1.0", "usb");
        Geraet("179:1", pci + "0000:00:1a.0/mmc_host/mmc0/mmc0:0001/block/mmcblk0/mmcblk0p1", "1", "mmc");
        Geraet("259:1", pci + "0000:00:1c.0/0000:04:00.0/nvme/nvme0/nvme0n1/nvme0n1p1", "0", "pci");
        Datei(pci + "0000:00:1c.0/0000:04:00.0/removable", "removable\n");
        Datei(pci + "0000:00:17.0/removable", "fixed\n");
    }

    void SetUp() override { TW_NUR_UNTER_LINUX("the drive query reads Linux's mount table and sysfs"); }

    std::string Punkt(const std::string& o) const
    {
        std::string p = (wurzel / o).string();
        std::string aus;
        for (char c : p)
            aus += c == ' ' ? std::string("\\040") : std::string(1, c);
        return aus;
    }
    void Datei(const std::string& pfad, const std::string& inhalt) const
    {
        fs::create_directories((wurzel / "sys" / pfad).parent_path());
        std::ofstream(wurzel / "sys" / pfad) << inhalt;
    }
    void Bus(const std::string& geraet, const std::string& bus) const
    {
        fs::create_directories(wurzel / "sys/bus" / bus);
        fs::create_directories(wurzel / "sys" / geraet);
        fs::create_directory_symlink(wurzel / "sys/bus" / bus, wurzel / "sys" / geraet / "subsystem");
    }
    // A partition below its whole disk, which carries the "removable" flag; dev/block links to the partition.
    void Geraet(const std::string& nummer, const std::string& partition, const std::string& entfernbar,
                const std::string& bus) const
    {
        fs::create_directories(wurzel / "sys" / partition);
        Datei(fs::path(partition).parent_path().string() + "/removable", entfernbar + "\n");
        Bus(fs::path(partition).parent_path().parent_path().parent_path().string(), bus);
        fs::create_directories(wurzel / "sys/dev/block");
        fs::create_directory_symlink(fs::path("../..") / partition, wurzel / "sys/dev/block" / nummer);
    }
    std::string O(const std::string& o) const { return PfadText(wurzel / o); }

    TestOrdner t;
    fs::path wurzel;
    LinuxLaufwerke laufwerke{wurzel / "mountinfo", wurzel / "sys"};
};

TEST_F(Rechner, RemovableDrivesByDiskBusOrSlot)
{
    const struct {
        const char* ordner;
        bool wechsel;
    } faelle[] = {
        {"media/stick", true},            // USB stick: its disk says 0, the bus says USB
        {"media/stick/Backup/", true},    // a folder on it
        {"media/stick/Neu", true},        // missing, but its parent is the stick's mount point
        {"media/stick/Neu/tiefer", true}, // likewise
        {"media/karte", true},            // SD card: the disk says removable
        {"media/nvme", true},             // a disk in a slot marked "removable"
        {"home/fdl/Tagesweiser", false},  // the root file system on the internal disk
        {"home/fdl/fehlt", false},        // missing, and its parent is no mount point
        {"net/share", false},             // network: no block device
        {"media/leer", false},            // the empty mount point of a pulled stick
    };
    for (const auto& f : faelle)
        EXPECT_EQ(laufwerke.IstWechsellaufwerk(O(f.ordner)), f.wechsel) << f.ordner;
    EXPECT_FALSE(laufwerke.IstWechsellaufwerk(""));
    EXPECT_FALSE(laufwerke.IstWechsellaufwerk("media/stick")); // not an absolute path
}

TEST_F(Rechner, SameDriveMeansTheSameMountedDevice)
{
    EXPECT_TRUE(laufwerke.GleichesLaufwerk(O("media/stick/Backup"), O("media/stick")));
    EXPECT_TRUE(laufwerke.GleichesLaufwerk(O("home/fdl/Tagesweiser"), O("media/leer/")));
    EXPECT_TRUE(laufwerke.GleichesLaufwerk(O("home/fdl/Tagesweiser"), O("home/fdl/fehlt")));
    EXPECT_FALSE(laufwerke.GleichesLaufwerk(O("home/fdl/Tagesweiser"), O("media/stick/Backup")));
    EXPECT_FALSE(laufwerke.GleichesLaufwerk(O("media/karte"), O("media/stick")));
}

TEST_F(Rechner, MountPointsWithBlanksAndPulledSticks)
{
    fs::create_directories(wurzel / "media/USB STICK");
    std::ofstream(wurzel / "mountinfo", std::ios::app)
        << "44 21 8:17 / " << Punkt("media/USB STICK") << " rw - vfat x\n";
    EXPECT_TRUE(laufwerke.IstWechsellaufwerk(O("media/USB STICK/")));

    // The table is read anew: once the stick's line is gone its folder counts as the root drive's.
    std::ofstream(wurzel / "mountinfo") << "21 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
    EXPECT_FALSE(laufwerke.IstWechsellaufwerk(O("media/stick")));
    EXPECT_TRUE(laufwerke.GleichesLaufwerk(O("media/stick"), O("home/fdl")));
}

TEST_F(Rechner, MountedRemovableDrivesWithTheirLabels)
{
    // udev's label links, with a blank written as "\x20"; the card has none.
    fs::create_directories(wurzel / "by-label");
    fs::create_symlink("../../sdb1", wurzel / "by-label" / "BACKUP\\x20FDL");
    fs::create_symlink("../../sda1", wurzel / "by-label" / "System");
    // The stick mounted a second time is offered once.
    std::ofstream(wurzel / "mountinfo", std::ios::app)
        << "44 21 8:17 / " << Punkt("media/leer") << " rw - vfat /dev/sdb1 rw\n";
    const LinuxLaufwerke mitEtiketten{wurzel / "mountinfo", wurzel / "sys", wurzel / "by-label"};

    const std::vector<Wechsellaufwerk> eingesteckt = mitEtiketten.Eingesteckte();

    ASSERT_EQ(eingesteckt.size(), 3u);
    EXPECT_EQ(eingesteckt[0].ordner, O("media/stick"));
    EXPECT_EQ(eingesteckt[0].bezeichnung, "BACKUP FDL");
    EXPECT_EQ(eingesteckt[1].ordner, O("media/karte"));
    EXPECT_EQ(eingesteckt[1].bezeichnung, "karte");
    EXPECT_EQ(eingesteckt[2].ordner, O("media/nvme"));
}

TEST(LinuxLaufwerkeSystem, TheRootFileSystemIsNoRemovableDrive)
{
    TW_NUR_UNTER_LINUX("the drive query reads Linux's mount table and sysfs");
    const LinuxLaufwerke laufwerke;
    EXPECT_FALSE(laufwerke.IstWechsellaufwerk("/"));
    EXPECT_FALSE(laufwerke.IstWechsellaufwerk("/gibt/es/nicht"));
    EXPECT_TRUE(laufwerke.GleichesLaufwerk("/", "/gibt/es/nicht"));
}

} // namespace
