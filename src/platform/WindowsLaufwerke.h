#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Laufwerke.h"
#include "platform/Laufwerksabfrage.h"

// The drive queries on Windows, decided by drive letter over the system's answers (Laufwerksabfrage), which are
// asked anew at every query, so a stick plugged in or pulled out counts at once. A drive is removable when Windows
// calls it so, or when it is a fixed disk on the USB bus (a USB hard disk), and a medium is in it; network, CD and
// RAM drives are not. Folders are texts as the settings hold them: "E:\Tagesweiser-Backup\" as earlier versions
// stored it, or with "/" as Qt's choosers give it.
class WindowsLaufwerke : public Laufwerke {
public:
    explicit WindowsLaufwerke(std::unique_ptr<Laufwerksabfrage> abfrage);

    bool IstWechsellaufwerk(const std::string& ordner) const override;
    // Both folders name the same drive letter (in either case) or the same network share.
    bool GleichesLaufwerk(const std::string& ordner1, const std::string& ordner2) const override;
    // The removable drives with a medium, by letter ("E:\"), named by their label or "Wechseldatenträger".
    std::vector<Wechsellaufwerk> Eingesteckte() const override;

private:
    // The label of the medium (possibly empty) when the drive is removable and a medium is in it.
    std::optional<std::string> wechselmedium(char buchstabe) const;

    std::unique_ptr<Laufwerksabfrage> m_abfrage;
};

// The drive a folder names: "E:" (upper case) for "E:\...", "e:/..." or "\\?\E:\...", "\\server\share" (lower case)
// for a network path; empty for a relative path or one of another system.
std::string LaufwerkVon(const std::string& ordner);
