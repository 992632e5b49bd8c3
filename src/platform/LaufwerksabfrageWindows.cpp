#include "platform/Laufwerksabfrage.h"

#include <windows.h>
#include <winioctl.h>

#include <cstddef>
#include <filesystem>

#include "common/Umgebung.h"
#include "platform/SystemLaufwerke.h"
#include "platform/WindowsLaufwerke.h"

namespace {

// The drive queries of the running Windows.
class SystemLaufwerksabfrage : public Laufwerksabfrage {
public:
    std::uint32_t Buchstaben() const override { return GetLogicalDrives(); }

    Laufwerksart Art(char buchstabe) const override
    {
        const wchar_t wurzel[] = {static_cast<wchar_t>(buchstabe), L':', L'\\', L'\0'};
        switch (GetDriveTypeW(wurzel)) {
        case DRIVE_NO_ROOT_DIR: return Laufwerksart::fehlt;
        case DRIVE_REMOVABLE: return Laufwerksart::wechselbar;
        case DRIVE_FIXED: return Laufwerksart::fest;
        case DRIVE_REMOTE: return Laufwerksart::netz;
        case DRIVE_CDROM: return Laufwerksart::cd;
        case DRIVE_RAMDISK: return Laufwerksart::ramdisk;
        default: return Laufwerksart::unbekannt;
        }
    }

    bool AmUsb(char buchstabe) const override
    {
        // The volume opened without access rights: enough to ask for the device's description.
        const wchar_t geraet[] = {L'\\', L'\\', L'.', L'\\', static_cast<wchar_t>(buchstabe), L':', L'\0'};
        const HANDLE h = CreateFileW(geraet, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return false;
        STORAGE_PROPERTY_QUERY frage{};
        frage.PropertyId = StorageDeviceProperty;
        frage.QueryType = PropertyStandardQuery;
        // The fixed part of the description is enough; its variable strings follow beyond it and are not needed.
        STORAGE_DEVICE_DESCRIPTOR beschreibung{};
        DWORD erhalten = 0;
        const BOOL ok = DeviceIoControl(h, IOCTL_STORAGE_QUERY_PROPERTY, &frage, sizeof(frage), &beschreibung,
                                        sizeof(beschreibung), &erhalten, nullptr);
        CloseHandle(h);
        return ok && erhalten >= offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) + sizeof(beschreibung.BusType) &&
               beschreibung.BusType == BusTypeUsb;
    }

    std::optional<std::string> Datentraeger(char buchstabe) const override
    {
        const wchar_t wurzel[] = {static_cast<wchar_t>(buchstabe), L':', L'\\', L'\0'};
        wchar_t name[MAX_PATH + 1] = {};
        // An empty drive answers with an error instead of asking the user to insert a medium.
        DWORD vorher = 0;
        SetThreadErrorMode(SEM_FAILCRITICALERRORS, &vorher);
        // A medium is in when its volume answers and its root can be reached (a drive whose folder is gone may still
        // answer with its volume, as Wine's drives do).
        const BOOL ok = GetVolumeInformationW(wurzel, name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) &&
                        GetFileAttributesW(wurzel) != INVALID_FILE_ATTRIBUTES;
        SetThreadErrorMode(vorher, nullptr);
        if (!ok)
            return std::nullopt;
        return PfadText(std::filesystem::path(std::wstring(name)));
    }
};

} // namespace

std::unique_ptr<Laufwerke> SystemLaufwerke()
{
    return std::make_unique<WindowsLaufwerke>(std::make_unique<SystemLaufwerksabfrage>());
}
