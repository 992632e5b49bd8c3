#include "common/Datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Latin1.h"

namespace {

constexpr size_t pufferGroesse = 1 << 16;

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

// 0 when the folder's entries (the rename) are on disk, else the error number. A file system that cannot flush a
// folder (EINVAL) has nothing more to flush.
int ordnerSynchronisieren(const std::filesystem::path& datei)
{
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int code = 0;
    if (::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    ::close(fd);
    return code;
}

} // namespace

SichereDatei::SichereDatei(std::filesystem::path ziel, std::filesystem::path temporaer)
    : m_ziel(std::move(ziel)), m_temporaer(std::move(temporaer))
{
}

SichereDatei::~SichereDatei()
{
    if (m_fd >= 0)
        Verwerfen();
}

void SichereDatei::fehler(int code)
{
    if (m_fehlerfrei)
        m_fehlercode = code != 0 ? code : EIO;
    m_fehlerfrei = false;
}

bool SichereDatei::Oeffnen()
{
    m_fehlerfrei = true;
    m_fehlercode = 0;
    m_ersetzt = false;
    m_puffer.clear();
    m_fd = ::open(m_temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0)
        fehler(errno);
    return m_fehlerfrei;
}

void SichereDatei::Schreiben(const char* bytes, size_t anzahl)
{
    if (!m_fehlerfrei || m_fd < 0)
        return;
    m_puffer.append(bytes, anzahl);
    if (m_puffer.size() >= pufferGroesse)
        puffernLeeren();
}

bool SichereDatei::puffernLeeren()
{
    size_t geschrieben = 0;
    while (m_fehlerfrei && geschrieben < m_puffer.size()) {
        const ssize_t n = ::write(m_fd, m_puffer.data() + geschrieben, m_puffer.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fehler(errno);
        else if (n == 0)
            fehler(ENOSPC);
        else
            geschrieben += static_cast<size_t>(n);
    }
    m_puffer.clear();
    return m_fehlerfrei;
}

bool SichereDatei::Abschliessen()
{
    if (m_fd < 0) {
        fehler(EBADF);
        return false;
    }
    puffernLeeren();
    if (m_fehlerfrei && ::fsync(m_fd) != 0)
        fehler(errno);
    if (::close(m_fd) != 0)
        fehler(errno);
    m_fd = -1;
    if (!m_fehlerfrei) {
        ::unlink(m_temporaer.c_str());
        return false;
    }
    if (std::rename(m_temporaer.c_str(), m_ziel.c_str()) != 0) {
        fehler(errno);
        ::unlink(m_temporaer.c_str());
        return false;
    }
    m_ersetzt = true;
    if (const int code = ordnerSynchronisieren(m_ziel))
        fehler(code);
    return m_fehlerfrei;
}

void SichereDatei::Verwerfen()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temporaer.c_str());
    }
    m_puffer.clear();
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

bool DateiLesen(const std::filesystem::path& pfad, std::string& inhalt, int& fehlercode)
{
    inhalt.clear();
    fehlercode = 0;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fehlercode = errno;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        fehlercode = EISDIR;
        return false;
    }
    // Read straight into the text; a file that grows meanwhile is read on to its end.
    size_t gelesen = 0;
    inhalt.resize(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    for (;;) {
        if (gelesen == inhalt.size())
            inhalt.resize(inhalt.size() + (1 << 16));
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fehlercode = errno;
            ::close(fd);
            inhalt.clear();
            return false;
        }
        if (n == 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    inhalt.resize(gelesen);
    ::close(fd);
    return true;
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
