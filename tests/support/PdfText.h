#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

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
