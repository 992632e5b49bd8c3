#pragma once

#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "daylist/Listenzeile.h"
#include "daylist/Zeilenaufbau.h"
#include "store/Einlegung.h"

// The day offsets a rebuild shows, from erster to letzter; empty when letzter < erster.
struct Tagesbereich {
    long long erster = 0;
    long long letzter = -1;
    bool Leer() const { return letzter < erster; }
};

// The days of the list: from yesterday (when the chosen day is today and yesterday's open trains are wanted) or the
// chosen day, while the offset is below (Vorschauende - chosen day) + 1 and at most the preview days.
// tag is the chosen day at midnight.
Tagesbereich TagesbereichBestimmen(const COleDateTime& tag, const COleDateTime& heute, const COleDateTime& vorschauende,
                                   long long vorschautage, bool offeneVonGestern);

// The day of an offset from the chosen day.
inline COleDateTime TagZumVersatz(const COleDateTime& tag, long long versatz)
{
    return tag + static_cast<double>(versatz);
}

// Decides which entries give rows on a day and with which day-dependent facts: run, arrival on the day before,
// departure after midnight, open from yesterday. Days are passed in ascending order, entries in file order.
class Listenaufbau {
public:
    explicit Listenaufbau(Listenoptionen optionen);

    // Opens the pass of the day at the offset from the chosen day; jetzt is the clock for this pass.
    void TagBeginnen(const COleDateTime& tag, long long versatz, const COleDateTime& jetzt);
    // One entry on the current day. The entry must live until Zeilen() was taken.
    void EinlegungPruefen(const Einlegung& eintrag);
    // The same with the entry's Am at midnight and the end of its Bis day worked out beforehand.
    void EinlegungPruefen(const Einlegung& eintrag, const COleDateTime& amMitternacht,
                          const COleDateTime& bisTagesende);
    void TagBeenden();

    size_t Anzahl() const { return m_zeilen.Anzahl(); }
    std::vector<Listenzeile> Zeilen() const { return m_zeilen.Zeilen(); }
    void Zeilen(std::vector<Listenzeile>& zeilen) const { m_zeilen.Zeilen(zeilen); }

private:
    void kopfzeileWennOffen();

    Listenoptionen m_optionen;
    Zeilenaufbau m_zeilen;
    COleDateTime m_tag;
    COleDateTime m_vortag;
    COleDateTime m_jetzt;
    long long m_versatz = 0;
    int m_wochentag = -1;
    int m_vortagWochentag = -1;
    std::string m_tagText;     // "%d.%m.%Y " of the day, the times follow
    std::string m_tagMarke;    // "%d.%m.%Y" of the day, as in the run marks
    std::string m_vortagMarke; // the same of the day before
    bool m_kopfOffen = true;
    int m_betraZahl = 0;
};
