#include "form/Tageslistensuche.h"

std::optional<std::size_t> ZeileDesZuges(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& zugnummer)
{
    // An empty number would match any cancelled train (its column 1 is empty).
    if (zugnummer.empty())
        return std::nullopt;
    const COleDateTime mitternacht = tag.Mitternacht();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Listenzeile& zeile = zeilen[i];
        if (zeile.art == Zeilenart::Zug && zeile.zugnummer == zugnummer && zeile.tag == mitternacht)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ZeileDerBetra(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag,
                                         const std::string& nummer)
{
    if (nummer.empty())
        return std::nullopt;
    const COleDateTime mitternacht = tag.Mitternacht();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Listenzeile& zeile = zeilen[i];
        // With "Betren zusammenfassen" the day's one row counts every Betra of the day.
        if (zeile.art == Zeilenart::Betra && zeile.tag == mitternacht &&
            (zeile.zugnummer == nummer || zeile.betren > 0))
            return i;
    }
    return std::nullopt;
}
