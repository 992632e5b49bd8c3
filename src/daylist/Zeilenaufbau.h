#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "common/Einstellungen.h"
#include "daylist/Listenzeile.h"
#include "store/Einlegung.h"

// The settings and check boxes that decide the cells and the order of the rows.
struct Listenoptionen {
    Sortierung sortierung = Sortierung::nachAbfahrt; // keine places rows as nachAbfahrt
    bool betrenZusammenfassen = false;               // "Betren zusammenfassen"
    bool verspaetungenAnzeigen = false;              // "Verspätungen >20h anzeigen"
    bool fahrzeugVorZugnummer = false;
    bool auSendSpalte2 = false;
    bool eschenauerRegeln = false; // Einstellungen::EschenauerRegeln

    static Listenoptionen Aus(const Einstellungen& einstellungen, bool betrenZusammenfassen,
                              bool verspaetungenAnzeigen);
};

enum class Zugzeilenart : std::uint8_t {
    gewoehnlich, // the entry applies on the day
    uebertragen, // the entry of the day before departs after midnight
    vomVortag,   // yesterday's train not marked as run
};

// A train row as the day selection hands it over.
struct Zugzeile {
    const Einlegung* eintrag = nullptr;
    COleDateTime tag; // the row's day: the day being built, the day before it for a carried-over row
    Zugzeilenart art = Zugzeilenart::gewoehnlich;
    bool gefahren = false;
    bool abfahrtFolgetag = false; // arrives on the row's day and departs after midnight
};

// The cells of a train row, of a day heading row and the remarks text of a train row.
Listenzeile ZugzeileFuellen(const Zugzeile& zeile, const Listenoptionen& optionen);
Listenzeile KopfzeileFuellen(const COleDateTime& tag);
std::string BemerkungenText(const Einlegung& eintrag, const Listenoptionen& optionen, bool vomVortag);
// The remarks cell of a Betra row: "Betra: <number> in Kraft", or with "Betren zusammenfassen" the day's count,
// "<n> Betren in Kraft".
std::string BetrazeileText(const std::string& nummer);
std::string BetrenzeileText(int anzahl);

// Collects the rows of one rebuild in list order: for each day its heading, its Betra rows and its train rows. The
// train rows of a day stand sorted: those not run first, then the run ones, each group ascending by the row's key;
// among equal keys the later entry of the file comes first. Rows are held as small plans until the end; the entries
// they name must outlive Zeilen().
class Zeilenaufbau {
public:
    explicit Zeilenaufbau(Listenoptionen optionen);

    // Opens the pass of a day; train rows of the pass are placed among themselves.
    void TagBeginnen(const COleDateTime& tag);
    void KopfzeileAnhaengen();
    // A Betra row after the day's heading and earlier Betra rows; with Betras combined, the first one of the day is
    // counted on by the later ones (betraZahl is the day's count).
    void BetraZeile(const Einlegung& eintrag, const COleDateTime& zeilentag, int& betraZahl);
    void ZugzeileEinfuegen(const Zugzeile& zeile);
    void TagBeenden();

    size_t Anzahl() const { return m_fertig.size() + m_tag.size(); }
    // The rows with all 19 cells. The second form refills a list and keeps its storage for the next rebuild.
    std::vector<Listenzeile> Zeilen() const;
    void Zeilen(std::vector<Listenzeile>& zeilen) const;

private:
    enum class Art : std::uint8_t { kopf, betra, zug };
    struct Plan {
        Art art = Art::zug;
        int betraZahl = 0; // a combined Betra row: the count; 0 names the one Betra
        Zugzeile zug;      // for a heading only zug.tag is used
    };
    // A train row of the day being built with its sort key.
    struct Platz {
        Plan plan;
        long long schluessel;
    };

    long long schluessel(const Zugzeile& zeile) const;
    long long zeitSchluessel(std::string text) const;

    Listenoptionen m_optionen;
    COleDateTime m_tagDatum;
    std::string m_tagText; // the day being built as "%d.%m.%Y " for the time keys
    std::vector<Plan> m_fertig;
    std::vector<Platz> m_tag;
};
