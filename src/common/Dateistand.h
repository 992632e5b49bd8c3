#pragma once

#include <cstdint>
#include <filesystem>

// What a file on disk is at a moment: which file (device and inode), its size and its last change. Two equal states
// of one path mean the file was neither rewritten nor replaced in between (the data files are only ever replaced by a
// rename, which gives a new inode).
struct Dateistand {
    bool vorhanden = false;
    std::uint64_t geraet = 0;
    std::uint64_t knoten = 0;
    std::int64_t groesse = 0;
    std::int64_t geaendertNs = 0;

    static Dateistand Lesen(const std::filesystem::path& pfad);
    bool operator==(const Dateistand& b) const
    {
        return vorhanden == b.vorhanden && geraet == b.geraet && knoten == b.knoten && groesse == b.groesse &&
               geaendertNs == b.geaendertNs;
    }
    bool operator!=(const Dateistand& b) const { return !(*this == b); }
};
