#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

// The program's file operations. Each system has its own implementation (DateiPosix.cpp, DateiWindows.cpp) with
// the same guarantees; error numbers are those of <cerrno> on both (ENOENT, ENOSPC, EACCES, EROFS, ENODEV ...).

// Writes a file under a temporary name and puts it in place of the target in one step, so the target always holds
// either its complete old or its complete new content. Every write, the flush to disk, the rename and the flush of
// the folder are checked. A temporary file that is not put in place is removed again.
class SichereDatei {
public:
    // temporaer: the name the content is written under (same folder as ziel).
    SichereDatei(std::filesystem::path ziel, std::filesystem::path temporaer);
    // Removes the temporary file when Abschliessen was not reached.
    ~SichereDatei();
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    // Creates the temporary file empty (an old one is overwritten); false when that fails.
    bool Oeffnen();
    // Appends bytes; a failure is remembered and makes Abschliessen fail.
    void Schreiben(const char* bytes, size_t anzahl);
    void Schreiben(const std::string& bytes) { Schreiben(bytes.data(), bytes.size()); }
    // Writes what is buffered, flushes it to disk, renames it over the target and flushes the folder.
    // False when any step failed; before the rename the target is then untouched and the temporary file removed.
    bool Abschliessen();
    // Gives up: closes and removes the temporary file; the target stays as it was.
    void Verwerfen();

    bool Fehlerfrei() const { return m_fehlerfrei; }
    // The system's error number of the first failure, 0 when there was none.
    int Fehlercode() const { return m_fehlercode; }
    // True once the rename happened: the target holds the new content even if the folder flush failed after it.
    bool Ersetzt() const { return m_ersetzt; }
    const std::filesystem::path& Temporaer() const { return m_temporaer; }

private:
    static constexpr std::intptr_t KeineDatei = -1;
    // Written to the system in pieces of this size.
    static constexpr size_t PufferGroesse = 1 << 16;

    void neuBeginnen();
    bool puffernLeeren();
    void fehler(int code);

    std::filesystem::path m_ziel;
    std::filesystem::path m_temporaer;
    std::intptr_t m_datei = KeineDatei; // descriptor or handle of the temporary file
    std::string m_puffer;
    bool m_fehlerfrei = true;
    int m_fehlercode = 0;
    bool m_ersetzt = false;
};

// Replaces a whole file by the content, through ziel + ".tmp", atomically.
bool DateiErsetzen(const std::filesystem::path& ziel, const std::string& inhalt);

// Reads a whole file in one go. False when it cannot be opened or read; fehlercode is then the system's error
// number (ENOENT when the file does not exist).
bool DateiLesen(const std::filesystem::path& pfad, std::string& inhalt, int& fehlercode);

// A file read whole and handed on as a stream of its bytes; it fails (!strom) when the file cannot be read. The file
// is closed again before the stream is used, so no other program's rewrite of it waits for the reader.
class Lesestrom : public std::istringstream {
public:
    explicit Lesestrom(const std::filesystem::path& pfad);
    int Fehlercode() const { return m_fehlercode; }

private:
    int m_fehlercode = 0;
};

// Creates a missing file empty. False when it exists already or cannot be made (fehlercode).
bool DateiNeuAnlegen(const std::filesystem::path& pfad, int& fehlercode);

// Renames a file, replacing the target. A rename that another program's open handle blocks for a moment (an
// indexer, a virus scanner on Windows) is tried again for about a second before it counts as failed.
bool DateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach, int& fehlercode);

// Renames a file without ever replacing another: fails with EEXIST when the target exists. Retried like
// DateiUmbenennen. On a file system that can neither refuse in one step nor link (some sticks), the target is looked
// for just before the rename; the writers of the program hold the writer lock meanwhile.
bool DateiVerschieben(const std::filesystem::path& von, const std::filesystem::path& nach, int& fehlercode);

// Removes a file; true when it is gone afterwards (also when there was none). Retried like DateiUmbenennen.
bool DateiLoeschen(const std::filesystem::path& pfad, int& fehlercode);

// std::fopen for the modes "rb", "r+b", "wb" and "ab", with the path in the system's own form; other programs may
// read, write, rename and delete the file meanwhile. Null when it cannot be opened.
std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus);

// A file that lines are appended to: the end is read, the bytes written at the end, and a write that broke off can
// be cut back to the size the file had.
class Anhaengedatei {
public:
    Anhaengedatei() = default;
    ~Anhaengedatei();
    Anhaengedatei(const Anhaengedatei&) = delete;
    Anhaengedatei& operator=(const Anhaengedatei&) = delete;

    // Opens an existing file, or with anlegen a missing one is created (an existing one is never emptied).
    // 0, or the error number.
    int Oeffnen(const std::filesystem::path& pfad, bool anlegen);
    // The size when it was opened; -1 when it could not be learnt.
    std::int64_t Groesse() const { return m_groesse; }
    // The last byte of the file as it was opened; false for an empty file or when it cannot be read.
    bool LetztesZeichen(char& zeichen);
    // Writes all bytes at the end; 0, or the error number. geschrieben counts the bytes that went out.
    int Schreiben(const std::string& bytes, size_t& geschrieben);
    // Cuts the file back to a size; 0, or the error number.
    int Kuerzen(std::int64_t groesse);
    // Flushes what was written to disk (and, for a file Oeffnen created, the folder's entry); 0, or the error number.
    int Sichern();
    // 0, or the error number of the close.
    int Schliessen();

private:
    std::intptr_t m_datei = -1;
    std::int64_t m_groesse = -1;
    std::filesystem::path m_pfad;
};

#ifdef _WIN32
// The error number for a Windows error code (GetLastError), as the logic tells them apart.
int FehlercodeAusWindows(unsigned long windowsFehler);
// A path in the form Windows's wide functions take without a length limit: absolute, "\" separators, "\\?\"
// before it.
std::wstring WindowsPfad(const std::filesystem::path& pfad);
#endif

// The system's reason for an error number as the log writes it: the system's own text (that of EIO for 0). Log lines
// keep these bytes; messages tell the reason with Meldungsgrund.
std::string Fehlergrund(int fehlercode);

// The reason for an error number as a message tells it (ISO 8859-1): the common reasons in German ("Datei oder Ordner
// nicht gefunden", "ist ein Ordner", "keine Berechtigung", "Datenträger voll", "Datenträger schreibgeschützt",
// "Gerät nicht bereit oder Ein-/Ausgabefehler", the last also for 0), any other by the system's text. The numbers
// are those of <cerrno>; a port to another system maps its own error codes onto them.
std::string Meldungsgrund(int fehlercode);

// The next line of a file's content from position `anfang` on, without its line end (CR LF or LF); moves `anfang`
// past it. False at the end of the content.
bool NaechsteZeile(const std::string& inhalt, size_t& anfang, std::string_view& zeile);
