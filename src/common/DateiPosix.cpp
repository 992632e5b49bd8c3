/*
 * File operations on POSIX descriptors, each held in a Dateigriff, with errno turned into a
 * Dateiergebnis straight after the call that failed. Reads and writes run in loops, since one call
 * may move fewer bytes than asked or be interrupted by a signal. Lasting storage takes two
 * flushes: fsync on the file for its bytes, and fsync on its folder for a new or renamed entry.
 */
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
    // A bare file name has no parent path, so its folder is the current one.
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int code = 0;
    // errno is saved before the close, which could overwrite it.
    if (::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    ::close(fd);
    return code;
}

int fd(const Dateigriff& griff)
{
    return static_cast<int>(griff.Wert());
}

Dateiergebnis letzterFehler()
{
    return Dateiergebnis::Fehler(errno);
}

} // namespace

Dateiergebnis Dateigriff::Schliessen()
{
    if (!Offen())
        return Dateiergebnis();
    const int code = ::close(static_cast<int>(m_wert)) == 0 ? 0 : errno;
    // The number is given up even when close fails: the system may already have handed it to
    // another file, which a second close would hit.
    m_wert = Keiner;
    return Dateiergebnis::AusCode(code);
}

Dateiergebnis SichereDatei::Oeffnen()
{
    // Clears the failure, the buffer and the replaced mark of an earlier run, so the same object
    // can write again.
    neuBeginnen();
    m_datei = Dateigriff(::open(m_temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!m_datei.Offen())
        fehler(errno);
    return Fehler();
}

bool SichereDatei::puffernLeeren()
{
    size_t geschrieben = 0;
    // A short write continues where it stopped: with 65536 bytes buffered and 4096 taken, the next
    // call starts at 4096 with 61440 left. A recorded failure ends the loop, and the rest of the
    // buffer is dropped below.
    while (!m_fehler && geschrieben < m_puffer.size()) {
        const ssize_t n = ::write(fd(m_datei), m_puffer.data() + geschrieben, m_puffer.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so ENOSPC stands in for it and the loop cannot
        // spin forever.
        if (n < 0)
            fehler(errno);
        else if (n == 0)
            fehler(ENOSPC);
        else
            geschrieben += static_cast<size_t>(n);
    }
    m_puffer.clear();
    return Fehlerfrei();
}

Dateiergebnis SichereDatei::aufDatentraeger()
{
    return ::fsync(fd(m_datei)) == 0 ? Dateiergebnis() : letzterFehler();
}

void SichereDatei::temporaerEntfernen()
{
    ::unlink(m_temporaer.c_str());
}

Dateiergebnis SichereDatei::umbenennungSichern()
{
    return Dateiergebnis::AusCode(ordnerSynchronisieren(m_ziel));
}

Dateiergebnis DateiLesen(const std::filesystem::path& pfad, std::string& inhalt)
{
    inhalt.clear();
    const Dateigriff datei(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC));
    if (!datei.Offen())
        return letzterFehler();
    struct stat info {};
    // Opening a folder read-only succeeds on POSIX, so it has to be recognised here. If fstat
    // fails, info stays zero and the read below starts with room for one byte.
    if (::fstat(fd(datei), &info) == 0 && S_ISDIR(info.st_mode))
        return Dateiergebnis::Fehler(EISDIR);
    // Read straight into the text; a file that grows meanwhile is read on to its end. One byte more than the size, so
    // that the read which finds the end needs no larger text (growing it would copy a long file once more).
    size_t gelesen = 0;
    inhalt.resize(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 1);
    for (;;) {
        // The read must never be given zero bytes of room, since its result 0 would look like the
        // end of the file. A steady file of 10 bytes gets room for 11: the first read can fill 10,
        // the next finds the end, and the text is cut to 10.
        if (gelesen == inhalt.size())
            inhalt.resize(inhalt.size() + (1 << 16));
        const ssize_t n = ::read(fd(datei), inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            inhalt.clear();
            return letzterFehler();
        }
        if (n == 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    inhalt.resize(gelesen);
    return Dateiergebnis();
}

Dateiergebnis DateiNeuAnlegen(const std::filesystem::path& pfad)
{
    // O_EXCL makes the check and the creation one step, so of two programs creating the same file
    // only one succeeds.
    Dateigriff datei(::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!datei.Offen())
        return letzterFehler();
    return datei.Schliessen();
}

Dateiergebnis DateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach)
{
    // One attempt is enough here, because a file held open by another program does not block a
    // rename on POSIX.
    return std::rename(von.c_str(), nach.c_str()) == 0 ? Dateiergebnis() : letzterFehler();
}

Dateiergebnis DateiVerschieben(const std::filesystem::path& von, const std::filesystem::path& nach)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0)
        return Dateiergebnis();
    // These three codes mean that the kernel or file system does not offer the flag, so the ways
    // below are tried. Any other error, such as EEXIST for a taken target, is final.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return letzterFehler();
#endif
    // A second name first, then the old one goes: link refuses an existing target.
    if (::link(von.c_str(), nach.c_str()) == 0) {
        if (::unlink(von.c_str()) == 0)
            return Dateiergebnis();
        // The error is kept before the new name is taken back, as that unlink may change errno.
        // The file then has only its old name again.
        const Dateiergebnis fehler = letzterFehler();
        ::unlink(nach.c_str());
        return fehler;
    }
    // Other errors, such as EPERM where hard links are not supported, lead on to the check and
    // plain rename.
    if (errno == EEXIST || errno == ENOENT)
        return letzterFehler();
    struct stat info {};
    // lstat does not follow links, so a symbolic link that points nowhere also counts as an
    // existing target.
    if (::lstat(nach.c_str(), &info) == 0)
        return Dateiergebnis::Fehler(EEXIST);
    return DateiUmbenennen(von, nach);
}

Dateiergebnis DateiLoeschen(const std::filesystem::path& pfad)
{
    return ::unlink(pfad.c_str()) == 0 || errno == ENOENT ? Dateiergebnis() : letzterFehler();
}

std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus)
{
    return std::fopen(pfad.c_str(), modus);
}

Dateiergebnis Anhaengedatei::Oeffnen(const std::filesystem::path& pfad, Anlage anlage)
{
    // Also resets m_groesse, so that a failing open or fstat leaves no size from the previous
    // file.
    Schliessen();
    // O_APPEND moves each write to the current end, also after Kuerzen or when another program has
    // appended. Reading is needed for LetztesZeichen.
    const int flags = O_RDWR | O_APPEND | O_CLOEXEC | (anlage == Anlage::Anlegen ? O_CREAT : 0);
    m_datei = Dateigriff(::open(pfad.c_str(), flags, 0644));
    if (!m_datei.Offen())
        return letzterFehler();
    m_pfad = pfad;
    struct stat info {};
    if (::fstat(fd(m_datei), &info) == 0)
        m_groesse = static_cast<std::int64_t>(info.st_size);
    return Dateiergebnis();
}

std::optional<char> Anhaengedatei::LetztesZeichen()
{
    // pread takes an explicit position, for a size of 5 the offset 4, and leaves the file offset
    // alone.
    char zeichen = 0;
    if (m_datei.Offen() && m_groesse.value_or(0) > 0 && ::pread(fd(m_datei), &zeichen, 1, *m_groesse - 1) == 1)
        return zeichen;
    return std::nullopt;
}

Dateiergebnis Anhaengedatei::Schreiben(const std::string& bytes, size_t& geschrieben)
{
    // The count stays correct on failure too, so a caller can tell whether part of the text went
    // out and cut it off with Kuerzen.
    geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd(m_datei), bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Dateiergebnis::Fehler(n < 0 ? errno : ENOSPC);
        geschrieben += static_cast<size_t>(n);
    }
    return Dateiergebnis();
}

Dateiergebnis Anhaengedatei::Kuerzen(std::int64_t groesse)
{
    return ::ftruncate(fd(m_datei), groesse) == 0 ? Dateiergebnis() : letzterFehler();
}

Dateiergebnis Anhaengedatei::Sichern()
{
    if (::fsync(fd(m_datei)) != 0)
        return letzterFehler();
    // Size 0 at opening covers a file just created, whose folder entry may not be on disk yet; one
    // that already existed empty is treated alike. With an unknown size the folder is not flushed.
    return Dateiergebnis::AusCode(m_groesse == 0 ? ordnerSynchronisieren(m_pfad) : 0);
}

Dateiergebnis Anhaengedatei::Schliessen()
{
    m_groesse.reset();
    return m_datei.Schliessen();
}
