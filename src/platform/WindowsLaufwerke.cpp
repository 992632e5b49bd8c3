/*
 * Reduces a folder's text to a drive key and answers the drive queries from it. LaufwerkVon works
 * on the text alone and gives a letter key, a share key or nothing. IstWechsellaufwerk and
 * Eingesteckte both decide through wechselmedium, which asks m_abfrage about one letter, while
 * GleichesLaufwerk compares two keys and asks the system nothing.
 */
#include "platform/WindowsLaufwerke.h"

#include "common/Latin1.h"

namespace {

bool trenner(char c)
{
    return c == '\\' || c == '/';
}

bool buchstabe(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char gross(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string LaufwerkVon(const std::string& ordner)
{
    std::string pfad = ordner;
    // The long form "\\?\E:\..." or "\\?\UNC\server\share\..." of the same paths.
    if (pfad.size() >= 4 && trenner(pfad[0]) && trenner(pfad[1]) && pfad[2] == '?' && trenner(pfad[3])) {
        pfad.erase(0, 4);
        // "\\?\UNC\Srv\Daten\x" is "UNC\Srv\Daten\x" by now and becomes "\\Srv\Daten\x", which the
        // share branch below takes.
        if (pfad.size() >= 4 && KleinAZ(pfad.substr(0, 3)) == "unc" && trenner(pfad[3]))
            pfad = "\\\\" + pfad.substr(4);
    }
    // "E:" alone counts, but "E:x" is relative to the current folder of that drive and ends as an
    // empty key.
    if (pfad.size() >= 2 && buchstabe(pfad[0]) && pfad[1] == ':' && (pfad.size() == 2 || trenner(pfad[2])))
        return std::string{gross(pfad[0]), ':'};
    if (pfad.size() > 2 && trenner(pfad[0]) && trenner(pfad[1]) && !trenner(pfad[2])) {
        const size_t server = pfad.find_first_of("\\/", 2);
        if (server == std::string::npos)
            return std::string();
        const size_t freigabe = pfad.find_first_of("\\/", server + 1);
        // For "\\Srv\Daten\x" server is 5 and freigabe 11, so the name takes 5 characters from
        // index 6: "Daten".
        const std::string name =
            pfad.substr(server + 1, freigabe == std::string::npos ? std::string::npos : freigabe - server - 1);
        if (name.empty())
            return std::string();
        return KleinAZ("\\\\" + pfad.substr(2, server - 2) + "\\" + name);
    }
    return std::string();
}

WindowsLaufwerke::WindowsLaufwerke(std::unique_ptr<Laufwerksabfrage> abfrage) : m_abfrage(std::move(abfrage)) {}

std::optional<std::string> WindowsLaufwerke::wechselmedium(char b) const
{
    const Laufwerksart art = m_abfrage->Art(b);
    if (art != Laufwerksart::wechselbar && !(art == Laufwerksart::fest && m_abfrage->AmUsb(b)))
        return std::nullopt;
    // An empty card-reader slot keeps its letter: without a medium the drive is as good as pulled out.
    return m_abfrage->Datentraeger(b);
}

bool WindowsLaufwerke::IstWechsellaufwerk(const std::string& ordner) const
{
    const std::string laufwerk = LaufwerkVon(ordner);
    // Only a letter key has two characters; a share key is longer, so m_abfrage is never asked
    // about a network path.
    return laufwerk.size() == 2 && wechselmedium(laufwerk[0]).has_value();
}

bool WindowsLaufwerke::GleichesLaufwerk(const std::string& ordner1, const std::string& ordner2) const
{
    const std::string laufwerk = LaufwerkVon(ordner1);
    // Without the check for empty, two relative paths would count as the same drive.
    return !laufwerk.empty() && laufwerk == LaufwerkVon(ordner2);
}

std::vector<Wechsellaufwerk> WindowsLaufwerke::Eingesteckte() const
{
    std::vector<Wechsellaufwerk> laufwerke;
    const std::uint32_t buchstaben = m_abfrage->Buchstaben();
    // Bit 0 stands for A, so a mask of 0x14 gives C and E.
    for (int i = 0; i < 26; ++i) {
        const char b = static_cast<char>('A' + i);
        if (!(buchstaben & (std::uint32_t{1} << i)))
            continue;
        const std::optional<std::string> etikett = wechselmedium(b);
        if (etikett)
            laufwerke.push_back({std::string{b, ':', '\\'}, etikett->empty() ? L1("Wechseldatenträger") : *etikett});
    }
    return laufwerke;
}
