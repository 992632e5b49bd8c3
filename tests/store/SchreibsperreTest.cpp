#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Schreibsperre.h"

using namespace datenbanktest;

namespace {

// Whether another program could take the folder's lock now.
bool VonAussenFrei(const TestOrdner& t)
{
    const int fd = ::open((t.Ordner() / "Tagesweiser.schreibsperre").c_str(), O_RDWR | O_CREAT, 0644);
    const bool frei = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return frei;
}

} // namespace

TEST(Schreibsperre, NestedWithinOneProgramAndReleasedByTheOutermost)
{
    TestOrdner t;
    t.umgebung.sperrWartezeitMs = 20;
    {
        const Schreibsperre aussen(t.umgebung);
        ASSERT_TRUE(aussen.Erhalten());
        {
            const Schreibsperre innen(t.umgebung);
            EXPECT_TRUE(innen.Erhalten());
            // A store update inside a held lock goes through.
            EXPECT_EQ(DatenbankAktualisieren(t.umgebung, false, R("1", "01.01.2027", "01.01.2027", "a")),
                      DatenbankErgebnis::EinlegungenGeschrieben);
        }
        EXPECT_FALSE(VonAussenFrei(t));
    }
    EXPECT_TRUE(VonAussenFrei(t));
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

TEST(Schreibsperre, WhereTheLockFileCannotBeMadeTheWriteItselfReports)
{
    TestOrdner t;
    // No file can be opened under the lock file's name; the write goes on and meets its own failures only.
    std::filesystem::create_directory(t.Ordner() / "Tagesweiser.schreibsperre");
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, false, R("1", "01.01.2027", "01.01.2027", "a")),
              DatenbankErgebnis::EinlegungenGeschrieben);
    EXPECT_EQ(KurzZeilen(t.Lesen("Tagesweiser.dat")), std::vector<std::string>{"1 01.01.2027-01.01.2027 a []"});
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}
