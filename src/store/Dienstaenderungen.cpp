/*
 * Works out from the bytes of the change record which orders were changed, either as a list
 * grouped by order or as key sets for quick lookups. The list functions find a starting event,
 * read the events from there and pass them to NachAuftraegen. Dienstmarken keeps its sets between
 * calls: Aktualisieren reads what was appended, or the whole record through vonVorn, and the
 * events reach the sets through aufnehmen. m_gelesen and m_letzteSiegelzeile must change together,
 * because the second is the text of the line ending at the first and serves to recognise the
 * record again.
 */
#include "store/Dienstaenderungen.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "common/Datei.h"
#include "store/Aenderungsnachweis.h"
#include "store/Einlegung.h"
#include "store/Nachweissuche.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The same prefix, bracket included, that AlsDienstuebergabe tests. The two must stay alike, or an
// event found here would not be accepted as a handover there.
const std::string& dienstAnfang()
{
    static const std::string anfang = std::string(DienstVorgang) + " (";
    return anfang;
}

// An entry as the store tells entries apart: the train number and whether each time stands in brackets.
std::string eintragsschluessel(std::string_view zugnummer, std::string_view ankunft, std::string_view abfahrt)
{
    // For example, "4711" with arrival "(10:15)" and departure "10:20" gives "4711#10". An empty
    // time counts as not bracketed.
    std::string s(zugnummer);
    s += '#';
    s += !ankunft.empty() && ankunft[0] == '(' ? '1' : '0';
    s += !abfahrt.empty() && abfahrt[0] == '(' ? '1' : '0';
    return s;
}

std::optional<Dienstaenderungen> lesen(const Umgebung& umgebung, Dienstaenderungen (*f)(std::string_view))
{
    std::string inhalt;
    const Dateiergebnis gelesen = DateiLesen(NachweisPfad(umgebung), inhalt);
    if (!gelesen)
        return gelesen.Ist(Dateifehler::NichtGefunden) ? std::optional(Dienstaenderungen()) : std::nullopt;
    return f(inhalt);
}

// Where the last seal line ends; 0 for none.
std::size_t nachLetztemSiegel(std::string_view n)
{
    // The search for the line's own end starts two bytes on, behind the CR LF that was matched;
    // otherwise it would stop at the end of the line before.
    const std::size_t p = n.rfind("\r\nSiegel ");
    const std::size_t lf = p == npos ? npos : n.find('\n', p + 2);
    return lf == npos ? 0 : lf + 1;
}

} // namespace

std::vector<Auftragsaenderungen> NachAuftraegen(const std::vector<Nachweiseintrag>& ereignisse)
{
    std::vector<Auftragsaenderungen> auftraege;
    // Holds indexes into auftraege, which stay valid while the vector grows; pointers to its
    // elements would not.
    std::map<std::string, size_t> stelle;
    // Going backwards gives both orders at once: a train gets its place at its latest change, and
    // its lines follow newest first. Events for A, B, A give A with two lines, then B with one.
    for (auto it = ereignisse.rbegin(); it != ereignisse.rend(); ++it)
        for (const std::string& zug : ZugnummernVon(*it)) {
            const auto [s, neu] = stelle.emplace(zug, auftraege.size());
            if (neu)
                auftraege.push_back(Auftragsaenderungen{zug, {}});
            auftraege[s->second].zeilen.push_back(VerlaufszeileVon(*it, zug));
        }
    return auftraege;
}

Dienstaenderungen AenderungenSeitDienstbeginn(std::string_view nachweis)
{
    Dienstaenderungen d;
    // With handovers at events 3 and 8, aktuell is the position of 8 and vorige that of 3, so the
    // list covers what came after 3. With a single handover vorige stays npos and reading starts
    // at 0.
    const std::size_t aktuell = LetztesEreignis(nachweis, dienstAnfang());
    const std::size_t vorige = aktuell == npos ? npos : LetztesEreignis(nachweis, dienstAnfang(), aktuell);
    std::vector<Nachweiseintrag> ereignisse = EreignisseAb(nachweis, vorige == npos ? 0 : vorige);
    // Events read from vorige begin with that handover itself, so it moves to ab. When reading
    // started at 0, the first event is an ordinary one and must stay.
    if (vorige != npos && !ereignisse.empty()) {
        d.ab = AlsDienstuebergabe(ereignisse.front());
        ereignisse.erase(ereignisse.begin());
    }
    d.auftraege = NachAuftraegen(ereignisse);
    return d;
}

Dienstaenderungen AenderungenZwischen(std::string_view nachweis, const COleDateTime& von, const COleDateTime& bis)
{
    const COleDateTime anfang = von.Mitternacht(), ende = bis.Tagesende();
    std::vector<Nachweiseintrag> ereignisse = EreignisseAb(nachweis, ErstesEreignisSeit(nachweis, anfang));
    // The start position sets no upper limit, and this test does not rely on times ascending in
    // the record. Events without a valid time are left out.
    ereignisse.erase(std::remove_if(ereignisse.begin(), ereignisse.end(),
                                    [&](const Nachweiseintrag& e) {
                                        const COleDateTime t = Ereigniszeit(e);
                                        return !t.IstGueltig() || t < anfang || t > ende;
                                    }),
                     ereignisse.end());
    Dienstaenderungen d;
    d.auftraege = NachAuftraegen(ereignisse);
    return d;
}

std::optional<Dienstaenderungen> AenderungenSeitDienstbeginnLesen(const Umgebung& umgebung)
{
    return lesen(umgebung, AenderungenSeitDienstbeginn);
}

std::optional<Dienstaenderungen> AenderungenZwischenLesen(const Umgebung& umgebung, const COleDateTime& von,
                                                          const COleDateTime& bis)
{
    std::string inhalt;
    const Dateiergebnis gelesen = DateiLesen(NachweisPfad(umgebung), inhalt);
    if (!gelesen)
        return gelesen.Ist(Dateifehler::NichtGefunden) ? std::optional(Dienstaenderungen()) : std::nullopt;
    return AenderungenZwischen(inhalt, von, bis);
}

bool Dienstmarken::Geaendert(const Einlegung& e) const
{
    // The test for empty comes first and saves building a key for each row while nothing is
    // marked.
    return !m_eintraege.empty() && m_eintraege.count(eintragsschluessel(e.Zugnummer, e.Ankunft, e.Abfahrt)) > 0;
}

bool Dienstmarken::ZugGeaendert(const std::string& zugnummer) const
{
    return !m_zuege.empty() && m_zuege.count(zugnummer) > 0;
}

// Expects the events in record order and adds to the sets already there. A handover empties them,
// so a change of 100, a handover and a change of 200 leave only 200 marked.
void Dienstmarken::aufnehmen(const std::vector<Nachweiseintrag>& ereignisse)
{
    for (const Nachweiseintrag& e : ereignisse) {
        if (const auto dienst = AlsDienstuebergabe(e)) {
            m_dienst = dienst;
            m_eintraege.clear();
            m_zuege.clear();
            continue;
        }
        if (!m_dienst || e.datei != NachweisdateiEintraege || e.vorgang == VorgangText(Vorgang::Beginn) ||
            e.vorgang == VorgangText(Vorgang::Ausgeschieden))
            continue;
        // Removed and added lines both count: when a time gains or loses its brackets, the entry
        // is marked under its old key and its new one.
        for (const auto* liste : {&e.entfernt, &e.hinzugefuegt})
            for (const std::string& z : *liste) {
                // The first five fields: train number, am, bis, arrival, departure.
                std::string_view felder[5];
                // The views point into z, so no field is copied. Once the separators run out,
                // substr takes the whole tail and the fields after it are empty.
                std::string_view rest = z;
                for (std::string_view& f : felder) {
                    const std::size_t raute = rest.find('#');
                    f = rest.substr(0, raute);
                    rest = raute == npos ? std::string_view() : rest.substr(raute + 1);
                }
                m_eintraege.insert(eintragsschluessel(felder[0], felder[3], felder[4]));
                m_zuege.emplace(felder[0]);
            }
    }
}

void Dienstmarken::vonVorn(const std::string& inhalt)
{
    m_eintraege.clear();
    m_zuege.clear();
    m_dienst.reset();
    const std::size_t dienst = LetztesEreignis(inhalt, dienstAnfang());
    // Stands as the end of what was read when there is no handover; otherwise EreignisseAb may set
    // it.
    std::size_t ende = nachLetztemSiegel(inhalt);
    if (dienst != npos)
        aufnehmen(EreignisseAb(inhalt, dienst, &ende));
    m_gelesen = ende;
    // The byte at ende - 1 is the seal line's own line feed, so the search for the one before it
    // starts at ende - 2.
    const std::size_t zeile = ende >= 2 ? inhalt.rfind('\n', ende - 2) : npos;
    // With zeile at npos, zeile + 1 wraps round to 0, so the length is still right for a line at
    // the very front.
    m_letzteSiegelzeile = ende == 0 ? std::string() : inhalt.substr(zeile == npos ? 0 : zeile + 1, ende - (zeile + 1));
}

void Dienstmarken::Aktualisieren(const Umgebung& umgebung)
{
    std::FILE* datei = DateiOeffnen(NachweisPfad(umgebung), "rb");
    // Resetting everything drops the marks and sets m_gelesen to 0, so the next successful call
    // reads from the front.
    if (!datei) {
        *this = Dienstmarken();
        return;
    }
    std::fseek(datei, 0, SEEK_END);
    const long groesse = std::ftell(datei);
    const std::uint64_t siegel = m_letzteSiegelzeile.size();
    std::string inhalt;
    // What was appended, with the seal line before it, so that the first new event is checked against it.
    const bool weiter = groesse >= 0 && m_gelesen > 0 && static_cast<std::uint64_t>(groesse) >= m_gelesen;
    // With m_gelesen 1000, a seal line of 80 bytes and a size of 1300, reading starts at 920 and
    // takes 380 bytes, the first 80 of which must equal the remembered line.
    const long von = weiter ? static_cast<long>(m_gelesen - siegel) : 0;
    if (groesse >= 0 && !(weiter && static_cast<std::uint64_t>(groesse) == m_gelesen)) {
        inhalt.resize(static_cast<size_t>(groesse - von));
        std::fseek(datei, von, SEEK_SET);
        if (std::fread(inhalt.data(), 1, inhalt.size(), datei) != inhalt.size())
            inhalt.clear();
    }
    std::fclose(datei);
    // An unchanged size counts as nothing new, and the marks stay as they are.
    if (groesse < 0 || (weiter && static_cast<std::uint64_t>(groesse) == m_gelesen))
        return;
    if (weiter && inhalt.compare(0, siegel, m_letzteSiegelzeile) == 0) {
        std::size_t ende = siegel;
        aufnehmen(EreignisseAb(inhalt, siegel, &ende));
        // The position advances only as far as EreignisseAb reported; later bytes are read again
        // next time. In the example above, an ende of 280 raises m_gelesen from 1000 to 1200.
        // Taking the same event in twice does no harm to the sets.
        if (ende > siegel) {
            m_gelesen += ende - siegel;
            const std::size_t zeile = inhalt.rfind('\n', ende - 2);
            m_letzteSiegelzeile = inhalt.substr(zeile + 1, ende - (zeile + 1));
        }
        return;
    }
    // The first time, or the record is no longer the one read (a new one begun): from the front.
    if (weiter) {
        // With m_gelesen at 0, weiter is false in the inner call, so this goes one level deep at
        // most.
        Dienstmarken neu;
        neu.m_gelesen = 0;
        *this = neu;
        Aktualisieren(umgebung);
        return;
    }
    vonVorn(inhalt);
}
