#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What Windows says a drive letter stands for (GetDriveTypeW).
enum class Laufwerksart { unbekannt, fehlt, wechselbar, fest, netz, cd, ramdisk };

// The few drive queries of Windows that WindowsLaufwerke asks, each one system call on a drive letter ('A' ... 'Z').
// The real one is made on Windows only; tests answer with a fake machine.
class Laufwerksabfrage {
public:
    virtual ~Laufwerksabfrage() = default;
    // The letters in use now, bit 0 for A: (GetLogicalDrives).
    virtual std::uint32_t Buchstaben() const = 0;
    // The kind of the drive "X:\" (GetDriveTypeW).
    virtual Laufwerksart Art(char buchstabe) const = 0;
    // Whether the disk behind "X:" hangs on the USB bus (IOCTL_STORAGE_QUERY_PROPERTY on "\\.\X:": BusTypeUsb).
    virtual bool AmUsb(char buchstabe) const = 0;
    // The label of the medium in "X:\" (ISO 8859-1, empty when it has none); nothing when no medium is in the drive,
    // as in an empty card-reader slot (GetVolumeInformationW).
    virtual std::optional<std::string> Datentraeger(char buchstabe) const = 0;
};
