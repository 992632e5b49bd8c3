#include "store/Registerpruefung.h"

#include <string_view>
#include <vector>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Einlegung.h"
#include "store/Protokoll.h"

namespace {

// At most this many numbers are named in the warning line; the log has them all.
constexpr std::size_t genannteZeilen = 5;

// "Zeile 3", "Zeilen 3 und 7", "Zeilen 3, 7, 9, 10, 11 und 4 weitere".
std::string zeilenText(const std::vector<std::size_t>& nummern)
{
    if (nummern.size() == 1)
        return "Zeile " + std::to_string(nummern[0]);
    const std::size_t genannt = nummern.size() > genannteZeilen ? genannteZeilen : nummern.size() - 1;
    std::string t = "Zeilen ";
    for (std::size_t i = 0; i < genannt; ++i)
        t += (i ? ", " : "") + std::to_string(nummern[i]);
    if (nummern.size() > genannteZeilen)
        return t + " und " + std::to_string(nummern.size() - genannteZeilen) + " weitere";
    return t + " und " + std::to_string(nummern.back());
}

// The notice for one data file, after its damaged lines are logged; empty when there are none.
std::string dateiPruefen(const Umgebung& umgebung, const char* name)
{
    const std::filesystem::path pfad = umgebung.StellwerkPfad(name);
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt))
        return std::string(); // a missing file has no damaged line; one that cannot be read the update reports
    std::vector<std::size_t> nummern;
    std::size_t anfang = 0, nummer = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile)) {
        ++nummer;
        if (!ZeileGekuerzt(zeile))
            continue;
        nummern.push_back(nummer);
        Protokollieren(umgebung, PfadText(pfad) + " Zeile " + std::to_string(nummer) +
                                     L1(" ist beschädigt (weniger als 27 Felder) und bleibt unverändert: ") +
                                     std::string(zeile));
    }
    if (nummern.empty())
        return std::string();
    return zeilenText(nummern) + " von " + PfadText(pfad.filename()) +
           (nummern.size() == 1 ? L1(" ist beschädigt und wird nicht angezeigt!")
                                : L1(" sind beschädigt und werden nicht angezeigt!"));
}

} // namespace

std::string GekuerzteZeilenMelden(const Umgebung& umgebung)
{
    std::string hinweis;
    for (const char* name : {Dateinamen::Eintraege, Dateinamen::Bedarfszuege}) {
        const std::string datei = dateiPruefen(umgebung, name);
        if (!datei.empty())
            hinweis += (hinweis.empty() ? "" : " ") + datei;
    }
    return hinweis.empty() ? hinweis : hinweis + L1(" Bitte prüfen (siehe Logdatei).");
}
