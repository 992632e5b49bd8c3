#include "store/Nachweissuche.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The beginning of the event that holds byte p (any byte before its seal line): the line after the seal before it.
std::size_t ereignisanfang(std::string_view n, std::size_t p)
{
    if (p == 0)
        return 0;
    const std::size_t siegel = n.rfind("\nSiegel ", p - 1);
    if (siegel == npos)
        return 0;
    const std::size_t lf = n.find('\n', siegel + 1);
    return lf == npos ? n.size() : lf + 1;
}

// The number and value of the seal line that ends just before `anfang` (nothing before event 1).
bool siegelDavor(std::string_view n, std::size_t anfang, std::uint64_t& nr, Sha256Wert& wert)
{
    nr = 0;
    wert = Sha256Wert{};
    if (anfang == 0)
        return true;
    if (anfang < 2 || n[anfang - 1] != '\n' || n[anfang - 2] != '\r')
        return false;
    const std::size_t lf = anfang >= 3 ? n.rfind('\n', anfang - 3) : npos;
    const std::size_t zeile = lf == npos ? 0 : lf + 1;
    return SiegelzeileLesen(n.substr(zeile, anfang - 2 - zeile), nr, wert);
}

} // namespace

bool EreignisBei(std::string_view n, std::size_t anfang, Nachweiseintrag& e, std::size_t& ende)
{
    std::uint64_t vorNr = 0;
    Sha256Wert vorher{};
    if (anfang >= n.size() || !siegelDavor(n, anfang, vorNr, vorher))
        return false;
    // Only a seal line begins with "Siegel ": record lines stand after "- " or "+ ", header values on their keys.
    const std::size_t siegel = n.find("\r\nSiegel ", anfang > 0 ? anfang - 2 : 0);
    if (siegel == npos)
        return false;
    const std::size_t lf = n.find('\n', siegel + 2);
    std::uint64_t nr = 0;
    Sha256Wert wert{};
    if (lf == npos || n[lf - 1] != '\r' || !SiegelzeileLesen(n.substr(siegel + 2, lf - 1 - siegel - 2), nr, wert))
        return false;
    const std::string_view text = n.substr(anfang, siegel + 2 - anfang);
    if (nr != vorNr + 1 || Kettenwert(vorher, text) != wert || !EintragLesen(text, nr, e))
        return false;
    e.siegel = wert;
    ende = lf + 1;
    return true;
}

std::vector<Nachweiseintrag> EreignisseDesZuges(std::string_view n, std::string_view zug)
{
    std::vector<Nachweiseintrag> ereignisse;
    if (zug.empty())
        return ereignisse;
    // A record line of the train: "- N#" or "+ N#" at a line's beginning; lines are passed over by memchr, which is
    // faster on a long record than a search for the pattern.
    const char* const anfangZeiger = n.data();
    const std::size_t laenge = zug.size();
    std::size_t weiter = 0; // the end of the last event taken
    std::size_t p = 0;
    while (p < n.size()) {
        const void* lf = std::memchr(anfangZeiger + p, '\n', n.size() - p);
        if (!lf)
            break;
        p = static_cast<std::size_t>(static_cast<const char*>(lf) - anfangZeiger) + 1;
        if (p + 3 + laenge > n.size() || (n[p] != '-' && n[p] != '+') || n[p + 1] != ' ' || p < weiter ||
            n.compare(p + 2, laenge, zug) != 0 || n[p + 2 + laenge] != '#')
            continue;
        Nachweiseintrag e;
        std::size_t ende = 0;
        if (EreignisBei(n, ereignisanfang(n, p), e, ende)) {
            weiter = ende;
            p = ende - 1; // the line end before the next event
            ereignisse.push_back(std::move(e));
        }
    }
    return ereignisse;
}

std::vector<Nachweiseintrag> EreignisseAb(std::string_view n, std::size_t ab, std::size_t* ende)
{
    std::vector<Nachweiseintrag> ereignisse;
    Nachweiseintrag e;
    std::size_t naechstes = 0;
    while (ab < n.size() && EreignisBei(n, ab, e, naechstes)) {
        ereignisse.push_back(std::move(e));
        ab = naechstes;
    }
    if (ende)
        *ende = ab;
    return ereignisse;
}

std::size_t LetztesEreignis(std::string_view n, std::string_view vorgang, std::size_t vor)
{
    const std::string muster = "\r\nVorgang " + std::string(vorgang);
    std::size_t suche = std::min(vor, n.size());
    while (suche > 0) {
        const std::size_t p = n.rfind(muster, suche - 1);
        if (p == npos)
            return npos;
        const std::size_t anfang = ereignisanfang(n, p);
        Nachweiseintrag e;
        std::size_t ende = 0;
        if (anfang < vor && EreignisBei(n, anfang, e, ende) && e.vorgang.compare(0, vorgang.size(), vorgang) == 0)
            return anfang;
        suche = p;
    }
    return npos;
}

std::size_t ErstesEreignisSeit(std::string_view n, const COleDateTime& von)
{
    std::size_t erstes = n.size();
    std::size_t siegel = n.rfind("\nSiegel ");
    while (siegel != npos && siegel > 0) {
        const std::size_t anfang = ereignisanfang(n, siegel);
        // "Eintrag N\r\nZeit DD.MM.YYYY HH:MM:SS\r\n": the time is the event's second line.
        const std::size_t zeit = n.find("\r\nZeit ", anfang);
        if (zeit == npos || zeit > siegel)
            break;
        const COleDateTime t = COleDateTime::Parse(std::string(n.substr(zeit + 7, 19)));
        if (t.IstGueltig() && t < von)
            break;
        erstes = anfang;
        if (anfang == 0)
            break;
        siegel = n.rfind("\nSiegel ", anfang - 2);
    }
    return erstes;
}

COleDateTime Ereigniszeit(const Nachweiseintrag& e)
{
    return COleDateTime::Parse(e.zeit);
}
