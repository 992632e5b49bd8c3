#include "store/Zeilendatei.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Datenbank.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

bool ZeileVorhanden(const std::filesystem::path& pfad, const std::string& text)
{
    std::string inhalt;
    int code = 0;
    if (!DateiLesen(pfad, inhalt, code))
        return false;
    if (text.empty())
        return true;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (zeile == text)
            return true;
    return false;
}

bool ZeileAnhaengen(Umgebung& umgebung, const std::filesystem::path& pfad, const std::string& text)
{
    const std::string pfadText = PfadText(pfad);
    if (text.empty()) {
        const int fd = ::open(pfad.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    // The end of the file is read and may be cut back: no other program may append or rewrite meanwhile.
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return false;
    int fd = ::open(pfad.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        Protokollieren(umgebung, pfadText + " angelegt");
        // No O_TRUNC: a file that exists but could not be opened is never emptied.
        fd = ::open(pfad.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            Protokollieren(umgebung, pfadText + " Fehlercode: 0");
            umgebung.meldungen.Nachricht("Die Datenbank " + pfadText + " konnte nicht angelegt werden!" +
                                             DatenbankHinweis(umgebung),
                                         "Fehler", true);
            return false;
        }
    }

    // A last line without its line end (a file edited by hand) gets one first, so the new line stays a line.
    std::string zeilen;
    struct stat info {};
    const bool groesseBekannt = ::fstat(fd, &info) == 0;
    if (groesseBekannt && info.st_size > 0) {
        char letztes = '\n';
        if (::pread(fd, &letztes, 1, info.st_size - 1) == 1 && letztes != '\n')
            zeilen = "\r\n";
    }
    zeilen += text + "\r\n";

    int fehler = 0;
    size_t geschrieben = 0;
    while (geschrieben < zeilen.size()) {
        const ssize_t n = ::write(fd, zeilen.data() + geschrieben, zeilen.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fehler = n < 0 ? errno : ENOSPC;
            break;
        }
        geschrieben += static_cast<size_t>(n);
    }
    if (fehler != 0 && groesseBekannt && geschrieben > 0 && ::ftruncate(fd, info.st_size) != 0)
        fehler = errno;
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    if (fehler != 0) {
        Protokollieren(umgebung, pfadText + " Fehlercode: " + std::to_string(fehler));
        umgebung.meldungen.Nachricht("Die Datenbank " + pfadText + " konnte nicht gespeichert werden!" +
                                         DatenbankHinweis(umgebung),
                                     "Fehler", true);
        return false;
    }
    return true;
}
