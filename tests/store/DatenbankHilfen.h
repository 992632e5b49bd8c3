#pragma once

#include <sstream>
#include <string>
#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif
#include <vector>

#include "store/Einlegung.h"
#include "store/Sperrdatei.h"
#include "support/TestUmgebung.h"

// Small records and a short form of them, so a table of cases shows files at a glance.
namespace datenbanktest {

inline Einlegung R(const std::string& zug, const std::string& am, const std::string& bis, const std::string& bem,
                   const std::string& gefahren = "", const std::string& ankunft = "")
{
    Einlegung e;
    e.Zugnummer = zug;
    e.Am = COleDateTime::Parse(am);
    e.Bis = COleDateTime::Parse(bis);
    e.Bemerkungen = bem;
    e.Gefahren = gefahren;
    e.Ankunft = ankunft;
    e.Von = "Adorf";
    e.Nach = "Bedorf";
    e.Montag = e.Dienstag = e.Mittwoch = e.Donnerstag = e.Freitag = e.Samstag = e.Sonntag = true;
    return e;
}

// "4711 01.01.2027-03.01.2027 alt [02.01.2027|]"
inline std::string Kurz(const Einlegung& e)
{
    return e.Zugnummer + " " + e.Am.Format("%d.%m.%Y") + "-" + e.Bis.Format("%d.%m.%Y") + " " + e.Bemerkungen + " [" +
           e.Gefahren + "]";
}

inline std::string Datei(const std::vector<Einlegung>& eintraege)
{
    std::string inhalt;
    for (const Einlegung& e : eintraege)
        inhalt += EinlegungZeile(e) + "\r\n";
    return inhalt;
}

// Every line of a data file in short form; checks that each line ends with CR LF.
inline std::vector<std::string> KurzZeilen(const std::string& inhalt)
{
    std::vector<std::string> aus;
    std::istringstream datei(inhalt);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile.back() != '\r')
            aus.push_back("ohne CR LF: " + zeile);
        else
            aus.push_back(Kurz(EinlegungAusZeile(zeile.substr(0, zeile.size() - 1))));
    }
    return aus;
}

// The lines of the log after the time stamp "dd.mm.yyyy hh:mm ".
inline std::vector<std::string> LogTexte(const TestOrdner& t, const std::string& name)
{
    std::vector<std::string> aus;
    std::istringstream datei(t.Lesen(name));
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        aus.push_back(zeile.size() > 17 ? zeile.substr(17) : zeile);
    }
    return aus;
}

// A small file system (64 KB) mounted over the program folder; only root may mount.
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(const std::filesystem::path& ordner) : m_ordner(ordner)
    {
#ifndef _WIN32
        m_eingehaengt = ::geteuid() == 0 && ::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=64k") == 0;
#endif
    }
    ~KleinesDateisystem()
    {
#ifndef _WIN32
        if (m_eingehaengt)
            ::umount(m_ordner.c_str());
#endif
    }
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;
    bool Eingehaengt() const { return m_eingehaengt; }

private:
    std::filesystem::path m_ordner;
    bool m_eingehaengt = false;
};

// The writer lock of a program folder held as another program holds it: through a handle of its own.
class FremdeSperre {
public:
    explicit FremdeSperre(const std::filesystem::path& ordner)
        : m_griff(sperrdatei::Sperren(ordner / "Tagesweiser.schreibsperre", 0).griff)
    {
    }
    ~FremdeSperre() { Freigeben(); }
    FremdeSperre(const FremdeSperre&) = delete;
    FremdeSperre& operator=(const FremdeSperre&) = delete;
    bool Gehalten() const { return m_griff.Offen(); }
    void Freigeben() { sperrdatei::Freigeben(m_griff); }

private:
    Dateigriff m_griff;
};

} // namespace datenbanktest
