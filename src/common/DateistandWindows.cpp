#include "common/Dateistand.h"

#include <windows.h>

#include "common/Datei.h"

// The stamp from the file's own record: volume and file index stand for device and inode, the last write time comes
// to 100 ns (two saves within one second differ), converted to nanoseconds since 1970 as on other systems.
Dateistand Dateistand::Lesen(const std::filesystem::path& pfad)
{
    const Dateigriff datei(reinterpret_cast<std::intptr_t>(
        CreateFileW(WindowsPfad(pfad).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!datei.Offen() || !GetFileInformationByHandle(reinterpret_cast<HANDLE>(datei.Wert()), &info))
        return {};
    constexpr std::int64_t von1601bis1970 = 116444736000000000; // in 100 ns
    const std::int64_t geschrieben = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
    Dateistand stand;
    stand.vorhanden = true;
    stand.geraet = info.dwVolumeSerialNumber;
    stand.knoten = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stand.groesse =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    stand.geaendertNs = (geschrieben - von1601bis1970) * 100;
    return stand;
}
