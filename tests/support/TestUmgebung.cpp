#include "support/TestUmgebung.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

std::filesystem::path TestOrdner::neuerOrdner()
{
    std::string vorlage = (std::filesystem::temp_directory_path() / "tagesweiser-test-XXXXXX").string();
    if (!mkdtemp(vorlage.data()))
        std::abort();
    return vorlage;
}

TestOrdner::TestOrdner(const std::string& jetzt)
    : uhr(COleDateTime::Parse(jetzt)), umgebung(neuerOrdner(), uhr, meldungen, laufwerke), m_ordner(umgebung.Ordner())
{
}

TestOrdner::~TestOrdner()
{
    std::error_code fehler;
    std::filesystem::permissions(m_ordner, std::filesystem::perms::owner_all, fehler);
    std::filesystem::remove_all(m_ordner, fehler);
}

void TestOrdner::Schreiben(const std::string& name, const std::string& inhalt) const
{
    std::ofstream datei(umgebung.Pfad(name), std::ios::binary);
    datei << inhalt;
}

std::string TestOrdner::Lesen(const std::string& name) const
{
    std::ifstream datei(umgebung.Pfad(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

bool TestOrdner::Existiert(const std::string& name) const
{
    return std::filesystem::exists(umgebung.Pfad(name));
}
