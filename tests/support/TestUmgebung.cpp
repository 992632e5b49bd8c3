/*
 * Creates a uniquely named temporary folder for each TestOrdner, gives it to the Umgebung together
 * with the fixed clock and fakes, and deletes it in the destructor. The file helpers resolve names
 * through umgebung.Pfad and work in binary mode, so tests can compare line ends exactly.
 */
#include "support/TestUmgebung.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#ifndef _WIN32
#include <unistd.h>
#endif

std::filesystem::path TestOrdner::neuerOrdner()
{
#ifdef _WIN32
    // A new folder under a random name; create_directory is false for a name that exists already.
    static std::mt19937_64 zufall(std::random_device{}());
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::filesystem::path ordner =
            std::filesystem::temp_directory_path() / ("tagesweiser-test-" + std::to_string(zufall() % 1000000000));
        std::error_code fehler;
        if (std::filesystem::create_directory(ordner, fehler))
            return ordner;
    }
    std::abort();
#else
    std::string vorlage = (std::filesystem::temp_directory_path() / "tagesweiser-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the folder, so it needs the string's
    // writable buffer.
    if (!mkdtemp(vorlage.data()))
        std::abort();
    return vorlage;
#endif
}

// Members are initialised in the order of the class: umgebung needs the clock and the fakes before
// it, and m_ordner reads the folder from umgebung.
TestOrdner::TestOrdner(const std::string& jetzt)
    : uhr(COleDateTime::Parse(jetzt)), umgebung(neuerOrdner(), uhr, meldungen, laufwerke), m_ordner(umgebung.Ordner())
{
}

TestOrdner::~TestOrdner()
{
    std::error_code fehler;
    // Gives the owner access again in case a test took it away, since remove_all would then fail.
    // The error_code overloads keep the destructor from throwing.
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
