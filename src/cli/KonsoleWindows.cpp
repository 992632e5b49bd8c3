#include "cli/Konsole.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* text)
{
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (laenge <= 1)
        return {};
    std::string ergebnis(static_cast<size_t>(laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, ergebnis.data(), laenge, nullptr, nullptr);
    ergebnis.resize(static_cast<size_t>(laenge - 1));
    return ergebnis;
}

} // namespace

std::vector<std::string> KonsoleEinrichten(int, char**)
{
    // The narrow arguments are in the ANSI code page and lose every character outside it: the wide ones are taken.
    std::vector<std::string> argumente;
    int anzahl = 0;
    if (wchar_t** breit = CommandLineToArgvW(GetCommandLineW(), &anzahl)) {
        for (int i = 1; i < anzahl; ++i)
            argumente.push_back(utf8(breit[i]));
        LocalFree(breit);
    }
    // Bytes as written: no "\r" before "\n"; a console shows them as UTF-8.
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    return argumente;
}

std::filesystem::path Programmordner()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (laenge == 0)
            return std::filesystem::current_path();
        if (laenge < name.size()) {
            name.resize(laenge);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}
