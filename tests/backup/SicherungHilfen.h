#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "backup/Datensicherung.h"
#include "common/Dateiauswahl.h"
#include "common/Latin1.h"
#include "config/Konfiguration.h"
#include "support/TestUmgebung.h"

namespace sicherungstest {

// Drives by folder text: a folder below one of `wechsel` lies on that removable drive, every other folder on the
// fixed drive "".
class FakeLaufwerke : public Laufwerke {
public:
    bool IstWechsellaufwerk(const std::string& ordner) const override { return !laufwerk(ordner).empty(); }
    bool GleichesLaufwerk(const std::string& a, const std::string& b) const override
    {
        return laufwerk(a) == laufwerk(b);
    }
    std::vector<std::string> wechsel;

private:
    std::string laufwerk(std::string ordner) const
    {
        ordner = OrdnerMitTrenner(ordner);
        for (const std::string& w : wechsel)
            if (BeginntMit(ordner, w))
                return w;
        return std::string();
    }
};

// Answers the choosers from queues; an empty queue cancels.
class FakeDateiauswahl : public Dateiauswahl {
public:
    std::string OrdnerWaehlen() override
    {
        ++ordnerGefragt;
        if (ordner.empty())
            return std::string();
        const std::string o = ordner.front();
        ordner.erase(ordner.begin());
        return o;
    }
    std::optional<std::filesystem::path> DateiWaehlen(const std::filesystem::path& start, const std::string& filter,
                                                      const std::string& muster) override
    {
        dateiGefragt.push_back(PfadText(start) + "|" + filter + "|" + muster);
        return datei;
    }
    std::vector<std::string> ordner;
    int ordnerGefragt = 0;
    std::optional<std::filesystem::path> datei;
    std::vector<std::string> dateiGefragt;
};

// A program folder of signal box "Adorf Af" and a second folder on "another drive" (a temporary folder that the
// fake calls removable), with the backup logic over both.
class Sicherungsordner {
public:
    explicit Sicherungsordner(const std::string& jetzt = "15.12.2026 09:00")
        : t(jetzt), zweiter(jetzt), umgebung(t.Ordner(), t.uhr, t.meldungen, laufwerke), sicherung(umgebung, auswahl)
    {
        laufwerke.wechsel.push_back(ZweiterOrdner());
        Konfigurieren("Backupverzeichniss=" + ZweiterOrdner() + "\r\n");
        t.Schreiben("Adorf AfTagesweiser.dat", "eins\r\nzwei\r\n");
    }
    // Writes and reads a configuration of "Adorf Af" with the given further lines.
    void Konfigurieren(const std::string& zeilen)
    {
        t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=01.01.2100\r\n" + zeilen);
        KonfigurationLesen(umgebung);
    }
    // The second folder as the settings hold it, with its separator.
    // The folders as the settings hold them, with the system's separator at the end.
    std::string ZweiterOrdner() const { return OrdnerMitTrenner(PfadText(zweiter.Ordner())); }
    std::string Programmordner() const { return OrdnerMitTrenner(PfadText(t.Ordner())); }
    const Warnzeile& Anzeige() const { return sicherung.Zweites().Anzeige(); }
    // Writes the register with three dates.
    void Register(const std::string& tag, const std::string& woche, const std::string& monat) const
    {
        t.Schreiben("Adorf AfBackup.dat", tag + "\r\n" + woche + "\r\n" + monat);
    }

    TestOrdner t;
    TestOrdner zweiter;
    FakeLaufwerke laufwerke;
    FakeDateiauswahl auswahl;
    Umgebung umgebung;
    Datensicherung sicherung;
};

// A folder on a file system of its own (a small tmpfs), as a stick or a nearly full disk would be; only root may
// mount, so elsewhere Eingehaengt() is false and the test is skipped.
class Stick {
public:
    explicit Stick(const std::filesystem::path& ordner, const char* groesse) : m_ordner(ordner)
    {
#ifndef _WIN32
        const std::string optionen = std::string("size=") + groesse;
        m_eingehaengt = ::geteuid() == 0 && ::mount("tmpfs", ordner.c_str(), "tmpfs", 0, optionen.c_str()) == 0;
#else
        static_cast<void>(groesse);
#endif
    }
    ~Stick() { Abziehen(); }
    Stick(const Stick&) = delete;
    Stick& operator=(const Stick&) = delete;
    bool Eingehaengt() const { return m_eingehaengt; }
    void Abziehen()
    {
#ifndef _WIN32
        if (m_eingehaengt)
            ::umount2(m_ordner.c_str(), MNT_DETACH);
#endif
        m_eingehaengt = false;
    }

private:
    std::filesystem::path m_ordner;
    bool m_eingehaengt = false;
};

// The names of the files in a folder, sorted.
inline std::vector<std::string> Dateien(const std::filesystem::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& d : std::filesystem::directory_iterator(ordner))
        namen.push_back(PfadText(d.path().filename()));
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Only the backups among them.
inline std::vector<std::string> Backups(const std::filesystem::path& ordner)
{
    std::vector<std::string> namen;
    for (const std::string& n : Dateien(ordner))
        if (BeginntMit(n, "Backup_"))
            namen.push_back(n);
    return namen;
}

} // namespace sicherungstest
