#include "common/Umgebung.h"

#include "common/Latin1.h"

namespace {

// On Windows ":" names a drive ("D:" leads to another drive's current folder) or a second stream of a file; on
// other systems it is a plain character, and the files of an existing name keep theirs.
#ifdef _WIN32
constexpr bool laufwerkstrenner = true;
#else
constexpr bool laufwerkstrenner = false;
#endif

} // namespace

Umgebung::Umgebung(std::filesystem::path ordner, const Uhr& uhr_, Meldungen& meldungen_, const Laufwerke& laufwerke_)
    : uhr(uhr_), meldungen(meldungen_), laufwerke(laufwerke_), m_ordner(std::move(ordner))
{
}

std::filesystem::path Umgebung::Pfad(const std::string& name) const
{
    return OrdnerPfad(m_ordner, name);
}

std::filesystem::path OrdnerPfad(const std::filesystem::path& ordner, const std::string& name)
{
    std::string sicher = name;
    for (char& c : sicher)
        if (c == '/' || c == '\\' || c == '\0' || (laufwerkstrenner && c == ':'))
            c = '_';
    if (sicher == "." || sicher == "..")
        sicher = "_";
    return ordner / std::filesystem::u8path(Utf8AusLatin1(sicher));
}

std::filesystem::path TextPfad(const std::string& text)
{
    return std::filesystem::u8path(Utf8AusLatin1(text));
}

std::string PfadText(const std::filesystem::path& pfad)
{
    // A path joined from a folder with "\\" and a name the file dialog gave with "/" reads with "\\" throughout on
    // Windows.
    std::filesystem::path systemform = pfad;
    systemform.make_preferred();
    return Latin1AusUtf8(systemform.u8string());
}

std::string OrdnerMitTrenner(std::string ordner)
{
#ifdef _WIN32
    const bool trennerAmEnde = !ordner.empty() && (ordner.back() == '/' || ordner.back() == '\\');
    const char trenner = '\\';
#else
    const bool trennerAmEnde = !ordner.empty() && ordner.back() == '/';
    const char trenner = '/';
#endif
    if (!ordner.empty() && !trennerAmEnde)
        ordner += trenner;
    return ordner;
}
