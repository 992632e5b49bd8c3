#include "common/Datei.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

bool SichereDatei::Oeffnen()
{
    neuBeginnen();
    m_datei = ::open(m_temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_datei < 0)
        fehler(errno);
    return m_fehlerfrei;
}

bool SichereDatei::puffernLeeren()
{
    size_t geschrieben = 0;
    while (m_fehlerfrei && geschrieben < m_puffer.size()) {
        const ssize_t n =
            ::write(static_cast<int>(m_datei), m_puffer.data() + geschrieben, m_puffer.size() - geschrieben);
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
    if (m_datei < 0) {
        fehler(EBADF);
        return false;
    }
    puffernLeeren();
    if (m_fehlerfrei && ::fsync(static_cast<int>(m_datei)) != 0)
        fehler(errno);
    if (::close(static_cast<int>(m_datei)) != 0)
        fehler(errno);
    m_datei = -1;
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
    if (m_datei >= 0) {
        ::close(static_cast<int>(m_datei));
        m_datei = -1;
        ::unlink(m_temporaer.c_str());
    }
    m_puffer.clear();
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
    // Read straight into the text; a file that grows meanwhile is read on to its end. One byte more than the size, so
    // that the read which finds the end needs no larger text (growing it would copy a long file once more).
    size_t gelesen = 0;
    inhalt.resize(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 1);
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

bool DateiNeuAnlegen(const std::filesystem::path& pfad, int& fehlercode)
{
    fehlercode = 0;
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ::close(fd) != 0) {
        fehlercode = errno;
        return false;
    }
    return true;
}

bool DateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach, int& fehlercode)
{
    fehlercode = std::rename(von.c_str(), nach.c_str()) == 0 ? 0 : errno;
    return fehlercode == 0;
}

bool DateiVerschieben(const std::filesystem::path& von, const std::filesystem::path& nach, int& fehlercode)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) {
        fehlercode = 0;
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        fehlercode = errno;
        return false;
    }
#endif
    // A second name first, then the old one goes: link refuses an existing target.
    if (::link(von.c_str(), nach.c_str()) == 0) {
        fehlercode = ::unlink(von.c_str()) == 0 ? 0 : errno;
        if (fehlercode != 0)
            ::unlink(nach.c_str());
        return fehlercode == 0;
    }
    if (errno == EEXIST || errno == ENOENT) {
        fehlercode = errno;
        return false;
    }
    struct stat info {};
    if (::lstat(nach.c_str(), &info) == 0) {
        fehlercode = EEXIST;
        return false;
    }
    return DateiUmbenennen(von, nach, fehlercode);
}

bool DateiLoeschen(const std::filesystem::path& pfad, int& fehlercode)
{
    fehlercode = ::unlink(pfad.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    return fehlercode == 0;
}

std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus)
{
    return std::fopen(pfad.c_str(), modus);
}

Anhaengedatei::~Anhaengedatei()
{
    Schliessen();
}

int Anhaengedatei::Oeffnen(const std::filesystem::path& pfad, bool anlegen)
{
    Schliessen();
    const int fd = ::open(pfad.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | (anlegen ? O_CREAT : 0), 0644);
    if (fd < 0)
        return errno;
    m_datei = fd;
    m_pfad = pfad;
    struct stat info {};
    m_groesse = ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
    return 0;
}

bool Anhaengedatei::LetztesZeichen(char& zeichen)
{
    return m_datei >= 0 && m_groesse > 0 && ::pread(static_cast<int>(m_datei), &zeichen, 1, m_groesse - 1) == 1;
}

int Anhaengedatei::Schreiben(const std::string& bytes, size_t& geschrieben)
{
    geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(static_cast<int>(m_datei), bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        geschrieben += static_cast<size_t>(n);
    }
    return 0;
}

int Anhaengedatei::Kuerzen(std::int64_t groesse)
{
    return ::ftruncate(static_cast<int>(m_datei), groesse) == 0 ? 0 : errno;
}

int Anhaengedatei::Sichern()
{
    if (::fsync(static_cast<int>(m_datei)) != 0)
        return errno;
    return m_groesse == 0 ? ordnerSynchronisieren(m_pfad) : 0;
}

int Anhaengedatei::Schliessen()
{
    if (m_datei < 0)
        return 0;
    const int code = ::close(static_cast<int>(m_datei)) == 0 ? 0 : errno;
    m_datei = -1;
    m_groesse = -1;
    return code;
}
