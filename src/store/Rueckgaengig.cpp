#include "store/Rueckgaengig.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/Einlegung.h"
#include "store/Schreibsperre.h"

namespace {

using Bestand = std::unordered_map<std::string, long>;

Rueckgaengigergebnis abgelehnt(std::string grund)
{
    Rueckgaengigergebnis r;
    r.grund = std::move(grund);
    return r;
}

std::string eintragText(std::uint64_t nr)
{
    return "Eintrag " + std::to_string(nr);
}

// Who wrote an event, as the record tells it.
std::string wer(const Nachweiseintrag& e)
{
    return e.namenszeichen.empty() ? e.rechner + "/" + e.benutzer : e.namenszeichen;
}

const Nachweiseintrag* eintragMit(const Nachweisinhalt& inhalt, std::uint64_t nr)
{
    const auto it = std::lower_bound(inhalt.eintraege.begin(), inhalt.eintraege.end(), nr,
                                     [](const Nachweiseintrag& e, std::uint64_t n) { return e.nr < n; });
    return it != inhalt.eintraege.end() && it->nr == nr ? &*it : nullptr;
}

// The lines an undo looks at: those the event removed or added, each counted 0.
Bestand betroffeneZeilen(const Nachweiseintrag& e)
{
    Bestand b;
    for (const auto* liste : {&e.entfernt, &e.hinzugefuegt})
        for (const std::string& z : *liste)
            b.emplace(z, 0);
    return b;
}

void anwenden(Bestand& b, const Nachweiseintrag& e)
{
    for (const std::string& z : e.entfernt)
        if (const auto it = b.find(z); it != b.end())
            --it->second;
    for (const std::string& z : e.hinzugefuegt)
        if (const auto it = b.find(z); it != b.end())
            ++it->second;
}

// How often the data file held each of the lines right after the update of event e: the record replayed from the
// front as NachweisNachspielen does (an update counts once its last event is there; a write broken off, nothing).
Bestand nachDemEintrag(const Nachweisinhalt& inhalt, const Nachweiseintrag& e)
{
    Bestand b = betroffeneZeilen(e);
    std::vector<const Nachweiseintrag*> offen;
    for (const Nachweiseintrag& x : inhalt.eintraege) {
        if (x.unvollstaendig) {
            offen.clear();
            continue;
        }
        offen.push_back(&x);
        if (x.dateiwerte.empty())
            continue;
        for (const Nachweiseintrag* o : offen)
            if (o->datei == e.datei)
                anwenden(b, *o);
        offen.clear();
        if (x.nr >= e.nr)
            break;
    }
    return b;
}

Bestand imInhalt(const std::string& inhalt, Bestand b)
{
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (const auto it = b.find(std::string(zeile)); it != b.end())
            ++it->second;
    return b;
}

// The last event after e that touched one of the lines: the change that now stands in the way.
const Nachweiseintrag* spaetereAenderung(const Nachweisinhalt& inhalt, const Nachweiseintrag& e,
                                         const std::set<std::string>& zeilen)
{
    for (auto x = inhalt.eintraege.rbegin(); x != inhalt.eintraege.rend() && x->nr > e.nr; ++x) {
        if (x->unvollstaendig || x->datei != e.datei)
            continue;
        for (const auto* liste : {&x->entfernt, &x->hinzugefuegt})
            for (const std::string& z : *liste)
                if (zeilen.count(z))
                    return &*x;
    }
    return nullptr;
}

// Why the data file no longer holds what e wrote, or nothing when it does.
std::optional<std::string> konflikt(const Nachweisinhalt& inhalt, const Nachweiseintrag& e, const std::string& datei)
{
    const Bestand soll = nachDemEintrag(inhalt, e);
    const Bestand ist = imInhalt(datei, betroffeneZeilen(e));
    std::set<std::string> abweichend;
    for (const auto& [zeile, anzahl] : soll)
        if (ist.at(zeile) != anzahl)
            abweichend.insert(zeile);
    if (abweichend.empty())
        return std::nullopt;
    std::string grund = eintragText(e.nr) + L1(" kann nicht rückgängig gemacht werden: ");
    if (const Nachweiseintrag* x = spaetereAenderung(inhalt, e, abweichend))
        return grund + eintragText(x->nr) + " (" + x->vorgang + ", " + x->zeit + ", " + wer(*x) + ") " +
               L1("hat dieselben Eintragungen seitdem geändert.");
    return grund + L1("das Register enthält nicht mehr, was diese Änderung geschrieben hat.");
}

double beginnVon(const std::string& zeile)
{
    const Einlegung e = EinlegungAusZeile(zeile);
    return e.Am.IstGueltig() ? e.Am.Mitternacht().Tage() : -1e9;
}

// The data file after the undo: e's added lines taken out (each as often as e added it), e's removed lines put back
// where the first line taken out stood, which puts a replaced line back in its place; a line that only goes back
// (a delete undone) goes where the store puts a record, before the first one that starts later. Blank lines are left
// out and every line ends with CR LF, as the store writes the file.
std::string neuerInhalt(const std::string& alt, const Nachweiseintrag& e)
{
    std::unordered_map<std::string_view, long> heraus;
    for (const std::string& z : e.hinzugefuegt)
        ++heraus[z];
    std::vector<std::string_view> zeilen;
    std::optional<size_t> stelle;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(alt, anfang, zeile)) {
        if (zeile.empty())
            continue;
        const auto it = heraus.find(zeile);
        if (it != heraus.end() && it->second > 0) {
            --it->second;
            if (!stelle)
                stelle = zeilen.size();
            continue;
        }
        zeilen.push_back(zeile);
    }
    std::vector<std::pair<size_t, std::string_view>> zurueck; // before which line each goes back
    for (const std::string& z : e.entfernt) {
        size_t vor = zeilen.size();
        if (stelle) {
            vor = *stelle;
        } else {
            const double beginn = beginnVon(z);
            for (size_t i = 0; i < zeilen.size(); ++i)
                if (beginnVon(std::string(zeilen[i])) > beginn) {
                    vor = i;
                    break;
                }
        }
        zurueck.emplace_back(vor, z);
    }
    std::stable_sort(zurueck.begin(), zurueck.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string neu;
    neu.reserve(alt.size() + 256);
    auto schreiben = [&neu](std::string_view z) {
        neu.append(z.data(), z.size());
        neu += "\r\n";
    };
    size_t k = 0;
    for (size_t i = 0; i <= zeilen.size(); ++i) {
        for (; k < zurueck.size() && zurueck[k].first == i; ++k)
            schreiben(zurueck[k].second);
        if (i < zeilen.size())
            schreiben(zeilen[i]);
    }
    return neu;
}

std::string befundtext(const Nachweisschreiber& nachweis)
{
    for (const Nachweisbefund& b : nachweis.Befunde())
        if (b.fehler)
            return b.text;
    return L1("Der Änderungsnachweis konnte nicht geschrieben werden; es wurde nichts geändert.");
}

// Checks that event nr can be taken back now and gives the data file's new content.
std::optional<std::string> pruefen(const Umgebung& umgebung, const Nachweisinhalt& inhalt, std::uint64_t nr,
                                   const Nachweiseintrag*& e, std::string& neu)
{
    if (inhalt.ersterFehler != 0 && nr >= inhalt.ersterFehler)
        return L1("Änderungsnachweis ab Eintrag ") + std::to_string(inhalt.ersterFehler) +
               L1(" verändert; was danach steht, kann nicht rückgängig gemacht werden.");
    e = eintragMit(inhalt, nr);
    if (!e)
        return eintragText(nr) + L1(" gibt es im Änderungsnachweis nicht.");
    if (std::optional<std::string> grund = NichtRuecknehmbar(*e))
        return grund;
    if (inhalt.ersterFehler != 0)
        return L1("Änderungsnachweis ab Eintrag ") + std::to_string(inhalt.ersterFehler) +
               L1(" verändert; so lange kann nichts rückgängig gemacht werden.");
    std::string alt;
    int code = 0;
    if (!DatendateiLesen(umgebung, e->datei, alt, code))
        return L1("Die Datei ") + PfadText(NachweisDatenpfad(umgebung, e->datei)) + L1(" kann nicht gelesen werden (") +
               Meldungsgrund(code) + ").";
    if (std::optional<std::string> grund = konflikt(inhalt, *e, alt))
        return grund;
    neu = neuerInhalt(alt, *e);
    return std::nullopt;
}

// The days on which the lines of an event differ before and after it, as "15.12." or "15.12.–17.12.".
Utf8 tage(const Nachweiseintrag& e)
{
    // What a line says for one day: all but its period and run marks, and whether that day is marked.
    struct Zeile {
        double am, bis;
        std::string kern;
        std::string gefahren;
    };
    auto lesen = [](const std::vector<std::string>& zeilen) {
        std::vector<Zeile> aus;
        for (const std::string& z : zeilen) {
            Einlegung g = EinlegungAusZeile(z);
            if (!g.Am.IstGueltig() || !g.Bis.IstGueltig() || g.Bis < g.Am)
                continue;
            const double am = g.Am.Mitternacht().Tage(), bis = g.Bis.Mitternacht().Tage();
            std::string gefahren = std::move(g.Gefahren);
            g.Am = g.Bis = COleDateTime();
            aus.push_back({am, bis, EinlegungZeile(g), std::move(gefahren)});
        }
        return aus;
    };
    const std::vector<Zeile> vorher = lesen(e.entfernt), nachher = lesen(e.hinzugefuegt);
    double von = 1e18, bis = -1e18;
    for (const auto* liste : {&vorher, &nachher})
        for (const Zeile& z : *liste) {
            von = std::min(von, z.am);
            bis = std::max(bis, z.bis);
        }
    auto stand = [](const std::vector<Zeile>& zeilen, double tag) {
        std::multiset<std::string> s;
        const std::string datum = COleDateTime(tag).Format("%d.%m.%Y|");
        for (const Zeile& z : zeilen)
            if (z.am <= tag && tag <= z.bis)
                s.insert(z.kern + (z.gefahren.find(datum) != std::string::npos ? "|g" : ""));
        return s;
    };
    std::optional<double> erster, letzter;
    // A span longer than some years is no single command's; it is named without days.
    for (double tag = von; tag <= bis && bis - von < 4000; tag += 1.0)
        if (stand(vorher, tag) != stand(nachher, tag)) {
            if (!erster)
                erster = tag;
            letzter = tag;
        }
    if (!erster)
        return Utf8();
    const std::string a = COleDateTime(*erster).Format("%d.%m.");
    if (*letzter == *erster)
        return a;
    return a + "–" + COleDateTime(*letzter).Format("%d.%m.");
}

// The train numbers of an event's lines, each once.
std::vector<std::string> zuege(const Nachweiseintrag& e)
{
    std::vector<std::string> aus;
    for (const auto* liste : {&e.entfernt, &e.hinzugefuegt})
        for (const std::string& z : *liste) {
            std::string nr = z.substr(0, z.find('#'));
            if (std::find(aus.begin(), aus.end(), nr) == aus.end())
                aus.push_back(std::move(nr));
        }
    return aus;
}

// What the command did, as a noun for "Rückgängig: ..." (UTF-8), and what joins it to the train number; mitZug
// false for a kind that changes many orders at once.
Utf8 handlung(const Nachweiseintrag& e, bool& mitZug, std::string& verbindung)
{
    mitZug = true;
    verbindung = " von ";
    const std::string& v = e.vorgang;
    if (v == VorgangText(Vorgang::Gespeichert))
        return "Speichern";
    if (v == VorgangText(Vorgang::Geaendert))
        return "Ändern";
    if (v == VorgangText(Vorgang::Geloescht))
        return "Löschen";
    if (v == VorgangText(Vorgang::Gefahren))
        return "Markierung „gefahren“";
    if (v == VorgangText(Vorgang::NichtGefahren))
        return "Markierung „nicht gefahren“";
    if (v == VorgangText(Vorgang::BedarfszugEingelegt)) {
        verbindung = " ";
        return "Einlegen von Bedarfszug";
    }
    mitZug = false;
    if (v == VorgangText(Vorgang::BedarfszuegeBearbeitet))
        return "Bearbeiten der Bedarfszüge";
    if (v == VorgangText(Vorgang::Zurueckgelesen))
        return "Zurücklesen der Sicherung";
    if (BeginntMit(v, VorgangText(Vorgang::RueckgaengigGemacht)))
        return "Rückgängigmachen von " + v.substr(v.find('(') + 1, v.size() - v.find('(') - 2);
    return Utf8AusLatin1(v);
}

} // namespace

std::optional<std::string> NichtRuecknehmbar(const Nachweiseintrag& e)
{
    const std::string nr = eintragText(e.nr);
    const std::string& v = e.vorgang;
    if (e.unvollstaendig)
        return nr + L1(" wurde beim Schreiben abgebrochen und hat nichts geändert.");
    if (v == VorgangText(Vorgang::Ausgeschieden))
        return nr + L1(" hat Eintragungen nach der Aufbewahrungsdauer ausgeschieden; das kann nicht rückgängig "
                       "gemacht werden.");
    if (v == VorgangText(Vorgang::Beginn) || v == VorgangText(Vorgang::AusserhalbGeaendert) ||
        BeginntMit(v, VorgangText(Vorgang::NichtAusgefuehrt)))
        return nr + " (" + v + L1(") ist keine Änderung eines Befehls und kann nicht rückgängig gemacht werden.");
    if (e.datei.empty() || (e.entfernt.empty() && e.hinzugefuegt.empty()))
        return nr + L1(" hat keine Eintragung geändert; es gibt nichts rückgängig zu machen.");
    if (e.datei != NachweisdateiEintraege && e.datei != NachweisdateiBedarfszuege)
        return nr + L1(" betrifft keine Datei des Tagesweisers.");
    return std::nullopt;
}

Rueckgaengigergebnis Rueckgaengig(Umgebung& umgebung, std::uint64_t nr)
{
    const Schreibsperre sperre(umgebung, Sperrmeldung::Still);
    if (!sperre.Erhalten())
        return abgelehnt(SchreibsperreText());
    // A change outside or a write broken off is recorded first, so that the check below sees every change.
    Nachweisschreiber nachweis(umgebung, false);
    if (!nachweis.Abgleichen())
        return abgelehnt(befundtext(nachweis));
    const std::optional<Nachweisinhalt> inhalt = NachweisLesen(umgebung, true);
    if (!inhalt)
        return abgelehnt(L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(umgebung)) +
                         " kann nicht gelesen werden.");
    const Nachweiseintrag* e = nullptr;
    std::string neu;
    if (std::optional<std::string> grund = pruefen(umgebung, *inhalt, nr, e, neu))
        return abgelehnt(*grund);

    const bool bedarf = e->datei == NachweisdateiBedarfszuege;
    SichereDatei datei(NachweisDatenpfad(umgebung, e->datei),
                       umgebung.Pfad(bedarf ? Dateinamen::BedarfszuegeTemporaer : Dateinamen::EintraegeTemporaer));
    const std::string nichtGespeichert = L1("Die Datenbank für ") +
                                         (bedarf ? L1("Bedarfszüge") : std::string("Einlegungen")) +
                                         " konnte nicht gespeichert werden!" + DatenbankHinweis(umgebung);
    if (!datei.Oeffnen())
        return abgelehnt(nichtGespeichert);
    Nachweisaenderung aenderung{Vorgang::RueckgaengigGemacht, e->datei, e->hinzugefuegt, e->entfernt, nr};
    if (!nachweis.Aufzeichnen({aenderung}, neu))
        return abgelehnt(befundtext(nachweis));
    datei.Schreiben(neu);
    if (!datei.Abschliessen() && !datei.Ersetzt()) {
        // The record says at once that the undo did not take effect.
        Nachweisschreiber(umgebung, false).Abgleichen();
        return abgelehnt(nichtGespeichert);
    }
    Rueckgaengigergebnis r;
    r.eintrag = nachweis.Eintrag();
    return r;
}

Utf8 RueckgaengigTextUtf8(const Nachweiseintrag& e)
{
    bool mitZug = false;
    std::string verbindung;
    Utf8 text = "Rückgängig: " + handlung(e, mitZug, verbindung);
    if (!mitZug)
        return text;
    const std::vector<std::string> nummern = zuege(e);
    if (nummern.size() == 1)
        text += verbindung + Utf8AusLatin1(nummern.front());
    else if (nummern.size() > 1)
        text += " von " + std::to_string(nummern.size()) + " Eintragungen";
    const Utf8 t = tage(e);
    if (!t.empty())
        text += " (" + t + ")";
    return text;
}

std::optional<Utf8> RueckgaengigTextUtf8(const Umgebung& umgebung, std::uint64_t nr)
{
    const std::optional<Nachweisinhalt> inhalt = NachweisLesen(umgebung, true);
    if (!inhalt)
        return std::nullopt;
    const Nachweiseintrag* e = eintragMit(*inhalt, nr);
    if (!e)
        return std::nullopt;
    return RueckgaengigTextUtf8(*e);
}

std::string RueckgaengigFrage(const Utf8& befehl)
{
    // ISO 8859-1 has no dash "–" and no low quote "„"; the message box shows their nearest plain signs.
    std::string text;
    for (std::size_t i = 0; i < befehl.size(); ++i) {
        if (befehl.compare(i, 3, "\xE2\x80\x93") == 0) {
            text += '-';
            i += 2;
        } else if (befehl.compare(i, 3, "\xE2\x80\x9E") == 0 || befehl.compare(i, 3, "\xE2\x80\x9C") == 0) {
            text += '"';
            i += 2;
        } else {
            text += befehl[i];
        }
    }
    return Latin1AusUtf8(text) + L1("\n\nSoll diese Änderung zurückgenommen werden?");
}
