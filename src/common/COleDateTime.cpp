/*
 * Converts between calendar dates and a signed number of days since 30.12.1899, with a day count
 * from 1970 as the step between. Parse reads a text and ends in Datum, which does the building;
 * zerlegen takes a value apart again for Format, the part getters, Mitternacht and Tagesende.
 * Failure is carried in the status or as -1 from a getter, not thrown.
 */
#include "common/COleDateTime.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int erstesJahr = 100;
constexpr int letztesJahr = 9999;
// Day number of 30.12.1899 counted by tageAusDatum.

// Days from 1.1.0001-style civil calendar (proleptic Gregorian), after H. Hinnant's days_from_civil.
long tageSeitEpoche(long j, unsigned m, unsigned t)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    j -= m <= 2;
    const long era = (j >= 0 ? j : j - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(j - era * 400);
    // Day within the March-based year: March starts at 0, April at (153 + 2) / 5 = 31, May at (306
    // + 2) / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 Gregorian years; 719468 moves the zero point from
    // 1.3.0000 to 1.1.1970.
    return era * 146097 + static_cast<long>(doe) - 719468; // days since 1970-01-01
}

void datumAusTagen(long z, int& jahr, int& monat, int& tag)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, gives 146096
    // - 100 + 4 - 1 = 145999 and so year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = static_cast<int>(y + (monat <= 2));
}

// Comes to -25569. Subtracting it changes the zero point: 1.1.2000 is day 10957 since 1970 and
// 36526 here.
const long epoche1899 = tageSeitEpoche(1899, 12, 30);

bool schaltjahr(int j)
{
    return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}

int tageImMonat(int j, int m)
{
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : tage[m - 1];
}

// Reads 1..maxStellen digits at pos; false when there is none.
bool zahlLesen(const std::string& s, size_t& pos, int maxStellen, int& wert, int& stellen)
{
    wert = 0;
    stellen = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        // One digit too many fails the whole number instead of being left for the next field; the
        // limit also keeps wert from overflowing.
        if (stellen == maxStellen)
            return false;
        wert = wert * 10 + (s[pos] - '0');
        ++stellen;
        ++pos;
    }
    return stellen > 0;
}

void leerzeichenUeberspringen(const std::string& s, size_t& pos)
{
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
        ++pos;
}

} // namespace

COleDateTime COleDateTime::Datum(int jahr, int monat, int tag, int stunde, int minute, int sekunde)
{
    // The month is checked before tageImMonat, which uses it as an index.
    if (jahr < erstesJahr || jahr > letztesJahr || monat < 1 || monat > 12 || tag < 1 ||
        tag > tageImMonat(jahr, monat) || stunde < 0 || stunde > 23 || minute < 0 || minute > 59 || sekunde < 0 ||
        sekunde > 59)
        return COleDateTime(-1.0, invalid);
    const double tage = static_cast<double>(
        tageSeitEpoche(jahr, static_cast<unsigned>(monat), static_cast<unsigned>(tag)) - epoche1899);
    const double zeit = (stunde * 3600 + minute * 60 + sekunde) / 86400.0;
    // Before 1899 the fraction counts forward from the day too, as a negative number's magnitude.
    return COleDateTime(tage >= 0 ? tage + zeit : tage - zeit, valid);
}

COleDateTime COleDateTime::Parse(const std::string& text)
{
    const COleDateTime keinDatum(0.0, invalid);
    size_t pos = 0;
    int tag, monat, jahr, stellen;
    leerzeichenUeberspringen(text, pos);
    if (!zahlLesen(text, pos, 2, tag, stellen) || pos >= text.size() || text[pos++] != '.')
        return keinDatum;
    if (!zahlLesen(text, pos, 2, monat, stellen) || pos >= text.size() || text[pos++] != '.')
        return keinDatum;
    // Five digits are let through so that a year such as 12345 is reported as out of range rather
    // than as no date.
    if (!zahlLesen(text, pos, 5, jahr, stellen))
        return keinDatum;
    // Two-digit years run from 1930 to 2029: 29 becomes 2029, 30 becomes 1930. Written with four
    // digits, 0029 stays 29 and is out of range.
    if (stellen <= 2)
        jahr += jahr < 30 ? 2000 : 1900;
    int stunde = 0, minute = 0, sekunde = 0;
    leerzeichenUeberspringen(text, pos);
    if (pos < text.size()) {
        if (!zahlLesen(text, pos, 2, stunde, stellen) || pos >= text.size() || text[pos++] != ':')
            return keinDatum;
        if (!zahlLesen(text, pos, 2, minute, stellen) || stellen != 2)
            return keinDatum;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!zahlLesen(text, pos, 2, sekunde, stellen) || stellen != 2)
                return keinDatum;
        }
        leerzeichenUeberspringen(text, pos);
        if (pos < text.size())
            return keinDatum;
    }
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31 || stunde > 23 || minute > 59 || sekunde > 59)
        return keinDatum;
    // Asked before the length of the month, so 31.2.12345 gives day value -1 while 31.2.2024 gives
    // 0.
    if (jahr < erstesJahr || jahr > letztesJahr)
        return COleDateTime(-1.0, invalid);
    if (tag > tageImMonat(jahr, monat))
        return keinDatum;
    return Datum(jahr, monat, tag, stunde, minute, sekunde);
}

bool COleDateTime::zerlegen(Teile& t) const
{
    // The upper bound is 1.1.10000 and excluded, which lets the times of 31.12.9999 through.
    if (m_status != valid || !std::isfinite(m_tage) || m_tage < -657434.0 || m_tage >= 2958466.0)
        return false;
    double ganz = std::trunc(m_tage);
    // Most times have no exact double, so rounding is needed; cutting off could show a time one
    // second early.
    long sekunden = std::lround(std::fabs(m_tage - ganz) * 86400.0);
    if (sekunden >= 86400) {
        sekunden -= 86400;
        ganz += m_tage >= 0 ? 1.0 : -1.0;
    }
    const long tage = static_cast<long>(ganz);
    datumAusTagen(tage + epoche1899, t.jahr, t.monat, t.tag);
    t.stunde = static_cast<int>(sekunden / 3600);
    t.minute = static_cast<int>(sekunden / 60 % 60);
    t.sekunde = static_cast<int>(sekunden % 60);
    // 30.12.1899 was a Saturday.
    t.wochentag = static_cast<int>(((tage + 6) % 7 + 7) % 7);
    return true;
}

std::string COleDateTime::Format(const char* muster) const
{
    // Must come before zerlegen, which fails for null as well and would lead to the text for
    // invalid values.
    if (m_status == null)
        return std::string();
    Teile t;
    if (!zerlegen(t))
        return "Invalid DateTime";
    std::string aus;
    aus.reserve(20);
    char puffer[8];
    for (const char* p = muster; *p; ++p) {
        // A single % at the end of the pattern is copied as it is.
        if (*p != '%' || p[1] == '\0') {
            aus += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case 'd': std::snprintf(puffer, sizeof puffer, "%02d", t.tag); break;
        case 'm': std::snprintf(puffer, sizeof puffer, "%02d", t.monat); break;
        case 'Y': std::snprintf(puffer, sizeof puffer, "%04d", t.jahr); break;
        case 'H': std::snprintf(puffer, sizeof puffer, "%02d", t.stunde); break;
        case 'M': std::snprintf(puffer, sizeof puffer, "%02d", t.minute); break;
        case 'S': std::snprintf(puffer, sizeof puffer, "%02d", t.sekunde); break;
        case '%': std::snprintf(puffer, sizeof puffer, "%%"); break;
        default: std::snprintf(puffer, sizeof puffer, "%%%c", *p); break;
        }
        aus += puffer;
    }
    return aus;
}

int COleDateTime::teil(int Teile::*feld) const
{
    Teile t;
    return zerlegen(t) ? t.*feld : -1;
}

COleDateTime COleDateTime::Mitternacht() const
{
    // Goes through the rounded parts, so a time that rounds up to 24:00 already counts as the next
    // day.
    Teile t;
    if (!zerlegen(t))
        return COleDateTime(0.0, invalid);
    return Datum(t.jahr, t.monat, t.tag);
}

COleDateTime COleDateTime::Tagesende() const
{
    Teile t;
    if (!zerlegen(t))
        return COleDateTime(0.0, invalid);
    // The seconds are 0, so 23:59:30 lies after the Tagesende of its own day.
    return Datum(t.jahr, t.monat, t.tag, 23, 59, 0);
}

bool COleDateTime::operator==(const COleDateTime& b) const
{
    // Two values less than half a second apart are equal here, yet operator< can hold for them
    // too.
    return beideGueltig(b) && m_tage + halbeSekunde > b.m_tage && m_tage - halbeSekunde < b.m_tage;
}

bool COleDateTime::operator!=(const COleDateTime& b) const
{
    // Not the plain opposite of ==: with an invalid value both are false.
    return beideGueltig(b) && !(*this == b);
}

std::string WochentagName(const COleDateTime& datum)
{
    static const char* const namen[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    const int w = datum.Wochentag();
    return w < 0 ? std::string() : namen[w];
}
