#include "backup/Sicherungsnamen.h"

#include "common/Latin1.h"

std::string Wochentagskuerzel(const COleDateTime& heute)
{
    // By today's weekday, 0 = Sunday: the code of the day before.
    static const char* const kuerzel[] = {"t6Samstag",  "t7Sonntag",    "t1Montag", "t2Dienstag",
                                          "t3Mittwoch", "t4Donnerstag", "t5Freitag"};
    const int tag = heute.Wochentag();
    return tag >= 0 && tag < 7 ? kuerzel[tag] : "";
}

std::string Monatskuerzel(const COleDateTime& heute)
{
    // By the current month: the code of the month before.
    static const char* const kuerzel[] = {"m12Dezember", "m1Januar",    "m2Februar",  "m3März",
                                          "m4April",     "m5Mai",       "m6Juni",     "m7Juli",
                                          "m8August",    "m9September", "m10Oktober", "m11November"};
    const int monat = heute.Monat();
    return monat >= 1 && monat <= 12 ? L1(kuerzel[monat - 1]) : "";
}

std::string Backuppraefix(const std::string& stellwerk, const std::string& kuerzel)
{
    return "Backup_" + stellwerk + "_" + kuerzel;
}

std::string Backupname(const std::string& stellwerk, const std::string& kuerzel, const COleDateTime& heute)
{
    return Backuppraefix(stellwerk, kuerzel) + heute.Format("%d.%m.%Y") + ".bak";
}

std::string Rotationsmuster(const std::string& name)
{
    const size_t laenge = name.size() > 14 ? name.size() - 14 : 0;
    return name.substr(0, laenge) + "*.bak";
}

std::string Backupsatzmuster(const std::string& stellwerk)
{
    return "Backup_" + stellwerk + "*.bak";
}

bool PasstZuMuster(const std::string& name, const std::string& muster)
{
    // Greedy match with backtracking to the last "*".
    size_t n = 0, m = 0, stern = std::string::npos, merk = 0;
    while (n < name.size()) {
        if (m < muster.size() && muster[m] == '*') {
            stern = m++;
            merk = n;
        } else if (m < muster.size() && muster[m] == name[n]) {
            ++m;
            ++n;
        } else if (stern != std::string::npos) {
            m = stern + 1;
            n = ++merk;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*')
        ++m;
    return m == muster.size();
}
