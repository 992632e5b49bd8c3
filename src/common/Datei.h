#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "common/Dateiergebnis.h"
#include "common/Dateigriff.h"

// The program's file operations. Each system has its own implementation (DateiPosix.cpp, DateiWindows.cpp) with
// the same guarantees; every one returns a Dateiergebnis.

// Whether an open creates a missing file.
enum class Anlage { NurVorhandene, Anlegen };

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

    // Creates the temporary file empty (an old one is overwritten).
    Dateiergebnis Oeffnen();
    // Appends bytes; a failure is remembered and makes Abschliessen fail.
    void Schreiben(const char* bytes, size_t anzahl);
    void Schreiben(const std::string& bytes) { Schreiben(bytes.data(), bytes.size()); }
    // Writes what is buffered, flushes it to disk, renames it over the target and flushes the folder.
    // A failure of any step; before the rename the target is then untouched and the temporary file removed.
    Dateiergebnis Abschliessen();
    // Gives up: closes and removes the temporary file; the target stays as it was.
    void Verwerfen();

    bool Fehlerfrei() const { return !m_fehler.has_value(); }
    // The first failure, success when there was none.
    Dateiergebnis Fehler() const { return m_fehler.value_or(Dateiergebnis()); }
    // True once the rename happened: the target holds the new content even if the folder flush failed after it.
    bool Ersetzt() const { return m_ersetzt; }
    const std::filesystem::path& Temporaer() const { return m_temporaer; }

private:
    // Written to the system in pieces of this size.
    static constexpr size_t PufferGroesse = 1 << 16;

    void neuBeginnen();
    // The system's own steps (DateiPosix.cpp, DateiWindows.cpp): writing the buffer, the flush of the file to disk,
    // removing the temporary file, and making the rename itself durable.
    bool puffernLeeren();
    Dateiergebnis aufDatentraeger();
    void temporaerEntfernen();
    Dateiergebnis umbenennungSichern();
    void fehler(int code);
    void fehler(const Dateiergebnis& ergebnis);

    std::filesystem::path m_ziel;
    std::filesystem::path m_temporaer;
    Dateigriff m_datei; // the temporary file
    std::string m_puffer;
    std::optional<Dateiergebnis> m_fehler;
    bool m_ersetzt = false;
};

// Replaces a whole file by the content, through ziel + ".tmp", atomically.
Dateiergebnis DateiErsetzen(const std::filesystem::path& ziel, const std::string& inhalt);

// Reads a whole file in one go. A file that does not exist gives Dateifehler::NichtGefunden, a folder
// Dateifehler::Ordner; inhalt is then empty.
Dateiergebnis DateiLesen(const std::filesystem::path& pfad, std::string& inhalt);

// A file read whole and handed on as a stream of its bytes; it fails (!strom) when the file cannot be read. The file
// is closed again before the stream is used, so no other program's rewrite of it waits for the reader.
class Lesestrom : public std::istringstream {
public:
    explicit Lesestrom(const std::filesystem::path& pfad);
    const Dateiergebnis& Ergebnis() const { return m_ergebnis; }

private:
    Dateiergebnis m_ergebnis;
};

// Creates a missing file empty; Dateifehler::Vorhanden when it exists already.
Dateiergebnis DateiNeuAnlegen(const std::filesystem::path& pfad);

// Renames a file, replacing the target. A rename that another program's open handle blocks for a moment (an
// indexer, a virus scanner on Windows) is tried again for about a second before it counts as failed.
Dateiergebnis DateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach);

// Renames a file without ever replacing another: Dateifehler::Vorhanden when the target exists. Retried like
// DateiUmbenennen. On a file system that can neither refuse in one step nor link (some sticks), the target is looked
// for just before the rename; the writers of the program hold the writer lock meanwhile.
Dateiergebnis DateiVerschieben(const std::filesystem::path& von, const std::filesystem::path& nach);

// Removes a file; success when it is gone afterwards (also when there was none). Retried like DateiUmbenennen.
Dateiergebnis DateiLoeschen(const std::filesystem::path& pfad);

// std::fopen for the modes "rb", "r+b", "wb" and "ab", with the path in the system's own form; other programs may
// read, write, rename and delete the file meanwhile. Null when it cannot be opened. For readers that seek with
// stdio; the program's writers use the functions above.
std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus);

// A file that lines are appended to: the end is read, the bytes written at the end, and a write that broke off can
// be cut back to the size the file had.
class Anhaengedatei {
public:
    // Opens an existing file, or with Anlage::Anlegen a missing one is created (an existing one is never emptied).
    Dateiergebnis Oeffnen(const std::filesystem::path& pfad, Anlage anlage);
    // The size when it was opened; none when it could not be learnt.
    std::optional<std::int64_t> Groesse() const { return m_groesse; }
    // The last byte of the file as it was opened; none for an empty file or when it cannot be read.
    std::optional<char> LetztesZeichen();
    // Writes all bytes at the end. geschrieben counts the bytes that went out.
    Dateiergebnis Schreiben(const std::string& bytes, size_t& geschrieben);
    // Cuts the file back to a size.
    Dateiergebnis Kuerzen(std::int64_t groesse);
    // Flushes what was written to disk (and, for a file Oeffnen created, the folder's entry).
    Dateiergebnis Sichern();
    Dateiergebnis Schliessen();

private:
    Dateigriff m_datei;
    std::optional<std::int64_t> m_groesse;
    std::filesystem::path m_pfad;
};

#ifdef _WIN32
// The error number for a Windows error code (GetLastError), as the logic tells them apart.
int FehlercodeAusWindows(unsigned long windowsFehler);
// A path in the form Windows's wide functions take without a length limit: absolute, "\" separators, "\\?\"
// before it.
std::wstring WindowsPfad(const std::filesystem::path& pfad);
#endif

// The next line of a file's content from position `anfang` on, without its line end (CR LF or LF); moves `anfang`
// past it. False at the end of the content.
bool NaechsteZeile(const std::string& inhalt, size_t& anfang, std::string_view& zeile);
