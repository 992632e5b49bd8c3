#include "form/Tageslistensuche.h"

namespace {

// The first row of the day (its date cell at midnight) of the kind that names the number; nothing for an empty
// number.
template <typename Trifft>
std::optional<std::size_t> ersteZeileDesTages(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                              const std::string& nummer, Zeilenart art, Trifft trifft)
{
    if (nummer.empty())
        return std::nullopt;
    const COleDateTime mitternacht = tag.Mitternacht();
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].art == art && zeilen[i].tag == mitternacht && trifft(zeilen[i]))
            return i;
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> ZeileDesZuges(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& zugnummer)
{
    // An empty number would match any cancelled train (its column 1 is empty).
    return ersteZeileDesTages(zeilen, tag, zugnummer, Zeilenart::Zug,
                              [&zugnummer](const Listenzeile& zeile) { return zeile.zugnummer == zugnummer; });
}

std::optional<std::size_t> ZeileDerBetra(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& nummer)
{
    // With "Betren zusammenfassen" the day's one row counts every Betra of the day.
    return ersteZeileDesTages(zeilen, tag, nummer, Zeilenart::Betra, [&nummer](const Listenzeile& zeile) {
        return zeile.zugnummer == nummer || zeile.betren > 0;
    });
}
