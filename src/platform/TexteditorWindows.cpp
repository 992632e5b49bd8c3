#include <windows.h>

#include <string>
#include <system_error>

#include "platform/Texteditor.h"

namespace {

// A folder of the system as Windows names it (GetSystemDirectoryW: C:\Windows\System32, GetWindowsDirectoryW:
// C:\Windows), so that no program of the same name elsewhere on the search path, the program folder first, is started
// in its place.
std::wstring Ordner(UINT (*abfrage)(LPWSTR, UINT), const wchar_t* sonst)
{
    wchar_t puffer[MAX_PATH];
    const UINT laenge = abfrage(puffer, MAX_PATH);
    if (laenge == 0 || laenge >= MAX_PATH)
        return sonst;
    return std::wstring(puffer, laenge);
}

std::wstring Systemordner()
{
    return Ordner(GetSystemDirectoryW, L"C:\\Windows\\System32");
}

std::wstring Windowsordner()
{
    return Ordner(GetWindowsDirectoryW, L"C:\\Windows");
}

// One argument of a command line, in quotes: a path has no quote of its own, and the backslashes before the closing
// quote are doubled so that they stay backslashes.
std::wstring Argument(const std::wstring& text)
{
    std::wstring ergebnis = L"\"" + text;
    for (auto i = text.rbegin(); i != text.rend() && *i == L'\\'; ++i)
        ergebnis += L'\\';
    return ergebnis + L'"';
}

// Starts the program with the path as its one argument and returns without waiting for it.
bool Starten(const std::wstring& programm, const std::filesystem::path& pfad)
{
    std::error_code fehler;
    std::filesystem::path absolut = std::filesystem::absolute(pfad, fehler);
    if (fehler)
        absolut = pfad;
    std::wstring zeile = Argument(programm) + L' ' + Argument(absolut.lexically_normal().make_preferred().wstring());
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(programm.c_str(), zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &prozess))
        return false;
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    return true;
}

// Files open in Notepad, the system's plain text editor, folders in Explorer. The path goes as a wide string in
// quotes, so blanks and any letter reach the program as they are.
class WindowsTexteditor : public Texteditor {
public:
    bool Oeffnen(const std::filesystem::path& datei) override
    {
        std::error_code fehler;
        if (std::filesystem::is_directory(datei, fehler))
            return Starten(Windowsordner() + L"\\explorer.exe", datei);
        return Starten(Systemordner() + L"\\notepad.exe", datei);
    }
};

} // namespace

std::unique_ptr<Texteditor> SystemTexteditor()
{
    return std::make_unique<WindowsTexteditor>();
}
