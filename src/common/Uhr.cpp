#include "common/Uhr.h"

#include <ctime>

COleDateTime SystemUhr::Jetzt() const
{
    const std::time_t t = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    return COleDateTime::Datum(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour, lokal.tm_min,
                               lokal.tm_sec);
}
