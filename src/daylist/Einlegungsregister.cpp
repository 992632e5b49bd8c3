/*
 * Keeps the entries file as one text and indexes it line by line: Setzen cuts the lines,
 * satzAufnehmen notes each usable line's position, period and running days, and Eintrag builds the
 * full record on first request. TageDurchlaufen then sweeps the days with a list of records sorted
 * by start and a list of those currently valid, so each day touches few records. The builder keeps
 * pointers to the entries it is given, so the register must live, without another Setzen, until
 * the finished rows have been taken from the builder.
 */
#include "daylist/Einlegungsregister.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/Datei.h"

namespace {

constexpr int gelesenFelder = 19; // Zugnummer ... Sonntag
// Fields are counted from 1, so the weekday fields are 13 for Monday to 19 for Sunday.
constexpr int ersterTagFeld = 13; // Montag

// A negative weekday gives an empty mask, which matches no record and avoids a shift by a negative
// count.
std::uint8_t tagesbit(int wochentag)
{
    return wochentag < 0 ? 0 : static_cast<std::uint8_t>(1u << wochentag);
}

} // namespace

bool Einlegungsregister::Lesen(const std::filesystem::path& pfad)
{
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt)) {
        Setzen(std::string());
        return false;
    }
    Setzen(std::move(inhalt));
    return true;
}

void Einlegungsregister::Setzen(std::string inhalt)
{
    m_inhalt = std::move(inhalt);
    m_saetze.clear();
    const char* daten = m_inhalt.data();
    const size_t n = m_inhalt.size();
    size_t pos = 0;
    // Lines end with LF or CR LF; a last line without an end counts too.
    while (pos < n) {
        const void* lf = std::memchr(daten + pos, '\n', n - pos);
        const size_t ende = lf ? static_cast<size_t>(static_cast<const char*>(lf) - daten) : n;
        size_t laenge = ende - pos;
        if (laenge > 0 && daten[pos + laenge - 1] == '\r')
            --laenge;
        satzAufnehmen(pos, laenge);
        pos = lf ? ende + 1 : n;
    }
    // Emptying first matters: resize alone would keep entries already built from the previous
    // content under the same indices.
    m_eintraege.clear();
    m_eintraege.resize(m_saetze.size());
}

void Einlegungsregister::satzAufnehmen(size_t anfang, size_t laenge)
{
    // The fields are cut as the line reader cuts them: field k is the text before the k-th "#", empty when the
    // line has fewer.
    const char* daten = m_inhalt.data();
    const size_t ende = anfang + laenge;
    size_t trenner[gelesenFelder];
    int anzahl = 0;
    for (size_t p = anfang; anzahl < gelesenFelder && p < ende;) {
        const void* h = std::memchr(daten + p, '#', ende - p);
        if (!h)
            break;
        trenner[anzahl] = static_cast<size_t>(static_cast<const char*>(h) - daten);
        p = trenner[anzahl++] + 1;
    }
    auto feld = [&](int k) -> std::string_view {
        // A field needs its closing "#": in "123#01.02." field 1 is "123", but field 2 is empty
        // although text follows.
        if (k > anzahl)
            return std::string_view();
        const size_t von = k == 1 ? anfang : trenner[k - 2] + 1;
        return std::string_view(daten + von, trenner[k - 1] - von);
    };
    if (feld(1).empty() || ZeileGekuerzt(std::string_view(daten + anfang, laenge)))
        return; // no train number, or cut short: not a sound record

    Satz s;
    s.anfang = anfang;
    s.laenge = laenge;
    s.bis = COleDateTime::Parse(std::string(feld(3)));
    s.amMitternacht = COleDateTime::Parse(std::string(feld(2))).Mitternacht();
    s.bisTagesende = s.bis.Tagesende();
    s.tage = 0;
    // A running day is marked by any text in its field. The remainder turns the file's order into
    // bit numbers: Monday, field 13, gives 1, Saturday, field 18, gives 6 and Sunday, field 19,
    // gives 7 % 7 = 0.
    for (int k = ersterTagFeld; k <= gelesenFelder; ++k)
        if (!feld(k).empty())
            s.tage |= tagesbit((k - ersterTagFeld + 1) % 7);
    const COleDateTime& am = s.amMitternacht;
    const COleDateTime& bis = s.bisTagesende;
    if (am.IstGueltig() && bis.IstGueltig() && std::isfinite(am.Tage()) && std::isfinite(bis.Tage())) {
        // The window may be too wide but not too narrow, since EinlegungPruefen makes the exact
        // test. With Am on day 100 and Bis on day 102 it runs from 99 to just before 105, while
        // rows are possible from 100 to 103.
        s.erster = am.Tage() - 1.0;
        s.letzter = bis.Tage() + 2.0;
    } else {
        // The record stays in the register, so Anzahl, Bis and Eintrag still cover it; the day
        // loop passes it over. erster and letzter stay unset here.
        s.tage = 0;
    }
    m_saetze.push_back(s);
}

const Einlegung& Einlegungsregister::Eintrag(size_t i)
{
    // Each entry is held by its own pointer, so its address stays the same while others are built.
    std::unique_ptr<Einlegung>& e = m_eintraege[i];
    if (!e)
        e = std::make_unique<Einlegung>(EinlegungAusZeile(m_inhalt.substr(m_saetze[i].anfang, m_saetze[i].laenge)));
    return *e;
}

void Einlegungsregister::TageDurchlaufen(Listenaufbau& aufbau, const COleDateTime& tag, const Tagesbereich& bereich,
                                         const Uhr& uhr)
{
    if (bereich.Leer() || !tag.IstGueltig())
        return; // no day of an invalid chosen day can hold a row
    // The records that can give rows, by the first day on which they can.
    std::vector<std::uint32_t> nachBeginn;
    // tage is tested first because the window bounds are set only in records where it can be
    // non-zero.
    for (size_t i = 0; i < m_saetze.size(); ++i)
        if (m_saetze[i].tage != 0 && m_saetze[i].erster <= m_saetze[i].letzter)
            nachBeginn.push_back(static_cast<std::uint32_t>(i));
    std::stable_sort(nachBeginn.begin(), nachBeginn.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return m_saetze[a].erster < m_saetze[b].erster; });

    // The records whose window holds the current day, in file order.
    std::vector<std::uint32_t> aktiv, neu, zusammen;
    // Index of the first record not yet begun; it only moves forward, which relies on the days
    // ascending.
    size_t naechster = 0;
    for (long long k = bereich.erster; k <= bereich.letzter; ++k) {
        if (aktiv.empty()) {
            if (naechster == nachBeginn.size())
                break;
            // Nothing is valid until the next record begins: go straight to the day before it.
            const double beginn = m_saetze[nachBeginn[naechster]].erster;
            // Stopping one day early leaves room for rounding in the subtraction. With the chosen
            // day at 100 and the next start at 149, the jump goes to offset 48; the following
            // pass, at 49, takes the record in.
            const double sprung = std::floor(beginn - tag.Tage()) - 1.0;
            // k never moves back, and the comparison is made in double so that a start far beyond
            // the range is capped before the conversion to an integer.
            if (sprung > static_cast<double>(k))
                k = sprung >= static_cast<double>(bereich.letzter) ? bereich.letzter : static_cast<long long>(sprung);
        }
        const COleDateTime d = TagZumVersatz(tag, k);
        const double t = d.Tage();
        neu.clear();
        while (naechster < nachBeginn.size() && m_saetze[nachBeginn[naechster]].erster <= t)
            neu.push_back(nachBeginn[naechster++]);
        if (!neu.empty()) {
            // The new records come in order of their start; sorting by index restores file order,
            // which the merge needs and which the rows of a day depend on.
            std::sort(neu.begin(), neu.end());
            zusammen.clear();
            std::merge(aktiv.begin(), aktiv.end(), neu.begin(), neu.end(), std::back_inserter(zusammen));
            aktiv.swap(zusammen);
        }
        // Also drops records that ended before the first day shown, since all earlier starts are
        // taken in on the first pass. The order of the rest is kept.
        aktiv.erase(
            std::remove_if(aktiv.begin(), aktiv.end(), [&](std::uint32_t i) { return m_saetze[i].letzter < t; }),
            aktiv.end());

        // The day before counts too, because its train may depart after midnight: a record running
        // only on Sunday must still be checked on Monday. Records failing this test are not built
        // in full.
        const std::uint8_t maske = tagesbit(d.Wochentag()) | tagesbit((d - 1.0).Wochentag());
        aufbau.TagBeginnen(d, k, uhr.Jetzt());
        for (const std::uint32_t i : aktiv)
            if (m_saetze[i].tage & maske)
                aufbau.EinlegungPruefen(Eintrag(i), m_saetze[i].amMitternacht, m_saetze[i].bisTagesende);
        aufbau.TagBeenden();
    }
}
