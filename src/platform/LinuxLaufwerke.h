#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Laufwerke.h"

// The drive queries on Linux, from the kernel's mount table and the device tree in sysfs; both are read anew at
// every query, so a stick plugged in or pulled out counts at once. The paths are handed in so that tests can use a
// fixture in place of /proc and /sys.
class LinuxLaufwerke : public Laufwerke {
public:
    explicit LinuxLaufwerke(std::filesystem::path mounttabelle = "/proc/self/mountinfo",
                            std::filesystem::path sys = "/sys", std::filesystem::path etiketten = "/dev/disk/by-label");

    // The folder lies on a mounted file system whose block device is removable or hot-pluggable: the whole disk
    // says "removable" 1, or a device above it is on the USB bus or says it is "removable" (many USB sticks report
    // 0 for the disk itself). A missing folder counts only when its nearest existing parent is the mount point of
    // such a device; the root file system, network file systems and the empty mount point of a pulled stick do not.
    bool IstWechsellaufwerk(const std::string& ordner) const override;
    // Both folders (or their nearest existing parents) lie on the same mounted device.
    bool GleichesLaufwerk(const std::string& ordner1, const std::string& ordner2) const override;
    // Every mounted removable device once, at its first mount point, named by its file-system label (udev's
    // links in /dev/disk/by-label) or else by the last part of its mount point.
    std::vector<Wechsellaufwerk> Eingesteckte() const override;

    struct Einhaengung {
        std::filesystem::path punkt;
        std::string geraet; // "MAJ:MIN"
        std::string quelle; // the mounted device, e.g. "/dev/sdb1"
    };
    // The mount a folder lies on; with `nurEigene`, a missing folder only when its nearest existing parent is a
    // mount point itself.
    std::optional<Einhaengung> EinhaengungVon(const std::string& ordner, bool nurEigene) const;

private:
    std::vector<Einhaengung> tabelleLesen() const;
    bool geraetEntfernbar(const std::string& geraet) const;
    std::string etikettVon(const std::string& quelle) const;

    std::filesystem::path m_mounttabelle;
    std::filesystem::path m_sys;
    std::filesystem::path m_etiketten;
};
