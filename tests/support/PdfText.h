#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#endif

#ifdef _WIN32
// The Unix name of a file when the tests run under Wine; empty on Windows itself.
inline std::string UnixName(const std::filesystem::path& pfad)
{
    using Umrechnung = char*(CDECL*)(const wchar_t*);
    const auto umrechnen = reinterpret_cast<Umrechnung>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!umrechnen)
        return {};
    char* name = umrechnen(std::filesystem::absolute(pfad).wstring().c_str());
    if (!name)
        return {};
    std::string ergebnis = name;
    HeapFree(GetProcessHeap(), 0, name);
    return ergebnis;
}

// The text of a PDF as poppler's pdftotext reads it (UTF-8), one page or all; pages end with a form feed. Under Wine
// Linux's pdftotext runs through "start /unix": such a program neither writes into Wine's pipes nor can be waited for,
// so it writes a file under a temporary name and renames it when done, and the test waits for that name (30 s at
// most). On Windows pdftotext.exe from the search path.
inline std::string PdfText(const std::filesystem::path& pdf, int seite = 0)
{
    std::filesystem::path txt = pdf;
    txt += ".txt";
    std::error_code fehler;
    std::filesystem::remove(txt, fehler);
    std::string seiten;
    if (seite > 0)
        seiten = " -f " + std::to_string(seite) + " -l " + std::to_string(seite);
    const std::string unixPdf = UnixName(pdf), unixTxt = UnixName(txt);
    if (!unixPdf.empty() && !unixTxt.empty()) {
        const std::string skript = "pdftotext -layout" + seiten + " '" + unixPdf + "' '" + unixTxt +
                                   ".tmp' 2>/dev/null; mv '" + unixTxt + ".tmp' '" + unixTxt + "' || : > '" + unixTxt +
                                   "'";
        _wsystem((L"start /unix /bin/sh -c \"" + std::filesystem::u8path(skript).wstring() + L"\"").c_str());
        for (int i = 0; i < 300 && !std::filesystem::exists(txt, fehler); ++i)
            Sleep(100);
    } else {
        _wsystem((L"pdftotext -layout" + std::filesystem::u8path(seiten).wstring() + L" \"" + pdf.wstring() + L"\" \"" +
                  txt.wstring() + L"\" 2>NUL")
                     .c_str());
    }
    std::ifstream ein(txt, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(ein), {});
    ein.close();
    std::filesystem::remove(txt, fehler);
    return text;
}
#else
// The text of a PDF as poppler's pdftotext reads it (UTF-8), one page or all; pages end with a form feed.
inline std::string PdfText(const std::filesystem::path& pdf, int seite = 0)
{
    std::string aufruf = "pdftotext -layout";
    if (seite > 0)
        aufruf += " -f " + std::to_string(seite) + " -l " + std::to_string(seite);
    aufruf += " '" + pdf.string() + "' - 2>/dev/null";
    FILE* rohr = popen(aufruf.c_str(), "r");
    if (!rohr)
        return {};
    std::string text;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        text.append(puffer, n);
    pclose(rohr);
    return text;
}
#endif
