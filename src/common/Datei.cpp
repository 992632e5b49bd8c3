#include "common/Datei.h"

#include <cerrno>
#include <cstring>

#include "common/Latin1.h"

namespace {

// The reasons that messages tell in German, by error number; every other number keeps the system's text.
struct Meldungsgrundtext {
    int code;
    const char* text; // UTF-8
};
const Meldungsgrundtext meldungsgruende[] = {
    {ENOENT, "Datei oder Ordner nicht gefunden"},
    {EISDIR, "ist ein Ordner"},
    {EACCES, "keine Berechtigung"},
    {EPERM, "keine Berechtigung"},
    {ENOSPC, "Datenträger voll"},
#ifdef EDQUOT
    {EDQUOT, "Datenträger voll"}, // the user's share of the disk is used up
#endif
    {EROFS, "Datenträger schreibgeschützt"},
    {EIO, "Gerät nicht bereit oder Ein-/Ausgabefehler"},
    {ENXIO, "Gerät nicht bereit oder Ein-/Ausgabefehler"},
    {ENODEV, "Gerät nicht bereit oder Ein-/Ausgabefehler"},
#ifdef ENOMEDIUM
    {ENOMEDIUM, "Gerät nicht bereit oder Ein-/Ausgabefehler"}, // a card reader without its card
#endif
};

} // namespace

// The parts of the safe file that are the same on every system; opening, flushing, replacing and discarding are the
// system's own (DateiPosix.cpp, DateiWindows.cpp).
SichereDatei::SichereDatei(std::filesystem::path ziel, std::filesystem::path temporaer)
    : m_ziel(std::move(ziel)), m_temporaer(std::move(temporaer))
{
}

SichereDatei::~SichereDatei()
{
    if (m_datei != KeineDatei)
        Verwerfen();
}

void SichereDatei::neuBeginnen()
{
    m_fehlerfrei = true;
    m_fehlercode = 0;
    m_ersetzt = false;
    m_puffer.clear();
}

void SichereDatei::fehler(int code)
{
    if (m_fehlerfrei)
        m_fehlercode = code != 0 ? code : EIO;
    m_fehlerfrei = false;
}

void SichereDatei::Schreiben(const char* bytes, size_t anzahl)
{
    if (!m_fehlerfrei || m_datei == KeineDatei)
        return;
    m_puffer.append(bytes, anzahl);
    if (m_puffer.size() >= PufferGroesse)
        puffernLeeren();
}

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

std::string Meldungsgrund(int fehlercode)
{
    const int code = fehlercode != 0 ? fehlercode : EIO;
    for (const Meldungsgrundtext& g : meldungsgruende)
        if (g.code == code)
            return L1(g.text);
    // The system's text is in the encoding of the user's locale (UTF-8 as a rule); the messages hold ISO 8859-1.
    const std::string system = Fehlergrund(code);
    std::string latin1;
    return Latin1AusUtf8(system, latin1) ? latin1 : system;
}
