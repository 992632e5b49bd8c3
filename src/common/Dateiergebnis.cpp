#include "common/Dateiergebnis.h"

#include <cerrno>
#include <cstring>

#include "common/Latin1.h"

namespace {

// The kinds and the reasons that messages tell in German, by error number; every other number keeps the system's text.
struct Fehlerbild {
    int code;
    Dateifehler art;
    const char* text; // UTF-8; null: the system's text
};
const Fehlerbild fehlerbilder[] = {
    {ENOENT, Dateifehler::NichtGefunden, "Datei oder Ordner nicht gefunden"},
    {EISDIR, Dateifehler::Ordner, "ist ein Ordner"},
    {EEXIST, Dateifehler::Vorhanden, nullptr},
    {EACCES, Dateifehler::KeineBerechtigung, "keine Berechtigung"},
    {EPERM, Dateifehler::KeineBerechtigung, "keine Berechtigung"},
    {ENOSPC, Dateifehler::Voll, "Datenträger voll"},
#ifdef EDQUOT
    {EDQUOT, Dateifehler::Voll, "Datenträger voll"}, // the user's share of the disk is used up
#endif
    {EROFS, Dateifehler::Schreibgeschuetzt, "Datenträger schreibgeschützt"},
    {EIO, Dateifehler::Geraet, "Gerät nicht bereit oder Ein-/Ausgabefehler"},
    {ENXIO, Dateifehler::Geraet, "Gerät nicht bereit oder Ein-/Ausgabefehler"},
    {ENODEV, Dateifehler::Geraet, "Gerät nicht bereit oder Ein-/Ausgabefehler"},
#ifdef ENOMEDIUM
    {ENOMEDIUM, Dateifehler::Geraet, "Gerät nicht bereit oder Ein-/Ausgabefehler"}, // a card reader without its card
#endif
    {EWOULDBLOCK, Dateifehler::Besetzt, nullptr},
};

const Fehlerbild* bild(int code)
{
    for (const Fehlerbild& b : fehlerbilder)
        if (b.code == code)
            return &b;
    return nullptr;
}

} // namespace

int Dateiergebnis::eio()
{
    return EIO;
}

Dateifehler Dateiergebnis::Art() const
{
    if (m_code == 0)
        return Dateifehler::Keiner;
    const Fehlerbild* b = bild(m_code);
    return b ? b->art : Dateifehler::Sonstiger;
}

std::string Dateiergebnis::Grund() const
{
    return Meldungsgrund(m_code);
}

std::string Dateiergebnis::Systemgrund() const
{
    return Fehlergrund(m_code);
}

std::string Fehlergrund(int fehlercode)
{
    return std::strerror(fehlercode != 0 ? fehlercode : EIO);
}

std::string Meldungsgrund(int fehlercode)
{
    const int code = fehlercode != 0 ? fehlercode : EIO;
    if (const Fehlerbild* b = bild(code); b && b->text)
        return L1(b->text);
    // The system's text is in the encoding of the user's locale (UTF-8 as a rule); the messages hold ISO 8859-1.
    const std::string system = Fehlergrund(code);
    std::string latin1;
    return Latin1AusUtf8(system, latin1) ? latin1 : system;
}
