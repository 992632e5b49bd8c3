#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "common/Datei.h"
#include "common/Dateistand.h"
#include "support/TestUmgebung.h"

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// A file opened as many other programs open one (editors, viewers, a virus scanner): others may read it, but neither
// write, rename nor delete it while it is open.
class FremderLeser {
public:
    explicit FremderLeser(const fs::path& pfad)
        : m_h(CreateFileW(WindowsPfad(pfad).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~FremderLeser() { Schliessen(); }
    FremderLeser(const FremderLeser&) = delete;
    FremderLeser& operator=(const FremderLeser&) = delete;
    bool Offen() const { return m_h != INVALID_HANDLE_VALUE; }
    void Schliessen()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CloseHandle(m_h);
        m_h = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_h;
};
#endif

std::string inhalt(char zeichen)
{
    return std::string(100000, zeichen) + "\r\n";
}

} // namespace

// A reader of this program's own (it lets others read, write, rename and delete) holds the register open while it
// is replaced: on Windows the rename waits for the reader to close, on Linux it goes through at once; either way the
// save succeeds, the reader reads the complete old content and the next reader the new one.
TEST(DateiWindows, EinOffenerLeserHaeltDasErsetzenNichtAuf)
{
    TestOrdner t;
    const fs::path pfad = t.Ordner() / "Tagesweiser.dat";
    ASSERT_TRUE(DateiErsetzen(pfad, inhalt('a')));
    std::FILE* leser = DateiOeffnen(pfad, "rb");
    ASSERT_NE(leser, nullptr);
    std::string gelesen(10, '\0');
    ASSERT_EQ(std::fread(gelesen.data(), 1, gelesen.size(), leser), gelesen.size());
    std::thread lesen([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        char puffer[4096];
        for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, leser)) > 0;)
            gelesen.append(puffer, n);
        std::fclose(leser);
    });

    const bool ersetzt = static_cast<bool>(DateiErsetzen(pfad, inhalt('b')));
    lesen.join();
    EXPECT_TRUE(ersetzt);
    EXPECT_TRUE(gelesen == inhalt('a')) << "the reader saw " << gelesen.size() << " bytes of a mixed file";
    EXPECT_TRUE(t.Lesen("Tagesweiser.dat") == inhalt('b'));
    EXPECT_FALSE(t.Existiert("Tagesweiser.dat.tmp"));
}

// Another program holds the register for a moment without letting it be replaced: the rename is tried again until
// the file is free. One that holds it longer than the waiting time makes the save fail as "keine Berechtigung", with
// the old content whole and no temporary file left.
TEST(DateiWindows, EinUmbenennenWartetEinenKurzenHalterAb)
{
    TW_NUR_UNTER_WINDOWS("share modes that refuse a rename exist on Windows only");
#ifdef _WIN32
    TestOrdner t;
    const fs::path pfad = t.Ordner() / "Tagesweiser.dat";
    ASSERT_TRUE(DateiErsetzen(pfad, inhalt('a')));

    {
        FremderLeser halter(pfad);
        ASSERT_TRUE(halter.Offen());
        std::thread loslassen([&halter] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            halter.Schliessen();
        });
        const auto anfang = std::chrono::steady_clock::now();
        const bool ersetzt = static_cast<bool>(DateiErsetzen(pfad, inhalt('b')));
        const auto dauer = std::chrono::steady_clock::now() - anfang;
        loslassen.join();
        EXPECT_TRUE(ersetzt);
        EXPECT_GE(dauer, std::chrono::milliseconds(250)) << "the holder did not block the rename";
        EXPECT_TRUE(t.Lesen("Tagesweiser.dat") == inhalt('b'));
    }

    {
        FremderLeser halter(pfad);
        ASSERT_TRUE(halter.Offen());
        SichereDatei datei(pfad, t.Ordner() / "Tagesweiser.tmp");
        ASSERT_TRUE(datei.Oeffnen());
        datei.Schreiben(inhalt('c'));
        EXPECT_FALSE(datei.Abschliessen());
        EXPECT_EQ(datei.Fehler().Code(), EACCES);
        EXPECT_EQ(datei.Fehler().Grund(), "keine Berechtigung");
    }
    EXPECT_TRUE(t.Lesen("Tagesweiser.dat") == inhalt('b'));
    EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));

    // A delete waits the same way.
    FremderLeser halter(pfad);
    std::thread loslassen([&halter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        halter.Schliessen();
    });
    const Dateiergebnis geloescht = DateiLoeschen(pfad);
    EXPECT_TRUE(geloescht) << geloescht.Code();
    loslassen.join();
    EXPECT_FALSE(t.Existiert("Tagesweiser.dat"));
#endif
}

// Two writes within one second, also of the same size and in place, give two different change stamps: a change made
// by another program is never taken for the state already read.
TEST(DateiWindows, ZweiSchreibvorgaengeInEinerSekundeHabenVerschiedeneStaende)
{
    TestOrdner t;
    const fs::path pfad = t.Ordner() / "Tagesweiser.dat";
    ASSERT_TRUE(DateiErsetzen(pfad, inhalt('a')));
    const Dateistand erster = Dateistand::Lesen(pfad);
    ASSERT_TRUE(erster.vorhanden);
    EXPECT_EQ(erster.groesse, static_cast<std::int64_t>(inhalt('a').size()));

    ASSERT_TRUE(DateiErsetzen(pfad, inhalt('b')));
    const Dateistand zweiter = Dateistand::Lesen(pfad);
    EXPECT_NE(zweiter, erster);
    EXPECT_EQ(zweiter.groesse, erster.groesse);

    // Rewritten in place: the same file, the same size, a later change.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::FILE* datei = DateiOeffnen(pfad, "r+b");
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(std::fwrite("x", 1, 1, datei), 1u);
    EXPECT_EQ(std::fclose(datei), 0);
    const Dateistand dritter = Dateistand::Lesen(pfad);
    EXPECT_NE(dritter, zweiter);
    EXPECT_EQ(dritter.knoten, zweiter.knoten);
    EXPECT_GT(dritter.geaendertNs, zweiter.geaendertNs);
    EXPECT_EQ(dritter, Dateistand::Lesen(pfad)) << "an unchanged file keeps its stamp";
}

// Windows's error codes as the logic tells them apart, and so as the messages name them.
TEST(DateiWindows, WindowsFehlerWerdenAufDieFehlernummernAbgebildet)
{
    TW_NUR_UNTER_WINDOWS("the error codes of GetLastError");
#ifdef _WIN32
    const std::pair<DWORD, int> faelle[] = {
        {ERROR_SUCCESS, 0},
        {ERROR_FILE_NOT_FOUND, ENOENT},
        {ERROR_PATH_NOT_FOUND, ENOENT},
        {ERROR_INVALID_DRIVE, ENOENT},
        {ERROR_BAD_NETPATH, ENOENT},
        {ERROR_INVALID_NAME, ENOENT},
        {ERROR_DISK_FULL, ENOSPC},
        {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_SHARING_VIOLATION, EACCES},
        {ERROR_LOCK_VIOLATION, EACCES},
        {ERROR_NETWORK_ACCESS_DENIED, EACCES},
        {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_NOT_READY, ENODEV},
        {ERROR_NO_MEDIA_IN_DRIVE, ENODEV},
        {ERROR_DEVICE_NOT_CONNECTED, ENODEV},
        {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_ALREADY_EXISTS, EEXIST},
        {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
        {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_INVALID_HANDLE, EBADF},
        {ERROR_NOT_SAME_DEVICE, EXDEV},
        {ERROR_CRC, EIO}, // any other: an input/output error
        {ERROR_GEN_FAILURE, EIO},
    };
    for (const auto& [windows, code] : faelle)
        EXPECT_EQ(FehlercodeAusWindows(windows), code) << windows;
    // As the messages name them.
    EXPECT_EQ(Meldungsgrund(FehlercodeAusWindows(ERROR_NOT_READY)), Meldungsgrund(EIO));
    EXPECT_EQ(Meldungsgrund(FehlercodeAusWindows(ERROR_WRITE_PROTECT)), Meldungsgrund(EROFS));

    // From the calls themselves: a missing file, a folder read as a file, a file made twice.
    TestOrdner t;
    std::string gelesen;
    Dateiergebnis fehler = DateiLesen(t.Ordner() / "fehlt.dat", gelesen);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(fehler.Code(), ENOENT);
    fehler = DateiLesen(t.Ordner(), gelesen);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(fehler.Code(), EISDIR);
    EXPECT_TRUE(DateiNeuAnlegen(t.Ordner() / "neu.dat"));
    fehler = DateiNeuAnlegen(t.Ordner() / "neu.dat");
    EXPECT_FALSE(fehler);
    EXPECT_EQ(fehler.Code(), EEXIST);
#endif
}
