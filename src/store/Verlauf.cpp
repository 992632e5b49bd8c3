#include "store/Verlauf.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/StueckweiseLesen.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/Einlegung.h"
#include "store/Nachweissuche.h"

namespace {

using Tag = long; // a day as its day count

Utf8 u(const std::string& latin1)
{
    return Utf8AusLatin1(latin1);
}

Utf8 text(const std::string& wert)
{
    return wert.empty() ? Utf8("(leer)") : u(wert);
}

// A time as entered, "1205" or "(1205)", shown with its colon; any other text as it stands.
Utf8 uhrzeit(const std::string& wert)
{
    const bool klammer = wert.size() == 6 && wert.front() == '(' && wert.back() == ')';
    const std::string ziffern = klammer ? wert.substr(1, 4) : wert;
    if (ziffern.size() != 4 ||
        !std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return text(wert);
    const std::string mitDoppelpunkt = ziffern.substr(0, 2) + ":" + ziffern.substr(2);
    return klammer ? "(" + mitDoppelpunkt + ")" : mitDoppelpunkt;
}

Utf8 datum(const COleDateTime& d)
{
    return d.IstGueltig() ? d.Format("%d.%m.%Y") : Utf8("ung\xc3\xbcltig");
}

Utf8 janein(bool wert)
{
    return wert ? "ja" : "nein";
}

// The running days in short, runs of three and more as a span: "Mo–Fr", "Sa, So", "Mo, Mi, Fr".
Utf8 verkehrstage(const Einlegung& e)
{
    static const char* const namen[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const bool gesetzt[] = {e.Montag, e.Dienstag, e.Mittwoch, e.Donnerstag, e.Freitag, e.Samstag, e.Sonntag};
    Utf8 aus;
    for (int i = 0; i < 7;) {
        if (!gesetzt[i]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < 7 && gesetzt[j + 1])
            ++j;
        const Utf8 lauf = j - i >= 2 ? Utf8(namen[i]) + "\xe2\x80\x93" + namen[j]
                                     : (j > i ? Utf8(namen[i]) + ", " + namen[j] : Utf8(namen[i]));
        aus += (aus.empty() ? "" : ", ") + lauf;
        i = j + 1;
    }
    return aus.empty() ? Utf8("keine") : aus;
}

// The fields of an order as the form labels them, in the form's order. zeitraum: am and bis, which a cut of days
// tells otherwise.
struct Feld {
    const char* name;
    Utf8 (*wert)(const Einlegung&);
    bool zeitraum;
    bool hauptfeld; // named when an order is shown whole
};

const Feld felder[] = {
    {"Zugnummer", [](const Einlegung& e) { return text(e.Zugnummer); }, false, false},
    {"am", [](const Einlegung& e) { return datum(e.Am); }, true, true},
    {"bis", [](const Einlegung& e) { return datum(e.Bis); }, true, true},
    {"Verkehrstage", verkehrstage, false, true},
    {"von", [](const Einlegung& e) { return text(e.Von); }, false, true},
    {"nach", [](const Einlegung& e) { return text(e.Nach); }, false, true},
    {"Via", [](const Einlegung& e) { return text(e.Via); }, false, true},
    {"Ankunft", [](const Einlegung& e) { return uhrzeit(e.Ankunft); }, false, true},
    {"Abfahrt", [](const Einlegung& e) { return uhrzeit(e.Abfahrt); }, false, true},
    {"Gleis", [](const Einlegung& e) { return text(e.Gleis); }, false, true},
    {"Geschwindigkeit", [](const Einlegung& e) { return text(e.Geschwindigkeit); }, false, false},
    {"L\xc3\xa4nge", [](const Einlegung& e) { return text(e.Laenge); }, false, false},
    {"Fz/Zuggattung", [](const Einlegung& e) { return text(e.Fahrzeug); }, false, false},
    {"Bemerkungen", [](const Einlegung& e) { return text(e.Bemerkungen); }, false, false},
    {"Firma", [](const Einlegung& e) { return text(e.Firma); }, false, false},
    {"Auslegung", [](const Einlegung& e) { return janein(e.Auslegung); }, false, false},
    {"Betra", [](const Einlegung& e) { return janein(e.Betra); }, false, false},
    {"AuSend", [](const Einlegung& e) { return janein(e.AuSend); }, false, false},
    {"Bedarfszug", [](const Einlegung& e) { return janein(e.Bedarfszug); }, false, false},
    {"Richtungswechsel", [](const Einlegung& e) { return janein(e.Richtungswechsel); }, false, false},
};

const char* const pfeil = " \xe2\x86\x92 "; // " → "
const char* const strich = "\xe2\x80\x93";  // "–"

Tag tag(const COleDateTime& d)
{
    return static_cast<Tag>(d.Mitternacht().Tage());
}

COleDateTime alsDatum(Tag t)
{
    return COleDateTime(static_cast<double>(t));
}

// "17.12." for a day, "17.12.–18.12." within a year, else with the years.
Utf8 zeitraum(Tag von, Tag bis)
{
    const COleDateTime a = alsDatum(von), b = alsDatum(bis);
    if (von == bis)
        return a.Format("%d.%m.");
    if (a.Jahr() == b.Jahr())
        return a.Format("%d.%m.") + strich + b.Format("%d.%m.");
    return a.Format("%d.%m.%Y") + strich + b.Format("%d.%m.%Y");
}

bool gueltig(const Einlegung& e)
{
    return e.Am.IstGueltig() && e.Bis.IstGueltig();
}

bool gleicherInhalt(const Einlegung& a, const Einlegung& b)
{
    for (const Feld& f : felder)
        if (!f.zeitraum && f.wert(a) != f.wert(b))
            return false;
    return true;
}

bool innerhalb(const Einlegung& teil, const Einlegung& ganz)
{
    return gueltig(teil) && gueltig(ganz) && tag(teil.Am) >= tag(ganz.Am) && tag(teil.Bis) <= tag(ganz.Bis);
}

bool ueberlappt(const Einlegung& a, const Einlegung& b)
{
    return gueltig(a) && gueltig(b) && tag(a.Am) <= tag(b.Bis) && tag(b.Am) <= tag(a.Bis);
}

// The run marks as days, in order. A mark is named only when a text tells it (formatting each of a record's hundreds
// of marks was most of a history's time).
std::set<Tag> marken(const Einlegung& e)
{
    std::set<Tag> m;
    for (size_t p = 0; p + 10 <= e.Gefahren.size();) {
        const COleDateTime d = COleDateTime::Parse(e.Gefahren.substr(p, 10));
        if (d.IstGueltig())
            m.insert(tag(d));
        const size_t bar = e.Gefahren.find('|', p);
        if (bar == std::string::npos)
            break;
        p = bar + 1;
    }
    return m;
}

Utf8 hauptfelder(const Einlegung& e)
{
    Utf8 aus;
    for (const Feld& f : felder)
        if (f.hauptfeld && f.wert(e) != "(leer)")
            aus += (aus.empty() ? "" : ", ") + Utf8(f.name) + " " + f.wert(e);
    for (const auto& [gesetzt, name] : {std::pair{e.Auslegung, "Auslegung"}, std::pair{e.Betra, "Betra"},
                                        std::pair{e.Bedarfszug, "Bedarfszug"}, std::pair{e.AuSend, "AuSend"}})
        if (gesetzt)
            aus += Utf8(", ") + name;
    return aus;
}

Utf8 vorgangstext(const Nachweiseintrag& e)
{
    if (e.vorgang == L1("außerhalb geändert"))
        return "au\xc3\x9f"
               "erhalb des Tagesweisers ge\xc3\xa4ndert";
    if (e.vorgang == "Beginn")
        return "Beginn des \xc3\x84nderungsnachweises";
    if (e.vorgang == "gefahren")
        return "Zug gefahren";
    if (e.vorgang == "nicht gefahren")
        return "Zug NICHT gefahren";
    return u(e.vorgang);
}

Utf8 wer(const Nachweiseintrag& e)
{
    return e.namenszeichen.empty() ? u(e.rechner) + " / " + u(e.benutzer) : u(e.namenszeichen);
}

// The days of `ganz` that none of `teile` covers, as spans.
std::vector<std::pair<Tag, Tag>> luecken(const Einlegung& ganz, std::vector<const Einlegung*> teile)
{
    std::sort(teile.begin(), teile.end(), [](const Einlegung* a, const Einlegung* b) { return a->Am < b->Am; });
    std::vector<std::pair<Tag, Tag>> aus;
    Tag naechster = tag(ganz.Am);
    for (const Einlegung* t : teile) {
        if (tag(t->Am) > naechster)
            aus.emplace_back(naechster, std::min(tag(t->Am) - 1, tag(ganz.Bis)));
        naechster = std::max(naechster, tag(t->Bis) + 1);
    }
    if (naechster <= tag(ganz.Bis))
        aus.emplace_back(naechster, tag(ganz.Bis));
    return aus;
}

// The run marks added and taken out between alt and its successors, on the days those cover.
void markenVergleichen(const Einlegung& alt, const std::vector<const Einlegung*>& neu, std::vector<Utf8>& texte)
{
    // Successors with alt's very marks add none and take none out: the common change of another field.
    if (std::all_of(neu.begin(), neu.end(), [&](const Einlegung* n) { return n->Gefahren == alt.Gefahren; }))
        return;
    const std::set<Tag> vorher = marken(alt);
    std::set<Tag> nachher;
    for (const Einlegung* n : neu)
        for (const Tag t : marken(*n))
            nachher.insert(t);
    for (const Tag t : nachher)
        if (!vorher.count(t))
            texte.push_back("als gefahren markiert am " + alsDatum(t).Format("%d.%m."));
    for (const Tag t : vorher) {
        const bool bedeckt = std::any_of(neu.begin(), neu.end(), [&](const Einlegung* n) {
            return gueltig(*n) && t >= tag(n->Am) && t <= tag(n->Bis);
        });
        if (bedeckt && !nachher.count(t))
            texte.push_back("als nicht gefahren markiert am " + alsDatum(t).Format("%d.%m."));
    }
}

// Field by field from alt to neu; within: neu holds only some of alt's days, which are named after each change.
void felderVergleichen(const Einlegung& alt, const Einlegung& neu, std::vector<Utf8>& texte)
{
    const bool teil = innerhalb(neu, alt) && (tag(neu.Am) != tag(alt.Am) || tag(neu.Bis) != tag(alt.Bis));
    const Utf8 wo = teil ? " (" + zeitraum(tag(neu.Am), tag(neu.Bis)) + ")" : Utf8();
    for (const Feld& f : felder) {
        if (teil && f.zeitraum)
            continue;
        const Utf8 a = f.wert(alt), n = f.wert(neu);
        if (a != n)
            texte.push_back(Utf8(f.name) + ": " + a + pfeil + n + wo);
    }
}

struct Satz {
    Einlegung e;
    int zu = -1;         // for an added record: the removed one it follows
    bool stueck = false; // a piece of that one, its content unchanged
};

std::vector<Satz> saetze(const std::vector<std::string>& zeilen, std::string_view zug)
{
    std::vector<Satz> aus;
    for (const std::string& z : zeilen)
        if (std::string_view(z).substr(0, z.find('#')) == zug)
            aus.push_back(Satz{EinlegungAusZeile(z)});
    return aus;
}

// Pairs each added record with the removed one it continues: first the unchanged pieces (a cut of days, a mark),
// then a changed record of the same entry over some of its days, then one of the same entry elsewhere.
void zuordnen(const std::vector<Satz>& alt, std::vector<Satz>& neu, bool bedarf)
{
    auto gleich = [&](const Satz& a, const Satz& n) { return GleicherEintrag(a.e, n.e, bedarf); };
    for (size_t i = 0; i < alt.size(); ++i)
        for (Satz& n : neu)
            if (n.zu < 0 && gleich(alt[i], n) && innerhalb(n.e, alt[i].e) && gleicherInhalt(alt[i].e, n.e)) {
                n.zu = static_cast<int>(i);
                n.stueck = true;
            }
    for (Satz& n : neu)
        for (size_t i = 0; i < alt.size() && n.zu < 0; ++i)
            if (gleich(alt[i], n) && ueberlappt(alt[i].e, n.e))
                n.zu = static_cast<int>(i);
    for (Satz& n : neu)
        for (size_t i = 0; i < alt.size() && n.zu < 0; ++i)
            if (gleich(alt[i], n) &&
                std::none_of(neu.begin(), neu.end(), [&](const Satz& x) { return x.zu == int(i); }))
                n.zu = static_cast<int>(i);
}

} // namespace

Verlaufszeile VerlaufszeileVon(const Nachweiseintrag& e, std::string_view zug)
{
    Verlaufszeile z;
    z.eintrag = e.nr;
    z.zugnummer = std::string(zug);
    z.zeit = u(e.zeit);
    z.wer = wer(e);
    z.vorgang = vorgangstext(e);
    const bool bedarf = e.datei == NachweisdateiBedarfszuege;
    const std::vector<Satz> alt = saetze(e.entfernt, zug);
    std::vector<Satz> neu = saetze(e.hinzugefuegt, zug);
    zuordnen(alt, neu, bedarf);
    const bool ausgeschieden = e.vorgang == VorgangText(Vorgang::Ausgeschieden);
    for (size_t i = 0; i < alt.size(); ++i) {
        std::vector<const Einlegung*> folge;
        for (const Satz& n : neu)
            if (n.zu == static_cast<int>(i))
                folge.push_back(&n.e);
        if (folge.empty()) {
            z.aenderungen.push_back((ausgeschieden ? "ausgeschieden: " : "entfernt: ") + hauptfelder(alt[i].e));
            continue;
        }
        if (gueltig(alt[i].e))
            for (const auto& [von, bis] : luecken(alt[i].e, folge))
                z.aenderungen.push_back((von == bis ? "Tag " : "Tage ") + zeitraum(von, bis) + " herausgenommen");
        for (const Satz& n : neu)
            if (n.zu == static_cast<int>(i) && !n.stueck)
                felderVergleichen(alt[i].e, n.e, z.aenderungen);
        markenVergleichen(alt[i].e, folge, z.aenderungen);
    }
    const char* neuText = e.vorgang == "Beginn" ? "vorhanden: " : "neu eingetragen: ";
    for (const Satz& n : neu)
        if (n.zu < 0)
            z.aenderungen.push_back(neuText + hauptfelder(n.e));
    if (z.aenderungen.empty())
        z.aenderungen.push_back("keine inhaltliche \xc3\x84nderung");
    return z;
}

std::vector<std::string> ZugnummernVon(const Nachweiseintrag& e)
{
    std::vector<std::string> aus;
    for (const auto* liste : {&e.entfernt, &e.hinzugefuegt})
        for (const std::string& z : *liste) {
            std::string nummer = z.substr(0, z.find('#'));
            if (!nummer.empty() && std::find(aus.begin(), aus.end(), nummer) == aus.end())
                aus.push_back(std::move(nummer));
        }
    return aus;
}

namespace {

std::vector<Verlaufszeile> zeilenVon(const std::vector<Nachweiseintrag>& ereignisse, std::string_view zug)
{
    std::vector<Verlaufszeile> zeilen;
    for (auto it = ereignisse.rbegin(); it != ereignisse.rend(); ++it)
        zeilen.push_back(VerlaufszeileVon(*it, zug));
    return zeilen;
}

// The part of bytes up to the end of its last complete seal line, and where the line break before that line stands
// (both npos for none).
std::pair<std::size_t, std::size_t> letztesSiegel(std::string_view bytes)
{
    std::size_t siegel = bytes.rfind("\nSiegel ");
    while (siegel != std::string_view::npos) {
        const std::size_t lf = bytes.find('\n', siegel + 1);
        if (lf != std::string_view::npos)
            return {lf + 1, siegel};
        siegel = siegel == 0 ? std::string_view::npos : bytes.rfind("\nSiegel ", siegel - 1);
    }
    return {std::string_view::npos, std::string_view::npos};
}

// The events of train number zug, read from the record in pieces into one buffer used again and again: 78 MB read
// into fresh memory took longer than the search. Each piece ends after its last complete seal line, and the next
// begins with that line (and the line break before it), so every event is found whole and checked against the seal
// line before it exactly as in the record read whole.
std::optional<std::vector<Nachweiseintrag>> stueckweiseSuchen(const std::filesystem::path& pfad, std::string_view zug)
{
    std::FILE* datei = DateiOeffnen(pfad, "rb");
    if (!datei) {
        // The reason as the whole read gives it; a file that can be read after all is searched so.
        std::string inhalt;
        const Dateiergebnis gelesen = DateiLesen(pfad, inhalt);
        if (!gelesen)
            return gelesen.Ist(Dateifehler::NichtGefunden) ? std::optional(std::vector<Nachweiseintrag>()) : std::nullopt;
        return EreignisseDesZuges(inhalt, zug);
    }
    std::vector<Nachweiseintrag> ereignisse;
    std::string rest;
    const bool gelesen = StueckweiseLesen(
        datei, std::size_t(1) << 20,
        [&](std::string_view bytes, std::string_view) -> Stueckschritt {
            const auto [ende, siegel] = letztesSiegel(bytes);
            if (ende == std::string_view::npos)
                return {0, true};
            for (Nachweiseintrag& e : EreignisseDesZuges(bytes.substr(0, ende), zug))
                ereignisse.push_back(std::move(e));
            return {siegel, true};
        },
        rest);
    std::fclose(datei);
    if (!gelesen)
        return std::nullopt;
    return ereignisse;
}

} // namespace

std::vector<Verlaufszeile> Verlauf(std::string_view nachweis, std::string_view zug)
{
    return zeilenVon(EreignisseDesZuges(nachweis, zug), zug);
}

std::optional<std::vector<Verlaufszeile>> VerlaufLesen(const Umgebung& umgebung, const std::string& zug)
{
    const std::optional<std::vector<Nachweiseintrag>> ereignisse = stueckweiseSuchen(NachweisPfad(umgebung), zug);
    if (!ereignisse)
        return std::nullopt;
    return zeilenVon(*ereignisse, zug);
}
