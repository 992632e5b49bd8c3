#include "store/Nachweiseintrag.h"

#include <cstring>
#include <functional>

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
    std::uint64_t nr;
    std::size_t stand = 0; // header lines read
    bool werte = false;    // SHA-256 lines begun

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
            } else if (e) {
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

Sha256Wert Kettenwert(const Sha256Wert& vorher, std::string_view text)
{
    thread_local Sha256 sha;
    sha.Hinzufuegen(vorher.data(), vorher.size());
    sha.Hinzufuegen(text);
    return sha.Wert();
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

Nachweisinhalt NachweisDurchgehen(std::string_view inhalt, const std::function<void(Nachweiseintrag&)>& ereignis)
{
    Nachweisinhalt n;
    std::uint64_t erwartet = 1;
    std::size_t pos = 0;
    while (pos < inhalt.size()) {
        // The event ends with the first seal line.
        std::size_t zeilenanfang = pos;
        std::size_t siegelAnfang = std::string_view::npos, siegelEnde = 0;
        std::uint64_t nr = 0;
        Sha256Wert siegel{};
        while (zeilenanfang < inhalt.size()) {
            const std::size_t lf = inhalt.find('\n', zeilenanfang);
            if (lf == std::string_view::npos)
                break;
            if (lf > zeilenanfang && inhalt[lf - 1] == '\r' && inhalt[zeilenanfang] == 'S' &&
                siegelzeile(inhalt.substr(zeilenanfang, lf - 1 - zeilenanfang), nr, siegel)) {
                siegelAnfang = zeilenanfang;
                siegelEnde = lf + 1;
                break;
            }
            zeilenanfang = lf + 1;
        }
        if (siegelAnfang == std::string_view::npos) {
            const std::string_view rest = inhalt.substr(pos);
            if (AbgebrochenerAnfang(rest, erwartet)) {
                n.abgebrochen.assign(rest.data(), rest.size());
                n.abgebrochenAb = pos;
            } else {
                n.ersterFehler = erwartet;
            }
            return n;
        }
        const std::string_view text = inhalt.substr(pos, siegelAnfang - pos);
        if (nr != erwartet || Kettenwert(n.letzterWert, text) != siegel) {
            n.ersterFehler = erwartet;
            return n;
        }
        Nachweiseintrag e;
        e.nr = nr;
        e.siegel = siegel;
        std::string_view teil = text;
        if (ohneAbschluss(teil)) {
            e.unvollstaendig = true;
            if (!AbgebrochenerAnfang(teil, nr)) {
                n.ersterFehler = erwartet;
                return n;
            }
        } else {
            Grammatik g{nr};
            Nachweiseintrag* ziel = ereignis ? &e : nullptr;
            if (!zeilenDurchgehen(text, [&](std::string_view z) { return g.Zeile(z, ziel); }) ||
                g.stand < kopfzeilen) {
                n.ersterFehler = erwartet;
                return n;
            }
        }
        n.letzterWert = siegel;
        n.glieder.push_back({nr, siegel});
        if (ereignis)
            ereignis(e);
        ++erwartet;
        pos = siegelEnde;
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
