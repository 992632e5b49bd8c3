/*
 * Takes the local time from Windows, for now or for a given moment, and builds the COleDateTime
 * through one helper that drops the milliseconds.
 */
#include "common/Uhr.h"

#include <windows.h>

namespace {

COleDateTime alsDatum(const SYSTEMTIME& zeit)
{
    return COleDateTime::Datum(zeit.wYear, zeit.wMonth, zeit.wDay, zeit.wHour, zeit.wMinute, zeit.wSecond);
}

} // namespace

COleDateTime SystemUhr::Jetzt() const
{
    SYSTEMTIME lokal{};
    GetLocalTime(&lokal);
    return alsDatum(lokal);
}

COleDateTime Ortszeit(std::int64_t sekundenSeit1970)
{
    // A FILETIME counts steps of 100 ns since 1601, so second 0 becomes 116444736000000000 and
    // second 1 adds 10000000.
    const std::uint64_t einheiten = static_cast<std::uint64_t>(sekundenSeit1970 * 10000000 + 116444736000000000);
    FILETIME weltzeit{};
    weltzeit.dwLowDateTime = static_cast<DWORD>(einheiten & 0xFFFFFFFFu);
    weltzeit.dwHighDateTime = static_cast<DWORD>(einheiten >> 32);
    SYSTEMTIME welt{}, lokal{};
    // Daylight saving follows the converted date, not today's.
    if (!FileTimeToSystemTime(&weltzeit, &welt) || !SystemTimeToTzSpecificLocalTime(nullptr, &welt, &lokal))
        return COleDateTime(0.0, COleDateTime::invalid);
    return alsDatum(lokal);
}
