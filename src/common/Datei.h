#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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
    bool puffernLeeren();
    void fehler(int code);

    std::filesystem::path m_ziel;
    std::filesystem::path m_temporaer;
    int m_fd = -1;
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
