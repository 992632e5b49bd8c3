/*
 * Passes the arguments on unchanged and finds the executable's folder through /proc, or else takes
 * the current folder.
 */
#include "cli/Konsole.h"

std::vector<std::string> KonsoleEinrichten(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::filesystem::path Programmordner()
{
    std::error_code fehler;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::filesystem::current_path() : exe.parent_path();
}
