#include "common/Datei.h"

#include <cerrno>
#include <cstring>

bool DateiErsetzen(const std::filesystem::path& ziel, const std::string& inhalt)
{
    std::filesystem::path temporaer = ziel;
    temporaer += ".tmp";
    SichereDatei datei(ziel, temporaer);
    if (!datei.Oeffnen())
        return false;
    datei.Schreiben(inhalt);
    return datei.Abschliessen();
}

Lesestrom::Lesestrom(const std::filesystem::path& pfad)
{
    std::string inhalt;
    if (DateiLesen(pfad, inhalt, m_fehlercode))
        str(std::move(inhalt));
    else
        setstate(std::ios::failbit);
}

bool NaechsteZeile(const std::string& inhalt, size_t& anfang, std::string_view& zeile)
{
    if (anfang >= inhalt.size())
        return false;
    size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos)
        ende = inhalt.size();
    size_t laenge = ende - anfang;
    if (laenge > 0 && inhalt[anfang + laenge - 1] == '\r')
        --laenge;
    zeile = std::string_view(inhalt.data() + anfang, laenge);
    anfang = ende + 1;
    return true;
}

std::string Fehlergrund(int fehlercode)
{
    return std::strerror(fehlercode != 0 ? fehlercode : EIO);
}
