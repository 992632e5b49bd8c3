/*
 * Takes a comparable snapshot of the data files and finds a list row again after a rebuild. The
 * row search goes from strict to loose, and the first pass with a hit decides.
 */
#include "app/Datenabgleich.h"

#include <algorithm>

#include "common/Dateinamen.h"
#include "common/Umgebung.h"

std::vector<std::filesystem::path> Datendateien(const Umgebung& umgebung)
{
    return {umgebung.StellwerkPfad(Dateinamen::Eintraege), umgebung.StellwerkPfad(Dateinamen::Bedarfszuege)};
}

Datendateistand Datendateistand::Lesen(const Umgebung& umgebung)
{
    Datendateistand stand;
    // Kept in the order of Datendateien, because snapshots are compared position by position.
    for (const std::filesystem::path& pfad : Datendateien(umgebung))
        stand.dateien.push_back(Dateistand::Lesen(pfad));
    return stand;
}

std::optional<std::size_t> ZeileWiederfinden(const std::vector<Listenzeile>& zeilen, const Listenzeile& gesucht)
{
    auto suchen = [&zeilen](const auto& passt) -> std::optional<std::size_t> {
        const auto it = std::find_if(zeilen.begin(), zeilen.end(), passt);
        if (it == zeilen.end())
            return std::nullopt;
        return static_cast<std::size_t>(it - zeilen.begin());
    };
    if (const auto gleich = suchen([&gesucht](const Listenzeile& z) { return z == gesucht; }))
        return gleich;
    // Empty cells compare equal, so without this check a row lacking day or train would match the
    // first row with the same gaps.
    if (gesucht[SpalteDatum].empty() || (gesucht[SpalteVerkehrt].empty() && gesucht[SpalteFaelltAus].empty()))
        return std::nullopt;
    auto derselbeZug = [&gesucht](const Listenzeile& z) {
        return z[SpalteDatum] == gesucht[SpalteDatum] && z[SpalteVerkehrt] == gesucht[SpalteVerkehrt] &&
               z[SpalteFaelltAus] == gesucht[SpalteFaelltAus];
    };
    if (const auto mitZeiten = suchen([&](const Listenzeile& z) {
            return derselbeZug(z) && z[SpalteAn] == gesucht[SpalteAn] && z[SpalteAb] == gesucht[SpalteAb];
        }))
        return mitZeiten;
    // Times differ everywhere: with the train at indexes 3 and 5, both retimed, this yields 3.
    return suchen(derselbeZug);
}
