#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/Dateistand.h"
#include "daylist/Listenzeile.h"

class Umgebung;

// The data files whose changes the day list shows: the entries file and the on-demand trains file of the signal
// box in use.
std::vector<std::filesystem::path> Datendateien(const Umgebung& umgebung);

// The state of the data files at one moment. The window remembers it at every rebuild of the list; a notice of the
// file system rebuilds only when the files are no longer in that state, so the window's own writes (each followed
// by a rebuild) never cause a second one.
struct Datendateistand {
    std::vector<Dateistand> dateien;

    static Datendateistand Lesen(const Umgebung& umgebung);
    bool operator==(const Datendateistand& b) const { return dateien == b.dateien; }
    bool operator!=(const Datendateistand& b) const { return !(*this == b); }
};

// The row of a rebuilt list that stands for `gesucht`: the same row, or else the row of the same train on the same
// day (with the same times, if there is one), whose other cells another program may have changed. Nothing when the
// train has left the list. Day headings are found only unchanged.
std::optional<std::size_t> ZeileWiederfinden(const std::vector<Listenzeile>& zeilen, const Listenzeile& gesucht);
