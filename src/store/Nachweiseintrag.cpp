#include "store/Nachweiseintrag.h"

#include <cstring>
#include <algorithm>
#include <functional>
#include <thread>

#include "common/Latin1.h"

namespace {

const char* const crlf = "\r\n";

// The header lines of an event, in their order.
const char* const kopfschluessel[] = {"Eintrag", "Zeit", "Rechner", "Benutzer", "Namenszeichen", "Vorgang", "Datei"};
constexpr std::size_t kopfzeilen = sizeof(kopfschluessel) / sizeof(kopfschluessel[0]);

// A value as a header line can hold it: a line break would end the line.
std::string einzeilig(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

void zeile(std::string& text, const char* schluessel, const std::string& wert)
{
    text += schluessel;
    if (!wert.empty()) {
        text += ' ';
        text += einzeilig(wert);
    }
    text += crlf;
}

bool beginntMit(std::string_view text, std::string_view anfang)
{
    return text.size() >= anfang.size() && text.compare(0, anfang.size(), anfang) == 0;
}

// "key" or "key value": the value, or false when the line is of another key.
bool schluesselwert(std::string_view zeile, const char* schluessel, std::string_view& wert)
{
    const std::size_t n = std::strlen(schluessel);
    if (!beginntMit(zeile, schluessel))
        return false;
    if (zeile.size() == n) {
        wert = std::string_view();
        return true;
    }
    if (zeile[n] != ' ')
        return false;
    wert = zeile.substr(n + 1);
    return true;
}

bool zahl(std::string_view text, std::uint64_t& wert)
{
    if (text.empty() || text.size() > 19)
        return false;
    wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// "Siegel <nr> <64 hex>".
bool siegelzeile(std::string_view zeile, std::uint64_t& nr, Sha256Wert& wert)
{
    std::string_view rest;
    if (!beginntMit(zeile, "Siegel ") || zeile.size() < 7 + 2 + 64)
        return false;
    rest = zeile.substr(7);
    const std::size_t blank = rest.find(' ');
    return blank != std::string_view::npos && zahl(rest.substr(0, blank), nr) &&
           Sha256AusHex(rest.substr(blank + 1), wert);
}

// "SHA-256 <datei> <64 hex>".
bool dateiwertzeile(std::string_view zeile, Dateiwert& wert)
{
    if (!beginntMit(zeile, "SHA-256 ") || zeile.size() < 8 + 1 + 1 + 64)
        return false;
    const std::string_view rest = zeile.substr(8);
    const std::size_t blank = rest.size() - 65;
    if (rest[blank] != ' ' || blank == 0)
        return false;
    wert.datei.assign(rest.data(), blank);
    return Sha256AusHex(rest.substr(blank + 1), wert.wert);
}

// The lines of a text, each without its CR LF; false when a line does not end with CR LF.
template <typename F> bool zeilenDurchgehen(std::string_view text, F&& f)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos || lf == pos || text[lf - 1] != '\r')
            return false;
        if (!f(text.substr(pos, lf - 1 - pos)))
            return false;
        pos = lf + 1;
    }
    return true;
}

// Where in the grammar of an event a line stands: the header lines 0..6, then the changed lines, then the files'
// values.
struct Grammatik {
    explicit Grammatik(std::uint64_t n) : nr(n) {}
    std::uint64_t nr;
    std::size_t stand = 0; // header lines read
    bool werte = false;    // SHA-256 lines begun
    std::string_view zeit, vorgang;

    // A complete line, kept in e when there is one; false when it cannot stand here.
    bool Zeile(std::string_view z, Nachweiseintrag* e)
    {
        std::string_view wert;
        if (stand < kopfzeilen) {
            if (!schluesselwert(z, kopfschluessel[stand], wert))
                return false;
            if (stand == 0) {
                std::uint64_t n = 0;
                if (!zahl(wert, n) || n != nr)
                    return false;
            }
            if (stand == 1)
                zeit = wert;
            else if (stand == 5)
                vorgang = wert;
            if (stand > 0 && e) {
                std::string* felder[] = {nullptr,           &e->zeit,    &e->rechner, &e->benutzer,
                                         &e->namenszeichen, &e->vorgang, &e->datei};
                felder[stand]->assign(wert.data(), wert.size());
            }
            ++stand;
            return true;
        }
        if (!werte && z.size() >= 2 && (z[0] == '-' || z[0] == '+') && z[1] == ' ') {
            if (e)
                (z[0] == '-' ? e->entfernt : e->hinzugefuegt).emplace_back(z.substr(2));
            return true;
        }
        Dateiwert dw;
        if (!dateiwertzeile(z, dw))
            return false;
        werte = true;
        if (e)
            e->dateiwerte.push_back(std::move(dw));
        return true;
    }

    // The last line of a write broken off: a beginning of a line that could stand here.
    bool Anfang(std::string_view z) const
    {
        auto anfangVon = [&](std::string_view form) {
            return z.size() <= form.size() ? form.compare(0, z.size(), z) == 0 : beginntMit(z, form);
        };
        // A structural line holds no CR but a last one whose LF is missing.
        const std::size_t cr = z.find('\r');
        const bool einCr = cr == std::string_view::npos || cr + 1 == z.size();
        const std::string_view ohneCr = cr + 1 == z.size() ? z.substr(0, cr) : z;
        if (stand < kopfzeilen)
            return einCr && (anfangVon(std::string(kopfschluessel[stand]) + " ") || ohneCr == kopfschluessel[stand]);
        if (!werte && (anfangVon("- ") || anfangVon("+ ")))
            return true;
        return einCr && (anfangVon("SHA-256 ") || anfangVon("Siegel "));
    }
};

// Removes the completion the writer appends to a write broken off: the line "Unvollständig" and the line end it
// may have put before it. False when the text does not end so.
bool ohneAbschluss(std::string_view& text)
{
    const std::string schluss = std::string(UnvollstaendigZeile) + crlf;
    if (text.size() < schluss.size() || text.compare(text.size() - schluss.size(), schluss.size(), schluss) != 0)
        return false;
    text.remove_suffix(schluss.size());
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, crlf) == 0)
        text.remove_suffix(2);
    else if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return true;
}

} // namespace

std::string VorgangText(Vorgang vorgang)
{
    switch (vorgang) {
    case Vorgang::Gespeichert:
        return "gespeichert";
    case Vorgang::Geaendert:
        return L1("geändert");
    case Vorgang::Geloescht:
        return L1("gelöscht");
    case Vorgang::Gefahren:
        return "gefahren";
    case Vorgang::NichtGefahren:
        return "nicht gefahren";
    case Vorgang::BedarfszugEingelegt:
        return "Bedarfszug eingelegt";
    case Vorgang::BedarfszuegeBearbeitet:
        return L1("Bedarfszüge bearbeitet");
    case Vorgang::Ausgeschieden:
        return "ausgeschieden (Aufbewahrung)";
    case Vorgang::Zurueckgelesen:
        return L1("zurückgelesen");
    case Vorgang::AusserhalbGeaendert:
        return L1("außerhalb geändert");
    case Vorgang::Beginn:
        return "Beginn";
    case Vorgang::NichtAusgefuehrt:
        return L1("nicht ausgeführt");
    case Vorgang::RueckgaengigGemacht:
        return L1("rückgängig gemacht");
    }
    return std::string();
}

std::string EintragText(const Nachweiseintrag& e)
{
    std::string text;
    std::size_t groesse = 200;
    for (const auto* liste : {&e.entfernt, &e.hinzugefuegt})
        for (const std::string& z : *liste)
            groesse += z.size() + 4;
    text.reserve(groesse + e.dateiwerte.size() * 100);
    zeile(text, "Eintrag", std::to_string(e.nr));
    zeile(text, "Zeit", e.zeit);
    zeile(text, "Rechner", e.rechner);
    zeile(text, "Benutzer", e.benutzer);
    zeile(text, "Namenszeichen", e.namenszeichen);
    zeile(text, "Vorgang", e.vorgang);
    zeile(text, "Datei", e.datei);
    for (const auto& [liste, zeichen] : {std::pair{&e.entfernt, "- "}, std::pair{&e.hinzugefuegt, "+ "}})
        for (const std::string& z : *liste) {
            text += zeichen;
            text += z;
            text += crlf;
        }
    for (const Dateiwert& w : e.dateiwerte)
        text += "SHA-256 " + einzeilig(w.datei) + " " + Sha256Hex(w.wert) + crlf;
    return text;
}

Sha256Wert Kettenwert(Sha256& sha, const Sha256Wert& vorher, std::string_view text)
{
    sha.Beginnen();
    sha.Hinzufuegen(vorher.data(), vorher.size());
    sha.Hinzufuegen(text);
    return sha.Wert();
}

Sha256Wert Kettenwert(const Sha256Wert& vorher, std::string_view text)
{
    Sha256 sha;
    return Kettenwert(sha, vorher, text);
}

bool SiegelzeileLesen(std::string_view zeile, std::uint64_t& nr, Sha256Wert& wert)
{
    return siegelzeile(zeile, nr, wert);
}

std::string Siegelzeile(std::uint64_t nr, const Sha256Wert& siegel)
{
    return "Siegel " + std::to_string(nr) + " " + Sha256Hex(siegel) + crlf;
}

std::string EintragVersiegeln(const Nachweiseintrag& e, const Sha256Wert& vorher, Sha256Wert* siegel)
{
    std::string text = EintragText(e);
    const Sha256Wert wert = Kettenwert(vorher, text);
    if (siegel)
        *siegel = wert;
    return text + Siegelzeile(e.nr, wert);
}

bool AbgebrochenerAnfang(std::string_view rest, std::uint64_t nr)
{
    while (!rest.empty() && rest.back() == '\0')
        rest.remove_suffix(1);
    Grammatik g{nr};
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const std::size_t lf = rest.find('\n', pos);
        if (lf == std::string_view::npos)
            return g.Anfang(rest.substr(pos));
        if (lf == pos || rest[lf - 1] != '\r' || !g.Zeile(rest.substr(pos, lf - 1 - pos), nullptr))
            return false;
        pos = lf + 1;
    }
    return true;
}

Nachweisinhalt NachweisZerlegen(std::string_view inhalt, bool zeilen)
{
    if (!zeilen)
        return NachweisDurchgehen(inhalt, nullptr);
    std::vector<Nachweiseintrag> eintraege;
    Nachweisinhalt n = NachweisDurchgehen(inhalt, [&](Nachweiseintrag& e) { eintraege.push_back(std::move(e)); });
    n.eintraege = std::move(eintraege);
    return n;
}

namespace {

struct Siegelstelle {
    std::size_t anfang, ende; // of the seal line
    std::uint64_t nr;
    Sha256Wert wert;
};

// The seal lines that begin in [von, bis) of bytes. Whether a line is a seal line depends on it alone, so the pieces
// of a long text are searched apart.
void siegelSuchen(std::string_view bytes, std::size_t von, std::size_t bis, std::vector<Siegelstelle>& stellen,
                  bool nurErstes = false)
{
    std::size_t pos = von;
    if (pos > 0 && bytes[pos - 1] != '\n') {
        pos = bytes.find('\n', pos);
        pos = pos == std::string_view::npos ? bis : pos + 1;
    }
    while (pos < bis) {
        const std::size_t lf = bytes.find('\n', pos);
        if (lf == std::string_view::npos)
            return;
        Siegelstelle s{pos, lf + 1, 0, {}};
        if (lf > pos && bytes[lf - 1] == '\r' && bytes[pos] == 'S' &&
            siegelzeile(bytes.substr(pos, lf - 1 - pos), s.nr, s.wert)) {
            stellen.push_back(s);
            if (nurErstes)
                return;
        }
        pos = lf + 1;
    }
}

// One event's text checked: its place in the chain, its value from the one before, its lines.
struct Ereignispruefung {
    bool gut = false;
    bool ausserhalb = false; // its kind is "außerhalb geändert"
    std::string_view zeit;
};

Ereignispruefung ereignisPruefen(Sha256& sha, std::string_view text, const Siegelstelle& s, std::uint64_t erwartet,
                                 const Sha256Wert& vorher)
{
    Ereignispruefung p;
    if (s.nr != erwartet || Kettenwert(sha, vorher, text) != s.wert)
        return p;
    std::string_view teil = text;
    if (ohneAbschluss(teil)) {
        p.gut = AbgebrochenerAnfang(teil, s.nr);
        return p;
    }
    static const std::string ausserhalb = VorgangText(Vorgang::AusserhalbGeaendert);
    Grammatik g{s.nr};
    p.gut = zeilenDurchgehen(text, [&](std::string_view z) { return g.Zeile(z, nullptr); }) && g.stand == kopfzeilen;
    p.ausserhalb = g.vorgang == ausserhalb;
    p.zeit = g.zeit;
    return p;
}

// Runs f(0..teile-1) on as many threads, the calling one among them.
template <typename F> void nebeneinander(std::size_t teile, F&& f)
{
    std::vector<std::thread> faeden;
    for (std::size_t i = 1; i < teile; ++i)
        faeden.emplace_back([&f, i] { f(i); });
    f(0);
    for (std::thread& t : faeden)
        t.join();
}

// Threads for a piece: one for a short one, where starting them would cost more than they save.
std::size_t faedenFuer(std::size_t bytes)
{
    const std::size_t kerne = std::max(1u, std::thread::hardware_concurrency());
    return bytes < (1u << 18) ? 1 : std::min<std::size_t>(kerne, 4);
}

} // namespace

std::size_t Kettenpruefer::Pruefen(std::string_view bytes)
{
    if (Gescheitert())
        return 0;
    const std::size_t teile = faedenFuer(bytes.size());
    std::vector<std::vector<Siegelstelle>> gefunden(teile);
    nebeneinander(teile, [&](std::size_t i) {
        siegelSuchen(bytes, bytes.size() * i / teile, bytes.size() * (i + 1) / teile, gefunden[i]);
    });
    std::vector<Siegelstelle> siegel;
    for (std::vector<Siegelstelle>& g : gefunden)
        siegel.insert(siegel.end(), g.begin(), g.end());
    if (siegel.empty())
        return 0;
    // Each part of the events up to its first failure; the events after a failure count for nothing.
    const std::uint64_t erster = m_inhalt.glieder.size() + 1;
    std::vector<std::size_t> fehler(teile, siegel.size());
    std::vector<std::size_t> ausserhalb(teile, siegel.size());
    std::vector<std::string_view> zeiten(teile);
    nebeneinander(teile, [&](std::size_t i) {
        // One hash object a thread, reused for its events; no thread_local, whose destructors MinGW runs unsafely at
        // a thread's end.
        Sha256 sha;
        for (std::size_t k = siegel.size() * i / teile; k < siegel.size() * (i + 1) / teile; ++k) {
            const std::size_t anfang = k == 0 ? 0 : siegel[k - 1].ende;
            const Ereignispruefung p =
                ereignisPruefen(sha, bytes.substr(anfang, siegel[k].anfang - anfang), siegel[k], erster + k,
                                k == 0 ? m_inhalt.letzterWert : siegel[k - 1].wert);
            if (!p.gut) {
                fehler[i] = k;
                return;
            }
            if (p.ausserhalb) {
                ausserhalb[i] = k;
                zeiten[i] = p.zeit;
            }
        }
    });
    const std::size_t gut = *std::min_element(fehler.begin(), fehler.end());
    for (std::size_t i = teile; i-- > 0;)
        if (ausserhalb[i] < gut) {
            m_inhalt.ausserhalbZeit.assign(zeiten[i].data(), zeiten[i].size());
            break;
        }
    for (std::size_t k = 0; k < gut; ++k)
        m_inhalt.glieder.push_back({siegel[k].nr, siegel[k].wert});
    if (gut > 0)
        m_inhalt.letzterWert = siegel[gut - 1].wert;
    if (gut < siegel.size())
        m_inhalt.ersterFehler = erster + gut;
    return gut > 0 ? siegel[gut - 1].ende : 0;
}

Nachweisinhalt Kettenpruefer::Abschliessen(std::string_view rest, std::size_t restAb)
{
    if (!Gescheitert() && !rest.empty()) {
        if (AbgebrochenerAnfang(rest, m_inhalt.glieder.size() + 1)) {
            m_inhalt.abgebrochen.assign(rest.data(), rest.size());
            m_inhalt.abgebrochenAb = restAb;
        } else {
            m_inhalt.ersterFehler = m_inhalt.glieder.size() + 1;
        }
    }
    return std::move(m_inhalt);
}

Nachweisinhalt NachweisDurchgehen(std::string_view inhalt, const std::function<void(Nachweiseintrag&)>& ereignis)
{
    Kettenpruefer pruefer;
    const std::size_t gut = pruefer.Pruefen(inhalt);
    Nachweisinhalt n = pruefer.Abschliessen(inhalt.substr(gut), gut);
    if (!ereignis)
        return n;
    // The sound events' lines, in order.
    std::size_t pos = 0;
    std::vector<Siegelstelle> siegel;
    for (const Kettenglied& glied : n.glieder) {
        siegel.clear();
        siegelSuchen(inhalt, pos, inhalt.size(), siegel, true);
        const std::string_view text = inhalt.substr(pos, siegel.front().anfang - pos);
        Nachweiseintrag e;
        e.nr = glied.nr;
        e.siegel = glied.siegel;
        std::string_view teil = text;
        if (ohneAbschluss(teil)) {
            e.unvollstaendig = true;
        } else {
            Grammatik g{glied.nr};
            zeilenDurchgehen(text, [&](std::string_view z) { return g.Zeile(z, &e); });
        }
        ereignis(e);
        pos = siegel.front().ende;
    }
    return n;
}

bool EintragLesen(std::string_view text, std::uint64_t nr, Nachweiseintrag& e)
{
    e = Nachweiseintrag{};
    e.nr = nr;
    std::string_view teil = text;
    if (ohneAbschluss(teil)) {
        e.unvollstaendig = true;
        return AbgebrochenerAnfang(teil, nr);
    }
    Grammatik g{nr};
    return zeilenDurchgehen(text, [&](std::string_view z) { return g.Zeile(z, &e); }) && g.stand >= kopfzeilen;
}
