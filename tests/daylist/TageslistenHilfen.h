#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "daylist/Listenaufbau.h"
#include "daylist/Listenzeile.h"
#include "store/Einlegung.h"

// Small fixtures for the day list tests: entries running every day, files of them, and rows read back briefly.
namespace tageslisten {

inline COleDateTime Datum(const std::string& text)
{
    return COleDateTime::Parse(text);
}

// A train valid from am to bis (default: am) on every weekday.
inline Einlegung Zug(const std::string& nummer, const std::string& am, const std::string& bis = "",
                     const std::string& ankunft = "", const std::string& abfahrt = "")
{
    Einlegung e;
    e.Zugnummer = nummer;
    e.Am = Datum(am);
    e.Bis = Datum(bis.empty() ? am : bis);
    e.Ankunft = ankunft;
    e.Abfahrt = abfahrt;
    e.Montag = e.Dienstag = e.Mittwoch = e.Donnerstag = e.Freitag = e.Samstag = e.Sonntag = true;
    return e;
}

inline std::string Datei(const std::vector<Einlegung>& eintraege)
{
    std::string text;
    for (const Einlegung& e : eintraege)
        text += EinlegungZeile(e) + "\r\n";
    return text;
}

// A row in short: train number (column 1, else 2), state and date cell, or the text of a heading or Betra row.
inline std::string Kurz(const Listenzeile& z)
{
    if (z[SpalteDatum].empty())
        return "[" + z[SpalteBemerkungen] + "]";
    if (z[SpalteZustand] == "betra")
        return "<" + z[SpalteBemerkungen] + " " + z[SpalteDatum] + ">";
    std::string k = z[SpalteVerkehrt].empty() ? z[SpalteFaelltAus] : z[SpalteVerkehrt];
    if (z[SpalteZustand] == "gefahren")
        k += "*";
    return k;
}

inline std::vector<std::string> Kurz(const std::vector<Listenzeile>& zeilen)
{
    std::vector<std::string> k;
    for (const Listenzeile& z : zeilen)
        k.push_back(Kurz(z));
    return k;
}

// The rows of one day pass over entries held in memory.
inline std::vector<Listenzeile> ZeilenAm(const std::vector<Einlegung>& eintraege, const std::string& tag,
                                         const Listenoptionen& optionen, const std::string& jetzt = "01.01.2000 00:00",
                                         long long versatz = 0)
{
    Listenaufbau aufbau(optionen);
    aufbau.TagBeginnen(Datum(tag), versatz, Datum(jetzt));
    for (const Einlegung& e : eintraege)
        aufbau.EinlegungPruefen(e);
    aufbau.TagBeenden();
    return aufbau.Zeilen();
}

} // namespace tageslisten
