#pragma once

#include <filesystem>
#include <string>

// Writes a file under a temporary name and puts it in place of the target in one step, so the target always holds
// either its complete old or its complete new content. Every write, the flush to disk and the rename are checked.
class SichereDatei {
public:
    // temporaer: the name the content is written under (same folder as ziel).
    SichereDatei(std::filesystem::path ziel, std::filesystem::path temporaer);
    ~SichereDatei();
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    // Creates the temporary file empty; false when that fails.
    bool Oeffnen();
    // Appends bytes; a failure is remembered and makes Abschliessen fail.
    void Schreiben(const std::string& bytes);
    // Writes what is buffered, flushes it to disk, renames it over the target and flushes the folder.
    // False (and the target untouched) when any step failed.
    bool Abschliessen();
    bool Fehlerfrei() const { return m_fehlerfrei; }

private:
    bool puffernLeeren();

    std::filesystem::path m_ziel;
    std::filesystem::path m_temporaer;
    int m_fd = -1;
    std::string m_puffer;
    bool m_fehlerfrei = true;
};

// Replaces a whole file by the content, through ziel + ".tmp", atomically.
bool DateiErsetzen(const std::filesystem::path& ziel, const std::string& inhalt);
