#include "common/Datei.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <io.h>
#include <thread>

namespace {

// Every file is opened so that other programs may go on reading, writing, renaming and deleting it: a reader never
// makes a rewrite of the window or the companion fail.
constexpr DWORD alleTeilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// How long a rename or delete that another program's open file blocks is tried again.
constexpr auto wiederholDauer = std::chrono::milliseconds(1000);

HANDLE handle(const Dateigriff& datei)
{
    return reinterpret_cast<HANDLE>(datei.Wert());
}

// The handle of a CreateFileW as the file that closes itself; INVALID_HANDLE_VALUE is the one that is not open.
Dateigriff griff(HANDLE h)
{
    return Dateigriff(reinterpret_cast<std::intptr_t>(h));
}

Dateiergebnis alsErgebnis(DWORD fehler)
{
    return Dateiergebnis::AusCode(FehlercodeAusWindows(fehler));
}

Dateiergebnis letzterFehler()
{
    return Dateiergebnis::Fehler(FehlercodeAusWindows(GetLastError()));
}

// Without FILE_SHARE_DELETE another program (an indexer, a virus scanner) blocks a rename or delete for a moment.
bool voruebergehendBlockiert(DWORD fehler)
{
    // Looks at the raw Windows codes, since FehlercodeAusWindows turns all three into EACCES,
    // together with codes that are not worth a retry. A lasting denial looks the same as a short
    // one and therefore costs the full waiting time.
    return fehler == ERROR_SHARING_VIOLATION || fehler == ERROR_LOCK_VIOLATION || fehler == ERROR_ACCESS_DENIED;
}

// Runs the step until it succeeds, fails for good, or the file stayed blocked for the whole waiting time.
template <typename Schritt> DWORD wiederholen(Schritt schritt)
{
    // The step must return false on failure and leave the reason in GetLastError. It runs at least
    // once, then about every 20 ms, so the calling thread may be held for about a second.
    const auto ende = std::chrono::steady_clock::now() + wiederholDauer;
    for (;;) {
        if (schritt())
            return ERROR_SUCCESS;
        // Fetched before the clock and the sleep, which could replace it.
        const DWORD fehler = GetLastError();
        if (!voruebergehendBlockiert(fehler) || std::chrono::steady_clock::now() >= ende)
            return fehler;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool istOrdner(const std::wstring& pfad)
{
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    // The value for a failed query has all bits set, the folder bit included, so it must be ruled
    // out first.
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY);
}

// The error of a failed CreateFileW on the name: Windows refuses a folder opened as a file as "access denied", which
// the logic tells apart as a folder.
Dateiergebnis oeffnungsfehler(const std::wstring& name)
{
    const DWORD fehler = GetLastError();
    return Dateiergebnis::Fehler(fehler == ERROR_ACCESS_DENIED && istOrdner(name) ? EISDIR
                                                                                  : FehlercodeAusWindows(fehler));
}

// MoveFileExW, retried while another program blocks it; the rename is written through to disk before it returns.
Dateiergebnis umbenennen(const std::filesystem::path& von, const std::filesystem::path& nach, DWORD art)
{
    const std::wstring quelle = WindowsPfad(von);
    const std::wstring ziel = WindowsPfad(nach);
    return alsErgebnis(
        wiederholen([&] { return MoveFileExW(quelle.c_str(), ziel.c_str(), art | MOVEFILE_WRITE_THROUGH) != 0; }));
}

// Where a write puts its bytes: at the file pointer, or at the end of the file as O_APPEND does.
enum class Schreibstelle { Zeiger, Ende };

// Writes all bytes.
Dateiergebnis allesSchreiben(HANDLE h, const char* bytes, size_t anzahl, size_t& geschrieben, Schreibstelle wo)
{
    geschrieben = 0;
    while (geschrieben < anzahl) {
        const DWORD stueck = static_cast<DWORD>(std::min<size_t>(anzahl - geschrieben, 1u << 30));
        DWORD n = 0;
        OVERLAPPED stelle{};
        // Offset 0xFFFFFFFF:0xFFFFFFFF writes at the end of the file, as O_APPEND does.
        stelle.Offset = 0xFFFFFFFF;
        stelle.OffsetHigh = 0xFFFFFFFF;
        if (!WriteFile(h, bytes + geschrieben, stueck, &n, wo == Schreibstelle::Ende ? &stelle : nullptr))
            return letzterFehler();
        if (n == 0)
            return Dateiergebnis::Fehler(ENOSPC);
        geschrieben += n;
    }
    return Dateiergebnis();
}

} // namespace

// Gives callers one set of error numbers on both systems. Several Windows codes share a number, so
// the way back is not possible, and a code not listed becomes EIO.
int FehlercodeAusWindows(unsigned long windowsFehler)
{
    switch (windowsFehler) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_UNRECOGNIZED_MEDIA: return ENODEV;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    default: return EIO;
    }
}

std::wstring WindowsPfad(const std::filesystem::path& pfad)
{
    std::error_code fehler;
    // The form with an error code does not report a failure by exception; the path is then used as
    // given.
    std::filesystem::path absolut = std::filesystem::absolute(pfad, fehler);
    if (fehler)
        absolut = pfad;
    std::wstring text = absolut.lexically_normal().make_preferred().wstring();
    // Has to come before the network check, since a prefixed name starts with two backslashes as
    // well.
    if (text.rfind(L"\\\\?\\", 0) == 0)
        return text;
    // The two leading backslashes give way to the prefix: \\server\share\x becomes
    // \\?\UNC\server\share\x.
    if (text.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + text.substr(2);
    if (text.size() >= 2 && text[1] == L':')
        return L"\\\\?\\" + text;
    return text;
}

Dateiergebnis Dateigriff::Schliessen()
{
    if (!Offen())
        return Dateiergebnis();
    const Dateiergebnis ergebnis = CloseHandle(reinterpret_cast<HANDLE>(m_wert)) ? Dateiergebnis() : letzterFehler();
    m_wert = Keiner;
    return ergebnis;
}

Dateiergebnis SichereDatei::Oeffnen()
{
    neuBeginnen();
    // Not inheritable (no security attributes): a program started meanwhile never holds the temporary file.
    const std::wstring name = WindowsPfad(m_temporaer);
    m_datei = griff(
        CreateFileW(name.c_str(), GENERIC_WRITE, alleTeilen, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!m_datei.Offen())
        fehler(oeffnungsfehler(name));
    return Fehler();
}

bool SichereDatei::puffernLeeren()
{
    size_t geschrieben = 0;
    if (!m_fehler)
        fehler(allesSchreiben(handle(m_datei), m_puffer.data(), m_puffer.size(), geschrieben, Schreibstelle::Zeiger));
    m_puffer.clear();
    return Fehlerfrei();
}

Dateiergebnis SichereDatei::aufDatentraeger()
{
    return FlushFileBuffers(handle(m_datei)) ? Dateiergebnis() : letzterFehler();
}

void SichereDatei::temporaerEntfernen()
{
    DeleteFileW(WindowsPfad(m_temporaer).c_str());
}

// The rename is written through to disk before it returns (MOVEFILE_WRITE_THROUGH): nothing is left to flush.
Dateiergebnis SichereDatei::umbenennungSichern()
{
    return Dateiergebnis();
}

Dateiergebnis DateiLesen(const std::filesystem::path& pfad, std::string& inhalt)
{
    inhalt.clear();
    const std::wstring name = WindowsPfad(pfad);
    const Dateigriff datei = griff(CreateFileW(name.c_str(), GENERIC_READ, alleTeilen, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!datei.Offen())
        return oeffnungsfehler(name);
    LARGE_INTEGER groesse{};
    size_t gelesen = 0;
    // Read straight into the text; a file that grows meanwhile is read on to its end. One byte more than the size, so
    // that the read which finds the end needs no larger text (growing it would copy a long file once more).
    inhalt.resize(GetFileSizeEx(handle(datei), &groesse) && groesse.QuadPart > 0
                      ? static_cast<size_t>(groesse.QuadPart) + 1
                      : 1);
    for (;;) {
        if (gelesen == inhalt.size())
            inhalt.resize(inhalt.size() + (1 << 16));
        const DWORD stueck = static_cast<DWORD>(std::min<size_t>(inhalt.size() - gelesen, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(handle(datei), inhalt.data() + gelesen, stueck, &n, nullptr)) {
            inhalt.clear();
            return letzterFehler();
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    inhalt.resize(gelesen);
    return Dateiergebnis();
}

Dateiergebnis DateiNeuAnlegen(const std::filesystem::path& pfad)
{
    Dateigriff datei = griff(CreateFileW(WindowsPfad(pfad).c_str(), GENERIC_WRITE, alleTeilen, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!datei.Offen())
        return letzterFehler();
    return datei.Schliessen();
}

Dateiergebnis DateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach)
{
    return umbenennen(von, nach, MOVEFILE_REPLACE_EXISTING);
}

Dateiergebnis DateiVerschieben(const std::filesystem::path& von, const std::filesystem::path& nach)
{
    // Without MOVEFILE_REPLACE_EXISTING Windows refuses an existing target itself.
    return umbenennen(von, nach, 0);
}

Dateiergebnis DateiLoeschen(const std::filesystem::path& pfad)
{
    const std::wstring name = WindowsPfad(pfad);
    const DWORD ergebnis = wiederholen([&] { return DeleteFileW(name.c_str()) != 0; });
    return ergebnis == ERROR_FILE_NOT_FOUND ? Dateiergebnis() : alsErgebnis(ergebnis);
}

std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus)
{
    const std::string m = modus;
    DWORD zugriff = 0, anlage = 0;
    int flags = _O_BINARY;
    if (m == "rb") {
        zugriff = GENERIC_READ;
        anlage = OPEN_EXISTING;
        flags |= _O_RDONLY;
    } else if (m == "r+b") {
        zugriff = GENERIC_READ | GENERIC_WRITE;
        anlage = OPEN_EXISTING;
        flags |= _O_RDWR;
    } else if (m == "wb") {
        zugriff = GENERIC_WRITE;
        anlage = CREATE_ALWAYS;
        flags |= _O_WRONLY;
    } else if (m == "ab") {
        zugriff = GENERIC_WRITE;
        anlage = OPEN_ALWAYS;
        flags |= _O_WRONLY | _O_APPEND;
    } else {
        errno = EINVAL;
        return nullptr;
    }
    const HANDLE h =
        CreateFileW(WindowsPfad(pfad).c_str(), zugriff, alleTeilen, nullptr, anlage, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errno = FehlercodeAusWindows(GetLastError());
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), flags);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* datei = _fdopen(fd, modus);
    if (!datei)
        _close(fd);
    return datei;
}

Dateiergebnis Anhaengedatei::Oeffnen(const std::filesystem::path& pfad, Anlage anlage)
{
    Schliessen();
    m_datei = griff(CreateFileW(WindowsPfad(pfad).c_str(), GENERIC_READ | GENERIC_WRITE, alleTeilen, nullptr,
                                anlage == Anlage::Anlegen ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (!m_datei.Offen())
        return letzterFehler();
    LARGE_INTEGER groesse{};
    if (GetFileSizeEx(handle(m_datei), &groesse))
        m_groesse = groesse.QuadPart;
    return Dateiergebnis();
}

std::optional<char> Anhaengedatei::LetztesZeichen()
{
    if (!m_datei.Offen() || m_groesse.value_or(0) <= 0)
        return std::nullopt;
    const std::uint64_t stelle = static_cast<std::uint64_t>(*m_groesse - 1);
    OVERLAPPED lage{};
    lage.Offset = static_cast<DWORD>(stelle & 0xFFFFFFFFu);
    lage.OffsetHigh = static_cast<DWORD>(stelle >> 32);
    char zeichen = 0;
    DWORD n = 0;
    if (ReadFile(handle(m_datei), &zeichen, 1, &n, &lage) && n == 1)
        return zeichen;
    return std::nullopt;
}

Dateiergebnis Anhaengedatei::Schreiben(const std::string& bytes, size_t& geschrieben)
{
    return allesSchreiben(handle(m_datei), bytes.data(), bytes.size(), geschrieben, Schreibstelle::Ende);
}

Dateiergebnis Anhaengedatei::Kuerzen(std::int64_t groesse)
{
    LARGE_INTEGER stelle{};
    stelle.QuadPart = groesse;
    if (!SetFilePointerEx(handle(m_datei), stelle, nullptr, FILE_BEGIN) || !SetEndOfFile(handle(m_datei)))
        return letzterFehler();
    return Dateiergebnis();
}

Dateiergebnis Anhaengedatei::Sichern()
{
    return FlushFileBuffers(handle(m_datei)) ? Dateiergebnis() : letzterFehler();
}

Dateiergebnis Anhaengedatei::Schliessen()
{
    m_groesse.reset();
    return m_datei.Schliessen();
}
