/*
 * Takes a file's stamp with one stat call, which follows symbolic links; if that fails, the
 * default stamp with vorhanden false comes back.
 */
#include "common/Dateistand.h"

#include <sys/stat.h>

// The stamp on POSIX systems; DateistandWindows.cpp is the Windows one.

Dateistand Dateistand::Lesen(const std::filesystem::path& pfad)
{
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0)
        return {};
    Dateistand stand;
    stand.vorhanden = true;
    stand.geraet = static_cast<std::uint64_t>(info.st_dev);
    stand.knoten = static_cast<std::uint64_t>(info.st_ino);
    stand.groesse = static_cast<std::int64_t>(info.st_size);
    // 2 s and 5 ns become 2000000005.
    stand.geaendertNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stand;
}
