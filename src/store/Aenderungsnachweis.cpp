#include "store/Aenderungsnachweis.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Rechnerangaben.h"
#include "common/Umgebung.h"
#include "store/Datenbank.h"
#include "store/Protokoll.h"

namespace {

using Bestand = std::unordered_map<std::string, long>;

const char* const nachweisdateien[] = {NachweisdateiEintraege, NachweisdateiBedarfszuege};

// The computer and the user do not change while the program runs.
const std::string& rechner()
{
    static const std::string name = Rechnername();
    return name;
}

const std::string& benutzer()
{
    static const std::string name = Benutzername();
    return name;
}

// The record lines of a content: every line but the blank ones, without its line end.
template <typename F> void zeilenDurchgehen(const std::string& inhalt, F&& f)
{
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (!zeile.empty())
            f(zeile);
}

Bestand bestandVon(const std::string& inhalt)
{
    Bestand b;
    zeilenDurchgehen(inhalt, [&](std::string_view z) { ++b[std::string(z)]; });
    return b;
}

// Lines in a but not in b, each as often as a holds it more.
std::vector<std::string> mehrIn(const Bestand& a, const Bestand& b)
{
    std::vector<std::string> zeilen;
    for (const auto& [zeile, anzahl] : a) {
        const auto it = b.find(zeile);
        for (long i = it == b.end() ? 0 : it->second; i < anzahl; ++i)
            zeilen.push_back(zeile);
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

bool gleich(const Bestand& a, const Bestand& b)
{
    auto ohneNull = [](const Bestand& x, const Bestand& y) {
        for (const auto& [zeile, anzahl] : x) {
            const auto it = y.find(zeile);
            if (anzahl != (it == y.end() ? 0 : it->second))
                return false;
        }
        return true;
    };
    return ohneNull(a, b) && ohneNull(b, a);
}

void anwenden(Bestand& b, const Nachweiseintrag& e)
{
    for (const std::string& z : e.entfernt)
        if (--b[z] == 0)
            b.erase(z);
    for (const std::string& z : e.hinzugefuegt)
        ++b[z];
}

// The SHA-256 of a data file's content. The content a save hands in is most often the one this process wrote or
// checked last; the bytes of that one are kept and compared (a tenth of the cost of hashing 1.66 MB), so that a save
// hashes only the new content. Nothing is trusted but equal bytes: any other content is hashed.
Sha256Wert dateiwertVon(const std::filesystem::path& pfad, const std::string& inhalt)
{
    struct Zuletzt {
        std::string inhalt;
        Sha256Wert wert{};
        bool bekannt = false;
    };
    static std::mutex sperre;
    static std::map<std::filesystem::path, Zuletzt> zuletzt;
    const std::lock_guard<std::mutex> halten(sperre);
    Zuletzt& z = zuletzt[pfad];
    if (!z.bekannt || z.inhalt != inhalt) {
        z.wert = Sha256::Von(inhalt);
        z.inhalt = inhalt;
        z.bekannt = true;
    }
    return z.wert;
}

const Dateiwert* wertVon(const std::vector<Dateiwert>& werte, const std::string& datei)
{
    for (const Dateiwert& w : werte)
        if (w.datei == datei)
            return &w;
    return nullptr;
}

// The tail of the record: the last sound seal, the values of the last event that has them, and whether a write
// broke off after them. Reads from the end in growing pieces, so a long record costs no more than a short one.
class Schwanz {
public:
    explicit Schwanz(const std::filesystem::path& pfad) : m_pfad(pfad) {}

    Nachweisstand Lesen()
    {
        Nachweisstand stand;
        std::FILE* datei = DateiOeffnen(m_pfad, "rb");
        if (!datei)
            return stand;
        stand.vorhanden = true;
        std::fseek(datei, 0, SEEK_END);
        const long groesse = std::ftell(datei);
        for (long stueck = 1 << 16;; stueck *= 4) {
            const long von = std::max(0L, groesse - stueck);
            std::string text(static_cast<size_t>(groesse - von), '\0');
            std::fseek(datei, von, SEEK_SET);
            if (std::fread(text.data(), 1, text.size(), datei) != text.size())
                break;
            if (auswerten(text, von == 0, stand) || von == 0)
                break;
            stand = Nachweisstand{};
            stand.vorhanden = true;
        }
        std::fclose(datei);
        return stand;
    }

private:
    struct Siegelstelle {
        size_t anfang, ende; // of the seal line
        std::uint64_t nr;
        Sha256Wert wert;
    };

    // The seal lines of text whose line begins within it (a piece that starts mid-file skips its first line).
    static std::vector<Siegelstelle> siegel(const std::string& text, bool vomAnfang)
    {
        std::vector<Siegelstelle> stellen;
        size_t pos = 0;
        if (!vomAnfang) {
            pos = text.find('\n');
            pos = pos == std::string::npos ? text.size() : pos + 1;
        }
        while (pos < text.size()) {
            const size_t lf = text.find('\n', pos);
            if (lf == std::string::npos)
                break;
            if (text.compare(pos, 7, "Siegel ") == 0 && lf > pos && text[lf - 1] == '\r') {
                Siegelstelle s{pos, lf + 1, 0, {}};
                if (SiegelzeileLesen(std::string_view(text.data() + pos, lf - 1 - pos), s.nr, s.wert))
                    stellen.push_back(s);
            }
            pos = lf + 1;
        }
        return stellen;
    }

    // The lines directly before a seal: the files' values, or the mark of a write broken off.
    static std::vector<std::string_view> zeilenDavor(const std::string& text, size_t ende, size_t grenze)
    {
        std::vector<std::string_view> zeilen;
        while (ende > grenze + 1) {
            const size_t schluss = ende - 2; // before CR LF
            const size_t lf = text.rfind('\n', schluss);
            const size_t anfang = lf == std::string::npos ? 0 : lf + 1;
            if (anfang < grenze)
                break;
            zeilen.emplace_back(text.data() + anfang, schluss - anfang);
            ende = anfang;
            if (zeilen.back().compare(0, 8, "SHA-256 ") != 0)
                break;
        }
        return zeilen;
    }

    // True when the piece was long enough to tell.
    static bool auswerten(const std::string& text, bool vomAnfang, Nachweisstand& stand)
    {
        const std::vector<Siegelstelle> stellen = siegel(text, vomAnfang);
        if (stellen.empty()) {
            stand.abgebrochen = !text.empty();
            return vomAnfang;
        }
        const Siegelstelle& letzte = stellen.back();
        stand.nr = letzte.nr;
        stand.siegel = letzte.wert;
        stand.abgebrochen = letzte.ende < text.size();
        for (size_t i = stellen.size(); i-- > 0;) {
            const size_t grenze = i > 0 ? stellen[i - 1].ende : 0;
            if (i == 0 && !vomAnfang)
                return false;
            const std::vector<std::string_view> davor = zeilenDavor(text, stellen[i].anfang, grenze);
            std::vector<Dateiwert> werte;
            for (const std::string_view z : davor) {
                const size_t blank = z.rfind(' ');
                Dateiwert w;
                if (z.compare(0, 8, "SHA-256 ") == 0 && blank > 8 && Sha256AusHex(z.substr(blank + 1), w.wert)) {
                    w.datei.assign(z.data() + 8, blank - 8);
                    werte.insert(werte.begin(), w);
                }
            }
            if (!werte.empty()) {
                stand.dateiwerte = werte;
                return true;
            }
            // The last event has no values: a purge whose change was not written, unless it is a completed write.
            if (i + 1 == stellen.size() && !(davor.size() == 1 && davor[0] == UnvollstaendigZeile))
                stand.abgebrochen = true;
        }
        return vomAnfang;
    }

    std::filesystem::path m_pfad;
};

// Appends `bytes` and makes them durable; what a failed write left is cut off again. The error number, 0 on success.
int anhaengenUndSichern(Anhaengedatei& datei, const std::string& bytes)
{
    size_t geschrieben = 0;
    int code = datei.Schreiben(bytes, geschrieben).Code();
    if (code == 0)
        code = datei.Sichern().Code();
    if (code != 0 && geschrieben > 0)
        datei.Kuerzen(datei.Groesse().value_or(-1));
    return code;
}

} // namespace

std::filesystem::path NachweisPfad(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad(Dateinamen::Aenderungsnachweis);
}

std::filesystem::path NachweisDatenpfad(const Umgebung& umgebung, const std::string& datei)
{
    return umgebung.StellwerkPfad(datei == NachweisdateiBedarfszuege ? Dateinamen::Bedarfszuege
                                                                       : Dateinamen::Eintraege);
}

Nachweisstand NachweisstandLesen(const Umgebung& umgebung)
{
    return Schwanz(NachweisPfad(umgebung)).Lesen();
}

std::optional<Nachweisinhalt> NachweisLesen(const Umgebung& umgebung, bool zeilen)
{
    std::string inhalt;
    if (!DateiLesen(NachweisPfad(umgebung), inhalt))
        return std::nullopt;
    return NachweisZerlegen(inhalt, zeilen);
}

bool DatendateiLesen(const Umgebung& umgebung, const std::string& datei, std::string& inhalt, int& fehlercode)
{
    const Dateiergebnis gelesen = DateiLesen(NachweisDatenpfad(umgebung, datei), inhalt);
    fehlercode = gelesen.Code();
    if (gelesen)
        return true;
    inhalt.clear();
    return gelesen.Ist(Dateifehler::NichtGefunden);
}

// How many bytes a and b have in common, at most n: from the front, or (rueckwaerts) backwards from a and b (their
// ends). Compared in blocks first, so that a long common part costs one memcmp pass.
static size_t gleicheBytes(const char* a, const char* b, size_t n, bool rueckwaerts)
{
    constexpr size_t block = 4096;
    size_t gleich = 0;
    auto stelle = [&](const char* p, size_t i, size_t laenge) { return rueckwaerts ? p - i - laenge : p + i; };
    while (n - gleich >= block && std::memcmp(stelle(a, gleich, block), stelle(b, gleich, block), block) == 0)
        gleich += block;
    while (gleich < n && *stelle(a, gleich, rueckwaerts ? 1 : 0) == *stelle(b, gleich, rueckwaerts ? 1 : 0))
        ++gleich;
    return gleich;
}

void Zeilenunterschied(const std::string& alt, const std::string& neu, std::vector<std::string>& entfernt,
                       std::vector<std::string>& hinzugefuegt)
{
    // A save changes a few lines of a long file: the common beginning and end are passed over byte by byte first,
    // to whole lines, and only the lines between are counted. Equal lines passed over change no multiset.
    const size_t kuerzer = std::min(alt.size(), neu.size());
    const size_t gleichVorn = gleicheBytes(alt.data(), neu.data(), kuerzer, false);
    const size_t lfVorn = gleichVorn == 0 ? std::string::npos : alt.rfind('\n', gleichVorn - 1);
    const size_t vorn = lfVorn == std::string::npos ? 0 : lfVorn + 1;
    const size_t gleichHinten =
        gleicheBytes(alt.data() + alt.size(), neu.data() + neu.size(), kuerzer - vorn, true);
    // The common end from the first line that begins within it.
    const size_t lfHinten = alt.find('\n', alt.size() - gleichHinten);
    const size_t hinten = lfHinten == std::string::npos ? 0 : alt.size() - lfHinten - 1;
    auto mitte = [&](const std::string& inhalt, auto&& f) {
        size_t anfang = vorn;
        std::string_view zeile;
        while (anfang < inhalt.size() - hinten && NaechsteZeile(inhalt, anfang, zeile))
            if (!zeile.empty())
                f(zeile);
    };
    std::unordered_map<std::string_view, long> zaehler;
    mitte(alt, [&](std::string_view z) { ++zaehler[z]; });
    mitte(neu, [&](std::string_view z) {
        auto it = zaehler.find(z);
        if (it != zaehler.end() && it->second > 0)
            --it->second;
        else
            hinzugefuegt.emplace_back(z);
    });
    mitte(alt, [&](std::string_view z) {
        auto it = zaehler.find(z);
        if (it->second > 0) {
            --it->second;
            entfernt.emplace_back(z);
        }
    });
}

Nachweisstaende NachweisNachspielen(const Nachweisinhalt& inhalt)
{
    Nachweisstaende s;
    std::vector<const Nachweiseintrag*> offen; // the events of an update whose last event is not there yet
    for (const Nachweiseintrag& e : inhalt.eintraege) {
        if (e.unvollstaendig) {
            offen.clear();
            continue;
        }
        offen.push_back(&e);
        if (e.dateiwerte.empty())
            continue;
        s.vorLetztem = s.jetzt;
        for (const Nachweiseintrag* o : offen)
            anwenden(s.jetzt[o->datei], *o);
        s.letzteNr = e.nr;
        offen.clear();
    }
    return s;
}

std::string NachweisSchreibfehlerText(const Umgebung& umgebung, int fehlercode)
{
    return L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(umgebung)) +
           L1(" konnte nicht geschrieben werden (") + Meldungsgrund(fehlercode) +
           L1(").\nEs wurde nichts geändert.") + DatenbankHinweis(umgebung);
}

Nachweisschreiber::Nachweisschreiber(Umgebung& umgebung, bool melden) : m_umgebung(umgebung), m_melden(melden) {}

void Nachweisschreiber::schreibfehler(int code)
{
    const std::string text = NachweisSchreibfehlerText(m_umgebung, code);
    Protokollieren(m_umgebung, PfadText(NachweisPfad(m_umgebung)) + " Fehlercode: " + std::to_string(code));
    if (m_melden)
        m_umgebung.meldungen.Nachricht(text, "Fehler", true);
    Nachweisbefund b;
    b.art = Befundart::Schreibfehler;
    b.text = text;
    b.fehler = true;
    m_befunde.push_back(b);
}

Nachweiseintrag Nachweisschreiber::neuerEintrag(Vorgang vorgang, const std::string& datei) const
{
    Nachweiseintrag e;
    e.zeit = m_umgebung.uhr.Jetzt().Format("%d.%m.%Y %H:%M:%S");
    e.rechner = rechner();
    e.benutzer = benutzer();
    // The dispatcher's initials stand on the dispatcher's changes only: a change found outside, one not carried
    // out, the beginning and a purge were not theirs.
    const bool eigene = vorgang != Vorgang::AusserhalbGeaendert && vorgang != Vorgang::NichtAusgefuehrt &&
                        vorgang != Vorgang::Beginn && vorgang != Vorgang::Ausgeschieden;
    if (eigene)
        e.namenszeichen = m_umgebung.namenszeichen;
    e.vorgang = VorgangText(vorgang);
    e.datei = datei;
    return e;
}

// Numbers, seals and appends the events in one write, flushed; a write that fails is cut back.
bool Nachweisschreiber::anhaengen(std::vector<Nachweiseintrag>& eintraege)
{
    std::string bytes;
    Sha256Wert wert = m_stand.siegel;
    std::uint64_t nr = m_stand.nr;
    for (Nachweiseintrag& e : eintraege) {
        e.nr = ++nr;
        bytes += EintragVersiegeln(e, wert, &wert);
    }
    Anhaengedatei datei;
    int code = datei.Oeffnen(NachweisPfad(m_umgebung), Anlage::Anlegen).Code();
    if (code == 0 && !datei.Groesse())
        code = EIO;
    if (code == 0)
        code = anhaengenUndSichern(datei, bytes);
    if (code != 0) {
        datei.Schliessen();
        schreibfehler(code);
        return false;
    }
    if (const int fehler = datei.Schliessen().Code()) {
        schreibfehler(fehler);
        return false;
    }
    m_stand.vorhanden = true;
    m_stand.nr = nr;
    m_stand.siegel = wert;
    m_stand.abgebrochen = false;
    if (!eintraege.back().dateiwerte.empty())
        m_stand.dateiwerte = eintraege.back().dateiwerte;
    return true;
}

bool Nachweisschreiber::beginnen()
{
    std::vector<Nachweiseintrag> eintraege;
    for (const char* datei : nachweisdateien) {
        std::string inhalt;
        int code = 0;
        DatendateiLesen(m_umgebung, datei, inhalt, code);
        Nachweiseintrag e = neuerEintrag(Vorgang::Beginn, datei);
        zeilenDurchgehen(inhalt, [&](std::string_view z) { e.hinzugefuegt.emplace_back(z); });
        e.dateiwerte = m_werte;
        eintraege.push_back(std::move(e));
    }
    if (!anhaengen(eintraege))
        return false;
    Nachweisbefund b;
    b.art = Befundart::Begonnen;
    b.eintrag = 1;
    b.text = L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(m_umgebung)) +
             L1(" beginnt mit den Eintragungen, wie sie jetzt sind.");
    m_befunde.push_back(b);
    return true;
}

// Where the bytes after the last seal line begin (0 when there is none).
static size_t nachLetztemSiegel(const std::string& inhalt)
{
    size_t suche = inhalt.size();
    while (suche > 0) {
        const size_t p = inhalt.rfind("Siegel ", suche - 1);
        if (p == std::string::npos)
            return 0;
        const size_t lf = inhalt.find('\n', p);
        std::uint64_t nr = 0;
        Sha256Wert wert{};
        if ((p == 0 || inhalt[p - 1] == '\n') && lf != std::string::npos && inhalt[lf - 1] == '\r' &&
            SiegelzeileLesen(std::string_view(inhalt).substr(p, lf - 1 - p), nr, wert))
            return lf + 1;
        suche = p;
    }
    return 0;
}

// A write broken off is completed: its line end, the mark "Unvollständig" and a seal, so that nothing of it is lost
// and the chain goes on. An update's purge whose change was not written is closed the same way.
bool Nachweisschreiber::abgebrochenAbschliessen()
{
    std::string inhalt;
    int code = DateiLesen(NachweisPfad(m_umgebung), inhalt).Code();
    if (code != 0) {
        schreibfehler(code);
        return false;
    }
    const std::string rest = inhalt.substr(nachLetztemSiegel(inhalt));
    std::string bytes;
    if (!rest.empty() && rest.back() == '\r')
        bytes = "\n";
    else if (!rest.empty() && rest.back() != '\n')
        bytes = "\r\n";
    // Only the line end of the seal was missing: the event is whole.
    const std::string ganz = rest + bytes;
    std::uint64_t nr = 0;
    Sha256Wert wert{};
    const size_t siegelAb = ganz.size() >= 2 ? ganz.rfind('\n', ganz.size() - 2) : std::string::npos;
    const size_t zeileAb = siegelAb == std::string::npos ? 0 : siegelAb + 1;
    const bool nurZeilenende =
        !bytes.empty() && SiegelzeileLesen(std::string_view(ganz).substr(zeileAb, ganz.size() - 2 - zeileAb), nr, wert) &&
        nr == m_stand.nr + 1 && Kettenwert(m_stand.siegel, std::string_view(ganz).substr(0, zeileAb)) == wert;
    const std::string text = ganz + UnvollstaendigZeile + "\r\n";
    if (!nurZeilenende) {
        nr = m_stand.nr + 1;
        wert = Kettenwert(m_stand.siegel, text);
        bytes += std::string(UnvollstaendigZeile) + "\r\n" + Siegelzeile(nr, wert);
    }
    Anhaengedatei datei;
    code = datei.Oeffnen(NachweisPfad(m_umgebung), Anlage::NurVorhandene).Code();
    if (code == 0)
        code = anhaengenUndSichern(datei, bytes);
    if (code != 0) {
        schreibfehler(code);
        return false;
    }
    m_stand = NachweisstandLesen(m_umgebung);
    if (nurZeilenende)
        return true;
    Nachweisbefund b;
    b.art = Befundart::Abgebrochen;
    b.eintrag = nr;
    b.text = L1("Eintrag ") + std::to_string(nr) +
             L1(" des Änderungsnachweises wurde beim Schreiben abgebrochen; er ist als unvollständig vermerkt, die "
                "Änderung wurde nicht ausgeführt.");
    Protokollieren(m_umgebung,
                   PfadText(NachweisPfad(m_umgebung)) + " Eintrag " + std::to_string(nr) + L1(" unvollständig abgeschlossen"));
    m_befunde.push_back(b);
    return true;
}

// The slow way, when a data file is not as the last event says: the record is replayed and the difference recorded.
bool Nachweisschreiber::nachspielenUndVermerken(const std::vector<std::string>& abweichend,
                                                const std::vector<std::string>& inhalte)
{
    const std::optional<Nachweisinhalt> n = NachweisLesen(m_umgebung, true);
    if (!n)
        return false;
    const Nachweisstaende staende = NachweisNachspielen(*n);
    std::vector<Nachweiseintrag> eintraege;
    for (size_t i = 0; i < abweichend.size(); ++i) {
        const std::string& datei = abweichend[i];
        const Bestand ist = bestandVon(inhalte[i]);
        const auto jetztIt = staende.jetzt.find(datei);
        const Bestand jetzt = jetztIt == staende.jetzt.end() ? Bestand() : jetztIt->second;
        const auto vorherIt = staende.vorLetztem.find(datei);
        const Bestand vorher = vorherIt == staende.vorLetztem.end() ? Bestand() : vorherIt->second;
        const bool nichtAusgefuehrt = staende.letzteNr > 0 && !gleich(jetzt, vorher) && gleich(ist, vorher);
        Nachweiseintrag e = neuerEintrag(nichtAusgefuehrt ? Vorgang::NichtAusgefuehrt : Vorgang::AusserhalbGeaendert,
                                         datei);
        if (nichtAusgefuehrt)
            e.vorgang += " (Eintrag " + std::to_string(staende.letzteNr) + ")";
        e.entfernt = mehrIn(jetzt, ist);
        e.hinzugefuegt = mehrIn(ist, jetzt);
        eintraege.push_back(std::move(e));
    }
    for (Nachweiseintrag& e : eintraege)
        e.dateiwerte = m_werte;
    if (!anhaengen(eintraege))
        return false;
    for (const Nachweiseintrag& e : eintraege) {
        Nachweisbefund b;
        b.eintrag = e.nr;
        b.datei = e.datei;
        if (BeginntMit(e.vorgang, VorgangText(Vorgang::NichtAusgefuehrt))) {
            b.art = Befundart::NichtAusgefuehrt;
            b.text = L1("Die Änderung von Eintrag ") + std::to_string(staende.letzteNr) +
                     L1(" des Änderungsnachweises hat ") + e.datei +
                     L1(" nicht erreicht; im Änderungsnachweis als nicht ausgeführt vermerkt (Eintrag ") +
                     std::to_string(e.nr) + ").";
        } else {
            b.art = Befundart::AusserhalbGeaendert;
            b.text = (e.datei == NachweisdateiBedarfszuege ? L1("Bedarfszüge") : std::string("Register")) +
                     L1(" außerhalb des Tagesweisers geändert am ") + e.zeit.substr(0, 10) +
                     L1(", im Änderungsnachweis vermerkt (Eintrag ") + std::to_string(e.nr) + ").";
        }
        Protokollieren(m_umgebung, PfadText(NachweisPfad(m_umgebung)) + " Eintrag " + std::to_string(e.nr) + " " +
                                       e.vorgang + " " + e.datei);
        m_befunde.push_back(b);
    }
    return true;
}

bool Nachweisschreiber::Abgleichen(const std::string& datei, const std::string* inhalt)
{
    m_stand = NachweisstandLesen(m_umgebung);
    std::vector<std::string> inhalte;
    m_werte.clear();
    for (const char* name : nachweisdateien) {
        std::string text;
        int code = 0;
        if (inhalt && datei == name) {
            text = *inhalt;
        } else if (!DatendateiLesen(m_umgebung, name, text, code)) {
            // A file that cannot be read keeps the value the record knows; its own writer reports the failure.
            Protokollieren(m_umgebung, PfadText(NachweisDatenpfad(m_umgebung, name)) + " Fehlercode: " +
                                           std::to_string(code));
            const Dateiwert* bekannt = wertVon(m_stand.dateiwerte, name);
            m_werte.push_back(bekannt ? *bekannt : Dateiwert{name, Sha256::Von(std::string())});
            inhalte.push_back(std::string());
            continue;
        }
        m_werte.push_back(Dateiwert{name, dateiwertVon(NachweisDatenpfad(m_umgebung, name), text)});
        inhalte.push_back(std::move(text));
    }
    if (!m_stand.vorhanden || (m_stand.nr == 0 && !m_stand.abgebrochen)) {
        m_abgeglichen = beginnen();
        return m_abgeglichen;
    }
    if (m_stand.abgebrochen && !abgebrochenAbschliessen())
        return false;
    std::vector<std::string> abweichend, abweichendInhalt;
    for (size_t i = 0; i < m_werte.size(); ++i) {
        const Dateiwert* bekannt = wertVon(m_stand.dateiwerte, m_werte[i].datei);
        if (!bekannt || bekannt->wert != m_werte[i].wert) {
            abweichend.push_back(m_werte[i].datei);
            abweichendInhalt.push_back(inhalte[i]);
        }
    }
    m_abgeglichen = abweichend.empty() || nachspielenUndVermerken(abweichend, abweichendInhalt);
    return m_abgeglichen;
}

bool Nachweisschreiber::Aufzeichnen(const std::vector<Nachweisaenderung>& aenderungen, const std::string& neuerInhalt)
{
    if (aenderungen.empty() || (!m_abgeglichen && !Abgleichen()))
        return aenderungen.empty();
    // An update changes one file.
    const std::string& datei = aenderungen.back().datei;
    const Sha256Wert neuerWert = dateiwertVon(NachweisDatenpfad(m_umgebung, datei), neuerInhalt);
    bool wertGeaendert = false;
    for (Dateiwert& w : m_werte)
        if (w.datei == datei) {
            wertGeaendert = w.wert != neuerWert;
            w.wert = neuerWert;
        }
    std::vector<Nachweiseintrag> eintraege;
    for (size_t i = 0; i < aenderungen.size(); ++i) {
        const Nachweisaenderung& a = aenderungen[i];
        // A change without lines is left out, unless it alters the file's bytes (line ends, blank lines): its value
        // must be in the record.
        if (a.entfernt.empty() && a.hinzugefuegt.empty() && !(i + 1 == aenderungen.size() && wertGeaendert))
            continue;
        Nachweiseintrag e = neuerEintrag(a.vorgang, a.datei);
        if (a.bezug != 0)
            e.vorgang += " (Eintrag " + std::to_string(a.bezug) + ")";
        e.entfernt = a.entfernt;
        e.hinzugefuegt = a.hinzugefuegt;
        eintraege.push_back(std::move(e));
    }
    if (eintraege.empty())
        return true;
    // Only the update's last event carries the files' values: the state between its events never exists.
    eintraege.back().dateiwerte = m_werte;
    if (!anhaengen(eintraege))
        return false;
    m_eintrag = eintraege.back().nr;
    return true;
}

bool Nachweisschreiber::Vermerken(const std::string& vorgang)
{
    if (!m_abgeglichen && !Abgleichen())
        return false;
    std::vector<Nachweiseintrag> eintraege{neuerEintrag(Vorgang::Gespeichert, std::string())};
    eintraege.back().vorgang = vorgang;
    eintraege.back().dateiwerte = m_werte;
    return anhaengen(eintraege);
}
