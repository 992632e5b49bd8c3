#include "common/Uhr.h"

#include <ctime>

// The system clock on POSIX systems; UhrWindows.cpp is the Windows one.

namespace {

COleDateTime alsDatum(std::time_t t)
{
    std::tm lokal{};
    if (!localtime_r(&t, &lokal))
        return COleDateTime(0.0, COleDateTime::invalid);
    return COleDateTime::Datum(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour, lokal.tm_min,
                               lokal.tm_sec);
}

} // namespace

COleDateTime SystemUhr::Jetzt() const
{
    return alsDatum(std::time(nullptr));
}

COleDateTime Ortszeit(std::int64_t sekundenSeit1970)
{
    return alsDatum(static_cast<std::time_t>(sekundenSeit1970));
}
