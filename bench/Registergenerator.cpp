/*
 * Produces the text of an entries file and of a templates file from seeded random numbers. Each
 * function fills one Einlegung per pass from a single Zufall, and EinlegungZeile turns it into a
 * line that gets a CRLF. All draws come from that one sequence, so adding, removing or reordering
 * a draw changes what is generated after it. RegisterErzeugen collects its entries first because
 * they are sorted by Am before writing, while BedarfszuegeErzeugen appends each line at once.
 */
#include "Registergenerator.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "common/Latin1.h"
#include "store/Einlegung.h"

namespace {

class Zufall {
public:
    explicit Zufall(unsigned saat) : m_gen(saat) {}
    // Both bounds are included. The standard fixes the sequence of mt19937 but not how the
    // distribution maps it, so equal files need the same standard library as well as the same
    // seed.
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_gen); }
    bool Ja(int prozent) { return Zahl(1, 100) <= prozent; }
    template <size_t N> std::string Eins(const char* const (&liste)[N])
    {
        return liste[static_cast<size_t>(Zahl(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937 m_gen;
};

std::string zeit(int stunde, int minute)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", stunde, minute);
    return text;
}

} // namespace

std::string RegisterErzeugen(const COleDateTime& heute, int anzahl, unsigned saat)
{
    const char* const orte[] = {"Adorf",    "Bedorf",    "Cedorf",    "Eschenau", "Feldheim",
                                "Hainbach", "Ilmenried", "Jesendorf", "Gmünd"};
    // Eins picks each element with equal chance, so repeated empty strings act as weights: three
    // of six leave Via blank half the time.
    const char* const vias[] = {"", "", "", "Ostkurve", "Hafenbahn", "Nordkurve"};
    const char* const firmen[] = {"", "DB Cargo", "Talbahn AG", "Nordbahn", "Werksbahn Mitte", "Südgüter GmbH"};
    const char* const fahrzeuge[] = {"", "RB", "Lz", "Bauzug", "DGS", "D Gs", "GA", "Dgs 2"};
    const char* const bemerkungen[] = {"",
                                       "",
                                       "Kopf machen in Eschenau",
                                       "fällt aus wg. Bauarbeiten",
                                       "Verstärkerzug",
                                       "Gleis 2 gesperrt, Langsamfahrstelle 40 km/h",
                                       "Lü beachten"};
    Zufall z(saat);
    std::vector<Einlegung> eintraege;
    eintraege.reserve(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        Einlegung e;
        const int art = z.Zahl(1, 100);
        int dauer; // days after Am
        int ab;    // first day relative to today
        if (art <= 80) {
            dauer = 0;
            ab = z.Zahl(-34, 60);
        } else if (art <= 95) {
            dauer = z.Zahl(1, 30);
            // Lowering the bound by dauer lets longer orders start earlier without ending too
            // early: with dauer 20 the earliest ab is -54, which puts Bis 34 days before heute.
            ab = z.Zahl(-34 - dauer, 60);
        } else {
            dauer = z.Zahl(31, 364);
            ab = z.Zahl(-34 - dauer, 60);
        }
        e.Am = heute + static_cast<double>(ab);
        e.Bis = e.Am + static_cast<double>(dauer);
        if (dauer == 0) {
            e.VerkehrstagFlag(e.Am.Wochentag()) = true; // the form ticks the weekday of a one-day order
        } else {
            // Patterns 1 and 2 run daily, 3 on weekdays 1 to 5, and 4 draws each day separately,
            // which can leave no day set at all.
            const int muster = z.Zahl(1, 4);
            for (int w = 0; w < 7; ++w)
                e.VerkehrstagFlag(w) = muster <= 2 ? true : muster == 3 ? (w >= 1 && w <= 5) : z.Ja(50);
        }
        e.Betra = z.Ja(5);
        e.Auslegung = !e.Betra && z.Ja(10);
        e.Bedarfszug = !e.Betra && z.Ja(3);
        e.AuSend = !e.Betra && z.Ja(3);
        e.Richtungswechsel = !e.Betra && z.Ja(5);
        e.Zugnummer = e.Betra ? "B " + std::to_string(z.Zahl(100, 9999)) : std::to_string(z.Zahl(1, 99999));
        const int stunde = z.Zahl(0, 23), minute = z.Zahl(0, 59);
        const int halt = z.Zahl(1, 25);
        const int zeiten = z.Zahl(1, 100);
        if (zeiten <= 5) { // across midnight
            e.Ankunft = zeit(23, z.Zahl(30, 59));
            e.Abfahrt = zeit(0, z.Zahl(0, 40));
        } else if (zeiten <= 35) {
            e.Abfahrt = zeit(stunde, minute);
        } else if (zeiten <= 50) {
            e.Ankunft = zeit(stunde, minute);
        } else if (zeiten <= 52) {
            e.Ankunft = "(" + zeit(stunde, minute) + ")";
        } else if (zeiten <= 55) {
            // no times: a Betra or an order for the whole day
        } else {
            e.Ankunft = zeit(stunde, minute);
            // Minutes carry into the hour and the hour wraps at 24: 23:50 with a halt of 20 gives
            // 70 minutes, hence 00:10.
            e.Abfahrt = zeit((stunde + (minute + halt) / 60) % 24, (minute + halt) % 60);
        }
        e.Von = L1(z.Eins(orte).c_str());
        e.Nach = L1(z.Eins(orte).c_str());
        e.Via = z.Eins(vias);
        e.Gleis = z.Ja(50) ? std::to_string(z.Zahl(1, 12)) : "";
        e.Geschwindigkeit = z.Ja(40) ? std::to_string(z.Zahl(4, 12) * 10) : "";
        e.Laenge = z.Ja(40) ? std::to_string(z.Zahl(10, 74) * 10) : "";
        e.Firma = L1(z.Eins(firmen).c_str());
        e.Fahrzeug = z.Eins(fahrzeuge);
        e.Bemerkungen = L1(z.Eins(bemerkungen).c_str());
        // Most past days are marked as run.
        for (COleDateTime tag = e.Am; tag < heute && tag <= e.Bis; tag = tag + 1.0)
            if (e.Verkehrstag(tag.Wochentag()) && z.Ja(70))
                e.Gefahren += tag.Format("%d.%m.%Y|");
        eintraege.push_back(std::move(e));
    }
    // Being stable, the sort keeps entries with the same Am in the order they were generated, so
    // ties do not depend on the library's algorithm.
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const Einlegung& a, const Einlegung& b) { return a.Am.Tage() < b.Am.Tage(); });
    std::string text;
    for (const Einlegung& e : eintraege)
        text += EinlegungZeile(e) + "\r\n";
    return text;
}

std::string BedarfszuegeErzeugen(const COleDateTime& heute, int anzahl, unsigned saat)
{
    const char* const orte[] = {"Adorf", "Bedorf", "Cedorf", "Eschenau", "Feldheim", "Hainbach", "Gmünd"};
    const char* const fahrzeuge[] = {"", "DGS", "Lz", "GA", "Dgs 2"};
    Zufall z(saat);
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        Einlegung e;
        // Steps of 7 keep the numbers distinct. The train-number benchmark repeats this formula to
        // type the number of template 150, which is 61050.
        e.Zugnummer = std::to_string(60000 + i * 7);
        e.Am = heute - static_cast<double>(z.Zahl(0, 200));
        // Am lies at most 200 days back, so Bis is at least 164 days ahead and every template's
        // period covers heute.
        e.Bis = e.Am + 364.0;
        // Days 1 to 5 are set with a chance of 92 % (80 + 20 * 0.6), the other two with 12 % (20 *
        // 0.6).
        for (int w = 0; w < 7; ++w)
            e.VerkehrstagFlag(w) = z.Ja(80) ? (w >= 1 && w <= 5) : z.Ja(60);
        e.Bedarfszug = true;
        e.AuSend = z.Ja(5);
        const int stunde = z.Zahl(0, 23), minute = z.Zahl(0, 59);
        e.Ankunft = zeit(stunde, minute);
        e.Abfahrt = zeit((stunde + (minute + 3) / 60) % 24, (minute + 3) % 60);
        e.Von = L1(z.Eins(orte).c_str());
        e.Nach = L1(z.Eins(orte).c_str());
        e.Fahrzeug = z.Eins(fahrzeuge);
        e.Bemerkungen = z.Ja(30) ? "nur bei Bedarf, Anmeldung 2 h vorher" : "";
        text += EinlegungZeile(e) + "\r\n";
    }
    return text;
}
