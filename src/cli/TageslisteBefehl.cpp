#include "cli/TageslisteBefehl.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <limits>
#include <optional>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"

namespace {

// A whole number in the range of the setting: an optional sign and digits, nothing else.
std::optional<int> ganzeZahl(const std::string& text)
{
    // Position of the first digit, after the sign if there is one.
    size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Refuses an empty text and a lone sign. Ten digits are enough for 2147483647 and keep the
    // value well inside long long, so the range check below sees the true number.
    if (i == text.size() || text.size() - i > 10)
        return std::nullopt;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return std::nullopt;
    const long long wert = GanzzahlWert(text);
    // Ten digits can still be too many for int: 9999999999 gets this far and is refused here.
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(wert);
}

// The rows as JSON text through one array of the 19 cells and one of nlohmann's serializers, both kept from row to row:
// the serializer that each dump() call sets up (its buffers, the locale's separators) cost as much as writing the row.
class JsonZeilen {
public:
    JsonZeilen() : m_zellen(nlohmann::json::array()), m_schreiber(nlohmann::detail::output_adapter<char>(m_text), ' ')
    {
        for (size_t i = 0; i < Listenzeile::size(); ++i)
            m_zellen.push_back("");
    }

    const std::string& Text(const Listenzeile& zeile)
    {
        for (size_t i = 0; i < Listenzeile::size(); ++i)
            m_zellen[i].get_ref<std::string&>() = Utf8AusLatin1(zeile[i]);
        m_text.clear();
        m_schreiber.dump(m_zellen, false, false, 0);
        return m_text;
    }

private:
    nlohmann::json m_zellen;
    std::string m_text;
    nlohmann::detail::serializer<nlohmann::json> m_schreiber;
};

int tageslisteAusgeben(Umgebung& umgebung, const Befehlszeile& zeile)
{
    const auto tag = TagOption(zeile);
    if (!tag)
        return 2;
    std::optional<int> vorschautage;
    if (const auto vorschau = zeile.optionen.find("--preview"); vorschau != zeile.optionen.end()) {
        vorschautage = ganzeZahl(vorschau->second);
        if (!vorschautage)
            return FalscherAufruf("--preview: keine ganze Zahl: " + vorschau->second);
    }

    // No backups and no dialog: the timetable reminder is answered with "Abbrechen".
    Sicherungspruefung keineSicherung;
    FahrplanperiodeAbbrechen abbrechen;
    Tagesauswahl auswahl(umgebung, keineSicherung, abbrechen);
    auswahl.zustand.gewaehlterTag = tag->Mitternacht();
    auswahl.zustand.offeneVonGestern = zeile.optionen.count("--no-yesterday") == 0;
    auswahl.zustand.verspaetungenAnzeigen = zeile.optionen.count("--delays") > 0;
    auswahl.zustand.betrenZusammenfassen = zeile.optionen.count("--combine-betras") > 0;
    if (vorschautage) {
        // "Vorschau =" switched on while the setting holds N; the setting is not written.
        umgebung.einstellungen.Vorschautage = *vorschautage;
        auswahl.zustand.vorschau = true;
        auswahl.VorschauGeklickt();
    } else {
        auswahl.TagGeaendert();
    }

    JsonZeilen json;
    for (const Listenzeile& z : auswahl.Zeilen()) {
        const std::string& text = json.Text(z);
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        std::cout.put('\n');
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace

std::string ZeileAlsJson(const Listenzeile& zeile)
{
    return JsonZeilen().Text(zeile);
}

Befehl TageslisteBefehl()
{
    return {{"daylist", {"--day", "--preview"}, {"--no-yesterday", "--delays", "--combine-betras"}, 0},
            tageslisteAusgeben};
}
