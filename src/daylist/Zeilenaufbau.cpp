#include "daylist/Zeilenaufbau.h"

#include <algorithm>
#include <utility>

#include "common/Latin1.h"

namespace {

// The marks the cells show for a row's state; the typed fields of the row say the same.
const char* const gefahrenText = "gefahren";
const char* const betraText = "betra";
const char* const kopfText = "kopf";
const char* const auSendText = "auSend!";

// A remarks text without "Betra: " and " in Kraft": the number of a single Betra row; of another text what the same
// cut leaves, the empty text for 16 characters or fewer.
std::string betranummer(const std::string& text)
{
    return text.size() > 16 ? text.substr(7, text.size() - 16) : std::string();
}

std::string ohneKlammern(std::string text)
{
    if (text.find_first_of("()") == std::string::npos)
        return text;
    return OhneZeichen(OhneZeichen(std::move(text), '('), ')');
}

// At Eschenau Ef the goods-train categories "dgs" and "ga" never stand before the number.
bool eschenauGueterzug(const Einlegung& e, const Listenoptionen& o)
{
    if (!o.eschenauerRegeln)
        return false;
    const std::string fz = OhneZeichen(KleinAZ(e.Fahrzeug), ' ');
    return fz == "dgs" || fz == "ga";
}

std::string zelleVerkehrt(const Einlegung& e)
{
    return e.Auslegung ? std::string() : e.Zugnummer;
}

std::string zelleFaelltAus(const Einlegung& e, const Listenoptionen& o)
{
    if (e.Auslegung)
        return e.Zugnummer;
    return e.AuSend && o.auSendSpalte2 ? auSendText : std::string();
}

std::string zelleAn(const Zugzeile& z)
{
    const std::string an = ohneKlammern(z.eintrag->Ankunft);
    return z.art == Zugzeilenart::uebertragen ? "(" + an + ")" : an;
}

std::string zelleAb(const Zugzeile& z)
{
    // A departure stored with its parentheses (a next-day row loaded and saved again) gets them once only.
    const std::string ab = ohneKlammern(z.eintrag->Abfahrt);
    return z.abfahrtFolgetag ? "(" + ab + ")" : ab;
}

} // namespace

Listenoptionen Listenoptionen::Aus(const Einstellungen& e, bool betrenZusammenfassen, bool verspaetungenAnzeigen)
{
    Listenoptionen o;
    o.sortierung = e.sortierung;
    o.betrenZusammenfassen = betrenZusammenfassen;
    o.verspaetungenAnzeigen = verspaetungenAnzeigen;
    o.fahrzeugVorZugnummer = e.FahrzeugvorZugnummer;
    o.auSendSpalte2 = e.auSendSpalte2;
    o.eschenauerRegeln = e.EschenauerRegeln();
    return o;
}

std::string BemerkungenText(const Einlegung& e, const Listenoptionen& o, bool vomVortag)
{
    std::string text;
    auto teil = [&text](const std::string& t) {
        if (t.empty())
            return;
        if (!text.empty())
            text += ", ";
        text += t;
    };
    if (!e.Geschwindigkeit.empty())
        teil(e.Geschwindigkeit + "km/h ");
    if (!e.Laenge.empty())
        teil(e.Laenge + "m ");
    teil(e.Firma);
    // At Eschenau Ef the vehicle goes to the remarks whenever it does not stand before the number.
    if (o.eschenauerRegeln && (!o.fahrzeugVorZugnummer || eschenauGueterzug(e, o)))
        teil(e.Fahrzeug);
    teil(e.Bemerkungen);
    if (vomVortag)
        text += " vom Vortag: nicht gefahren";
    return text;
}

namespace {

// Fills a train row into an empty row; datum is the row's day as "%d.%m.%Y ", tag that day at midnight.
void zugzellen(const Zugzeile& z, const Listenoptionen& o, const std::string& datum, const COleDateTime& tag,
               Listenzeile& zeile)
{
    const Einlegung& e = *z.eintrag;
    zeile.art = Zeilenart::Zug;
    zeile.zugnummer = e.Zugnummer;
    zeile.tag = tag;
    zeile.gefahren = z.gefahren;
    zeile.kopf = e.Richtungswechsel;
    zeile.auSend = e.AuSend;
    zeile.auSendInSpalte2 = !e.Auslegung && e.AuSend && o.auSendSpalte2;
    zeile.uebertragen = z.art == Zugzeilenart::uebertragen;
    zeile[SpalteDatum] = datum;
    if (o.fahrzeugVorZugnummer && !eschenauGueterzug(e, o))
        zeile[SpalteFahrzeug] = e.Fahrzeug;
    zeile[SpalteVerkehrt] = zelleVerkehrt(e);
    zeile[SpalteFaelltAus] = zelleFaelltAus(e, o);
    zeile[SpalteAn] = zelleAn(z);
    zeile[SpalteAb] = zelleAb(z);
    zeile[SpalteVon] = e.Von;
    zeile[SpalteNach] = e.Nach;
    zeile[SpalteGleis] = e.Gleis;
    zeile[SpalteVia] = e.Via;
    zeile[SpalteBemerkungen] = BemerkungenText(e, o, z.art == Zugzeilenart::vomVortag);
    if (e.AuSend)
        zeile[SpalteAuSend] = auSendText;
    if (z.gefahren)
        zeile[SpalteZustand] = gefahrenText;
    if (e.Richtungswechsel)
        zeile[SpalteKopf] = kopfText;
}

} // namespace

Listenzeile ZugzeileFuellen(const Zugzeile& z, const Listenoptionen& o)
{
    Listenzeile zeile;
    zugzellen(z, o, z.tag.Format("%d.%m.%Y "), z.tag.Mitternacht(), zeile);
    return zeile;
}

Listenzeile KopfzeileFuellen(const COleDateTime& tag)
{
    Listenzeile zeile;
    zeile.art = Zeilenart::Tageskopf;
    zeile[SpalteBemerkungen] = WochentagName(tag) + tag.Format(" %d.%m.%Y");
    zeile.zugnummer = betranummer(zeile[SpalteBemerkungen]);
    return zeile;
}

Zeilenaufbau::Zeilenaufbau(Listenoptionen optionen) : m_optionen(std::move(optionen)) {}

void Zeilenaufbau::TagBeginnen(const COleDateTime& tag)
{
    m_tagDatum = tag;
    m_tagText = tag.Format("%d.%m.%Y ");
    m_tag.clear();
}

void Zeilenaufbau::KopfzeileAnhaengen()
{
    Plan kopf;
    kopf.art = Art::kopf;
    kopf.zug.tag = m_tagDatum;
    m_fertig.push_back(kopf);
}

void Zeilenaufbau::BetraZeile(const Einlegung& eintrag, const COleDateTime& zeilentag, int& betraZahl)
{
    if (m_optionen.betrenZusammenfassen && betraZahl > 0) {
        // The day's Betra row stands right before the day's train rows; it now counts one more.
        ++betraZahl;
        if (!m_fertig.empty())
            m_fertig.back().betraZahl = betraZahl;
        return;
    }
    Plan betra;
    betra.art = Art::betra;
    betra.zug.eintrag = &eintrag;
    betra.zug.tag = m_optionen.betrenZusammenfassen ? m_tagDatum : zeilentag;
    m_fertig.push_back(betra);
    if (m_optionen.betrenZusammenfassen)
        betraZahl = 1;
}

long long Zeilenaufbau::zeitSchluessel(std::string text) const
{
    // The time as hhmm on the day being built: "12:34" gives 1234, a missing time counts as 00:01, a text that is
    // not a time as 0.
    if (text.empty())
        text = "00:01";
    const COleDateTime zeit = COleDateTime::Parse(m_tagText + ohneKlammern(std::move(text)));
    // What formatting with "%H:%M" and dropping the ":" gives; "Invalid DateTime" reads as 0.
    const int stunde = zeit.Stunde();
    return stunde < 0 ? 0 : stunde * 100 + zeit.Minute();
}

long long Zeilenaufbau::schluessel(const Zugzeile& z) const
{
    // Read from the cells the row shows, so a row has the same key while it is placed and once it stands: the number
    // without parentheses; or the arrival (the departure when the arrival is empty or in parentheses), in the
    // departure order the other way round.
    if (m_optionen.sortierung == Sortierung::nachZugnummern) {
        const std::string nummer = zelleVerkehrt(*z.eintrag);
        return GanzzahlWert(ohneKlammern(nummer.empty() ? zelleFaelltAus(*z.eintrag, m_optionen) : nummer));
    }
    std::string erste = zelleAn(z);
    std::string zweite = zelleAb(z);
    if (m_optionen.sortierung != Sortierung::nachAnkunft)
        std::swap(erste, zweite);
    return zeitSchluessel(erste.empty() || Enthaelt(erste, "(") ? zweite : erste);
}

void Zeilenaufbau::ZugzeileEinfuegen(const Zugzeile& z)
{
    // The day's rows stand sorted by (run, key); the new row goes before the first one that is not smaller, so a
    // row not run stops at the first run row, a run row passes over every row not run, and among equal keys the
    // later entry comes first.
    Platz platz;
    platz.plan.zug = z;
    platz.schluessel = schluessel(z);
    const auto kleiner = [](const Platz& x, const Platz& neu) {
        if (x.plan.zug.gefahren != neu.plan.zug.gefahren)
            return neu.plan.zug.gefahren;
        return x.schluessel < neu.schluessel;
    };
    const auto stelle = std::lower_bound(m_tag.begin(), m_tag.end(), platz, kleiner);
    m_tag.insert(stelle, std::move(platz));
}

void Zeilenaufbau::TagBeenden()
{
    for (Platz& platz : m_tag)
        m_fertig.push_back(std::move(platz.plan));
    m_tag.clear();
}

std::vector<Listenzeile> Zeilenaufbau::Zeilen() const
{
    std::vector<Listenzeile> zeilen;
    Zeilen(zeilen);
    return zeilen;
}

void Zeilenaufbau::Zeilen(std::vector<Listenzeile>& zeilen) const
{
    zeilen.clear();
    zeilen.reserve(Anzahl());
    // Rows of one day follow each other, so the date text and the day at midnight are made once per day.
    COleDateTime datumTag(0.0, COleDateTime::invalid);
    std::string datum;
    COleDateTime mitternacht(0.0, COleDateTime::invalid);
    auto tagWechseln = [&](const COleDateTime& tag) {
        if (tag.GetStatus() != datumTag.GetStatus() || tag.Tage() != datumTag.Tage()) {
            datumTag = tag;
            datum = tag.Format("%d.%m.%Y ");
            mitternacht = tag.Mitternacht();
        }
    };
    auto anhaengen = [&](const Plan& plan) {
        Listenzeile& z = zeilen.emplace_back();
        switch (plan.art) {
        case Art::kopf: z = KopfzeileFuellen(plan.zug.tag); break;
        case Art::betra:
            tagWechseln(plan.zug.tag);
            z.art = Zeilenart::Betra;
            z.betren = plan.betraZahl;
            z.tag = mitternacht;
            if (plan.betraZahl > 0) {
                z[SpalteBemerkungen] = BetrenzeileText(plan.betraZahl);
                z.zugnummer = betranummer(z[SpalteBemerkungen]);
            } else {
                z[SpalteBemerkungen] = BetrazeileText(plan.zug.eintrag->Zugnummer);
                z.zugnummer = plan.zug.eintrag->Zugnummer;
            }
            z[SpalteZustand] = betraText;
            z[SpalteDatum] = datum;
            break;
        case Art::zug:
            tagWechseln(plan.zug.tag);
            zugzellen(plan.zug, m_optionen, datum, mitternacht, z);
            break;
        }
    };
    for (const Plan& plan : m_fertig)
        anhaengen(plan);
    for (const Platz& platz : m_tag)
        anhaengen(platz.plan);
}

std::string BetrazeileText(const std::string& nummer)
{
    return "Betra: " + nummer + " in Kraft";
}

std::string BetrenzeileText(int anzahl)
{
    return std::to_string(anzahl) + " Betren in Kraft";
}
