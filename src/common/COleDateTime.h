#pragma once

#include <string>

// The date-time value of the register: days since 30.12.1899 00:00 as a double, the fraction being the time of
// day, with a status. Equality allows half a second; before and after are exact; any comparison with an invalid
// value is false.
class COleDateTime {
public:
    enum Status { valid, invalid, null };

    COleDateTime() = default;
    explicit COleDateTime(double tage, Status status = valid) : m_tage(tage), m_status(status) {}

    // A date at a time of day; invalid with day value -1 when the date does not exist or lies outside 100..9999.
    static COleDateTime Datum(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0);
    // Day-first parser: "d.m.yyyy", optionally followed by a blank and "h:mm" or "h:mm:ss". A text that is not
    // a date gives invalid with day value 0, a date outside the range invalid with day value -1.
    static COleDateTime Parse(const std::string& text);

    double Tage() const { return m_tage; }
    Status GetStatus() const { return m_status; }
    bool IstGueltig() const { return m_status == valid; }

    // Patterns with %d %m %Y %H %M %S and literal text; "Invalid DateTime" when invalid, empty when null.
    std::string Format(const char* muster) const;

    // Parts of a valid value; -1 when invalid.
    int Jahr() const { return teil(&Teile::jahr); }
    int Monat() const { return teil(&Teile::monat); }
    int Tag() const { return teil(&Teile::tag); }
    int Stunde() const { return teil(&Teile::stunde); }
    int Minute() const { return teil(&Teile::minute); }
    int Sekunde() const { return teil(&Teile::sekunde); }
    // 0 = Sonntag ... 6 = Samstag.
    int Wochentag() const { return teil(&Teile::wochentag); }

    // 00:00 and 23:59:00 of the value's day, as formatting with "%d.%m.%Y 0:00:00" / "%d.%m.%Y 23:59:00" and
    // parsing again would give.
    COleDateTime Mitternacht() const;
    COleDateTime Tagesende() const;

    COleDateTime operator+(double tage) const { return COleDateTime(m_tage + tage, m_status); }
    COleDateTime operator-(double tage) const { return COleDateTime(m_tage - tage, m_status); }
    // The span between two values in days (only meaningful when both are valid).
    double operator-(const COleDateTime& anderer) const { return m_tage - anderer.m_tage; }

    bool operator==(const COleDateTime& b) const;
    bool operator!=(const COleDateTime& b) const;
    bool operator<(const COleDateTime& b) const { return beideGueltig(b) && m_tage < b.m_tage; }
    bool operator>(const COleDateTime& b) const { return beideGueltig(b) && m_tage > b.m_tage; }
    bool operator<=(const COleDateTime& b) const { return *this < b || *this == b; }
    bool operator>=(const COleDateTime& b) const { return *this > b || *this == b; }

    static constexpr double halbeSekunde = 5.787037037037037e-6;

private:
    struct Teile {
        int jahr, monat, tag, stunde, minute, sekunde, wochentag;
    };
    bool beideGueltig(const COleDateTime& b) const { return m_status == valid && b.m_status == valid; }
    bool zerlegen(Teile& t) const;
    int teil(int Teile::*feld) const;

    double m_tage = 0.0;
    Status m_status = valid;
};

// "Montag" ... "Sonntag" for a valid value, else empty.
std::string WochentagName(const COleDateTime& datum);
