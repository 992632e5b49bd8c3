#pragma once

#include <filesystem>
#include <memory>

// The desktop's text editor, started on a file without waiting for it.
class Texteditor {
public:
    virtual ~Texteditor() = default;
    // False when no editor could be started.
    virtual bool Oeffnen(const std::filesystem::path& datei) = 0;
};

// The text editor of this platform.
std::unique_ptr<Texteditor> SystemTexteditor();
