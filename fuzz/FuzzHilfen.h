/*
 * Lets fuzz targets feed their input bytes to code that reads files by path, with message boxes
 * silenced.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/Meldungen.h"

// Message boxes that nobody sees.
class StilleMeldungen : public Meldungen {
public:
    void Nachricht(const std::string&, const std::string&, bool) override {}
    bool Frage(const std::string&, const std::string&) override { return false; }
};

// One program folder for the whole fuzz run.
inline std::filesystem::path Arbeitsordner()
{
    // The static is initialised on the first call only, so later inputs reuse the folder and find
    // the files of earlier ones.
    static const std::filesystem::path ordner = [] {
        std::string vorlage = (std::filesystem::temp_directory_path() / "tw-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(vorlage.data()));
    }();
    return ordner;
}

inline void DateiSchreiben(const std::filesystem::path& pfad, const uint8_t* daten, size_t groesse)
{
    // Truncating removes the tail of a longer earlier input.
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}
