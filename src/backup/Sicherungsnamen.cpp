/*
 * Builds the names of backup files and reads them back. A name consists of "Backup_", the box, a
 * code and a date or moment, with nothing between code and date; rotation, renaming and dating
 * rely on these fixed lengths, so a change of the format has to be made in the builders, the
 * patterns and the parsers alike. NeuereSicherung orders backups by the time that ZeitpunktAusName
 * takes from the name, and PasstZuMuster matches a name against a pattern with "*".
 */
#include "backup/Sicherungsnamen.h"

#include <cstdio>
#include <limits>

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

// On Tuesday, 15.12.2026, the box "Nord" gets "Backup_Nord_t1Montag15.12.2026.bak": the code names
// the day before, the date is the day of the backup.
std::string Backupname(const std::string& stellwerk, const std::string& kuerzel, const COleDateTime& heute)
{
    return Backuppraefix(stellwerk, kuerzel) + heute.Format("%d.%m.%Y") + ".bak";
}

std::string Rotationsmuster(const std::string& name)
{
    // Cuts the date (10) and ".bak" (4): "Backup_Nord_t1Montag15.12.2026.bak" becomes
    // "Backup_Nord_t1Montag*.bak", which fits the backups of the same code on other dates.
    const size_t laenge = name.size() > 14 ? name.size() - 14 : 0;
    return name.substr(0, laenge) + "*.bak";
}

std::string Backupsatzmuster(const std::string& stellwerk)
{
    return "Backup_" + stellwerk + "*.bak";
}

std::string Aufbewahrungsname(const std::string& stellwerk, const COleDateTime& jetzt)
{
    return Backuppraefix(stellwerk, L1("vor Zurücklesen_")) + jetzt.Format("%Y-%m-%d_%H-%M-%S") + ".bak";
}

std::optional<std::string> BackupnameFuerNeuenNamen(const std::string& name, const std::string& alt,
                                                    const std::string& neu)
{
    const std::string vorne = Backuppraefix(alt, "");
    if (name.compare(0, vorne.size(), vorne) != 0 || !ZeitpunktAusName(name).IstGueltig())
        return std::nullopt;
    const std::string rest = name.substr(vorne.size());
    // The code and what follows it: a date and ".bak" (14 characters), or a kept register's moment and ".bak" (23).
    auto passt = [&rest](const std::string& kuerzel, std::size_t danach) {
        // The length must fit exactly, not only the start. For "Nord" the rest
        // "t1Montag15.12.2026.bak" has 8 + 14 = 22 characters and is taken;
        // "Backup_Nord_Ost_t1Montag15.12.2026.bak" leaves a rest that starts with "Ost_" and no
        // code, so the backups of a box "Nord_Ost" stay.
        return rest.size() == kuerzel.size() + danach && rest.compare(0, kuerzel.size(), kuerzel) == 0;
    };
    bool bekannt = passt(L1("vor Zurücklesen_"), 23);
    for (int i = 0; i < 7 && !bekannt; ++i)
        bekannt = passt(Wochentagskuerzel(COleDateTime::Datum(2026, 12, 13 + i)), 14);
    for (int monat = 1; monat <= 12 && !bekannt; ++monat)
        bekannt = passt(Monatskuerzel(COleDateTime::Datum(2026, monat, 1)), 14);
    if (!bekannt)
        return std::nullopt;
    return Backuppraefix(neu, "") + rest;
}

COleDateTime ZeitpunktAusName(const std::string& name)
{
    const COleDateTime ungueltig(0.0, COleDateTime::invalid);
    // 14 characters are the least, so the stem has at least 10 and the pointer to its last 10
    // stays inside.
    if (name.size() < 14 || name.compare(name.size() - 4, 4, ".bak") != 0)
        return ungueltig;
    const std::string stamm = name.substr(0, name.size() - 4);
    int j = 0, mo = 0, t = 0, h = 0, mi = 0, s = 0;
    // Takes whatever follows the last number: a further character raises the count to 7 or 4 and
    // the form is refused, so the numbers must reach the end of the stem.
    char rest = 0;
    // A kept register: "..._yyyy-mm-dd_hh-mm-ss".
    if (stamm.size() >= 19 && std::sscanf(stamm.c_str() + stamm.size() - 19, "%4d-%2d-%2d_%2d-%2d-%2d%c", &j, &mo, &t,
                                          &h, &mi, &s, &rest) == 6)
        return COleDateTime::Datum(j, mo, t, h, mi, s);
    // A daily or monthly backup: "...dd.mm.yyyy".
    if (std::sscanf(stamm.c_str() + stamm.size() - 10, "%2d.%2d.%4d%c", &t, &mo, &j, &rest) == 3)
        return COleDateTime::Datum(j, mo, t);
    return ungueltig;
}

namespace {

double tageOderAeltester(const COleDateTime& zeitpunkt)
{
    // Minus infinity puts an unknown time behind the known ones and still equals itself, so two
    // unknown times pass on to the next criterion.
    return zeitpunkt.IstGueltig() ? zeitpunkt.Tage() : -std::numeric_limits<double>::infinity();
}

} // namespace

bool NeuereSicherung(const std::string& nameA, const COleDateTime& aenderungA, const std::string& nameB,
                     const COleDateTime& aenderungB)
{
    auto gemacht = [](const std::string& name, const COleDateTime& aenderung) {
        const COleDateTime ausName = ZeitpunktAusName(name);
        return tageOderAeltester(ausName.IstGueltig() ? ausName : aenderung);
    };
    const double a = gemacht(nameA, aenderungA);
    const double b = gemacht(nameB, aenderungB);
    if (a != b)
        return a > b;
    const double ga = tageOderAeltester(aenderungA);
    const double gb = tageOderAeltester(aenderungB);
    if (ga != gb)
        return ga > gb;
    // The name settles a tie, and two equal names give false, as a sort comparison requires.
    return nameA < nameB;
}

std::string Tagesblattfehlermarke(const std::string& stellwerk)
{
    return L1("Tagesblätter/") + (stellwerk.empty() ? std::string() : stellwerk + " ");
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
            // The last "*" takes one more character and the match resumes behind it. With "a*b"
            // and "acbb" it first takes nothing, then "c", then "cb", and the final "b" fits.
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
