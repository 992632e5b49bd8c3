#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "common/Umgebung.h"

namespace fs = std::filesystem;

// A name never leads outside the folder it is joined to: separators and NUL become "_", "." and ".." alone are "_";
// on Windows ":" too (the drive's mark and a file's second stream); elsewhere it stays, so existing files keep
// their names.
TEST(OrdnerPfad, EinNameFuehrtNieAusDemOrdnerHeraus)
{
#ifdef _WIN32
    const bool doppelpunktErsetzt = true;
#else
    const bool doppelpunktErsetzt = false;
#endif
    const std::string nul(1, '\0');
    struct Fall {
        std::string name;
        std::string datei; // the file name in the folder (ISO 8859-1)
    };
    const Fall faelle[] = {
        {"Adorf AfTagesweiser.dat", "Adorf AfTagesweiser.dat"},
        {L1("Ölbach Süd.log"), L1("Ölbach Süd.log")},
        {"../Tagesweiser.cfg", ".._Tagesweiser.cfg"},
        {"a\\b", "a_b"},
        {"/etc/passwd", "_etc_passwd"},
        {"a" + nul + "b", "a_b"},
        {".", "_"},
        {"..", "_"},
        {"...", "..."},
        {"D:", doppelpunktErsetzt ? "D_" : "D:"},
        {"A:BTagesweiser.dat", doppelpunktErsetzt ? "A_BTagesweiser.dat" : "A:BTagesweiser.dat"},
        {"C:\\Windows", doppelpunktErsetzt ? "C__Windows" : "C:_Windows"},
    };
    const fs::path ordner = fs::temp_directory_path() / "Programm";
    for (const Fall& f : faelle) {
        const fs::path pfad = OrdnerPfad(ordner, f.name);
        EXPECT_EQ(pfad.parent_path(), ordner) << f.name;
        EXPECT_EQ(PfadText(pfad.filename()), f.datei) << f.name;
    }
}

// A folder of the settings ends with the system's separator; one already there is kept, on Windows either kind.
TEST(OrdnerMitTrenner, AddsTheSystemsSeparatorOnlyWhereNoneEndsTheFolder)
{
#ifdef _WIN32
    const std::string trenner = "\\";
#else
    const std::string trenner = "/";
#endif
    EXPECT_EQ(OrdnerMitTrenner(""), "");
    EXPECT_EQ(OrdnerMitTrenner("/media/stick/Backup"), "/media/stick/Backup" + trenner);
    EXPECT_EQ(OrdnerMitTrenner("/media/stick/Backup/"), "/media/stick/Backup/");
#ifdef _WIN32
    EXPECT_EQ(OrdnerMitTrenner("E:\\Tagesweiser-Backup"), "E:\\Tagesweiser-Backup\\");
    EXPECT_EQ(OrdnerMitTrenner("E:\\"), "E:\\");
    EXPECT_EQ(OrdnerMitTrenner("E:/Backup/"), "E:/Backup/");
#endif
}

// Messages name a path with the system's separator throughout, also where the file dialog gave a part with "/".
TEST(PfadText, NenntDenPfadMitDemTrennerDesSystems)
{
    const fs::path gemischt = fs::u8path("C:\\Tagesweiser/Backup_Adorf Af_t1Montag15.12.2026.bak");
#ifdef _WIN32
    EXPECT_EQ(PfadText(gemischt), "C:\\Tagesweiser\\Backup_Adorf Af_t1Montag15.12.2026.bak");
    EXPECT_EQ(PfadText(fs::u8path("C:/Tagesweiser") / "Adorf Af.log"), "C:\\Tagesweiser\\Adorf Af.log");
#else
    // "\" is a character of a name here.
    EXPECT_EQ(PfadText(gemischt), "C:\\Tagesweiser/Backup_Adorf Af_t1Montag15.12.2026.bak");
    EXPECT_EQ(PfadText(fs::u8path("/opt/Tagesweiser") / fs::u8path("Zurücklesen.bak")),
              L1("/opt/Tagesweiser/Zurücklesen.bak"));
#endif
}
