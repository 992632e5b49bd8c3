#pragma once

#include <filesystem>
#include <string>

class Umgebung;

// True when the file can be read and one of its lines (without line end) equals text; for the empty text true as
// soon as the file can be read.
bool ZeileVorhanden(const std::filesystem::path& pfad, const std::string& text);

// Appends text and CR LF to the file, creating it when it is missing (with a log line); an empty text writes
// nothing and creates nothing. False, after the log lines and a message box, when the file cannot be created or
// the line cannot be written; a half-written line is taken back. For the empty text: whether the file opened.
bool ZeileAnhaengen(Umgebung& umgebung, const std::filesystem::path& pfad, const std::string& text);
