#pragma once

#include <random>
#include <string>

#include "common/COleDateTime.h"
#include "common/Latin1.h"
#include "store/Einlegung.h"

// Seeded random registers for the day list tests: the same seed gives the same register on every run.
namespace tageslisten {

class Zufall {
public:
    explicit Zufall(unsigned saat) : m_gen(saat) {}
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_gen); }
    bool Ja(int prozent) { return Zahl(1, 100) <= prozent; }
    template <typename T, size_t N> const T& Eins(const T (&liste)[N])
    {
        return liste[static_cast<size_t>(Zahl(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937 m_gen;
};

// A register over `spanne` days from `beginn` with every kind of entry, odd times and damaged lines. The Von field of
// an entry holds its place among the generated lines.
inline std::string Zufallsregister(Zufall& z, const COleDateTime& beginn, int spanne, int anzahl)
{
    const char* const nummern[] = {"100", "2000", "120", "99", "0", "-5", "DGS 95", "(12)", "()", "B 7", "4711"};
    const char* const zeiten[] = {"",        "06:30",  "08:00",  "23:50", "00:10", "00:00", "12:00",    "(12:00",
                                  "(00:10)", "12:00)", "kaputt", "7:05",  "23:59", "00:01", "12:34:56", "22:15"};
    const char* const fahrzeuge[] = {"", "RB", "D Gs", "ga", "Lz"};
    const char* const kaputt[] = {"", "kaputt", "#01.07.2018#02.07.2018", "\t"};
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        if (z.Ja(3)) {
            text += std::string(z.Eins(kaputt)) + "\r\n";
            continue;
        }
        Einlegung e;
        e.Zugnummer = z.Ja(50) ? z.Eins(nummern) : std::to_string(z.Zahl(1, 99999));
        e.Am = beginn + static_cast<double>(z.Zahl(-3, spanne));
        e.Bis = e.Am + static_cast<double>(z.Zahl(-1, spanne / 2));
        if (z.Ja(4))
            e.Am = COleDateTime(0.0, COleDateTime::invalid);
        if (z.Ja(4))
            e.Bis = COleDateTime(0.0, COleDateTime::invalid);
        for (int w = 0; w < 7; ++w)
            e.VerkehrstagFlag(w) = z.Ja(60);
        e.Ankunft = z.Eins(zeiten);
        e.Abfahrt = z.Eins(zeiten);
        e.Auslegung = z.Ja(15);
        e.Betra = z.Ja(10);
        e.AuSend = z.Ja(10);
        e.Richtungswechsel = z.Ja(10);
        e.Bedarfszug = z.Ja(5);
        e.Fahrzeug = z.Eins(fahrzeuge);
        e.Geschwindigkeit = z.Ja(30) ? "80" : "";
        e.Laenge = z.Ja(30) ? "300" : "";
        e.Firma = z.Ja(30) ? "DB" : "";
        e.Bemerkungen = z.Ja(30) ? L1("Lü \"x\"") : "";
        e.Von = std::to_string(i); // tells rows of equal number apart
        for (int k = -1; k <= spanne; ++k)
            if (z.Ja(15))
                e.Gefahren += (beginn + static_cast<double>(k)).Format("%d.%m.%Y|");
        text += EinlegungZeile(e) + (z.Ja(95) ? "\r\n" : "\n");
    }
    return text;
}

} // namespace tageslisten
