#pragma once

#include <filesystem>
#include <string>

class Umgebung;

// A data file as an editor read it when it opened, so that saving can tell whether another program (the companion)
// changed it meanwhile.
struct Editordatei {
    std::filesystem::path pfad;
    bool vorhanden = false;
    std::string inhalt;
};

// Reads the whole file; a missing or unreadable file reads as absent and empty.
Editordatei EditordateiLesen(const std::filesystem::path& pfad);

// Replaces the file by the editor's new content, atomically and under the write lock. When the file no longer
// holds what the editor read, the user is asked first (default "Nein"). False, with a log line and a message,
// when the file could not be written; false also when the user kept the other program's changes or the lock was
// not obtained. The file is then unchanged.
// nachweisdatei: the name the change record gives the file (the on-demand trains file); its change is then recorded
// as "Bedarfszüge bearbeitet" before the file is replaced, and not made when that fails.
bool EditordateiSchreiben(Umgebung& umgebung, const Editordatei& gelesen, const std::string& neuerInhalt,
                          const char* nachweisdatei = nullptr);
