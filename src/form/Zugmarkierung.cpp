/*
 * Decides which run mark a row of the day list may get and writes it to the stored entry of the
 * row's train. The marks stand in the entry's Gefahren text as dates, each added with a closing
 * "|". Both commands take one path: read train and day from the row, refuse what markierbar does
 * not allow, take the write lock, look up the entry, change its text and write it back. The lookup
 * must stay behind the lock, or a change made by another program in between could be overwritten.
 */
#include "form/Zugmarkierung.h"

#include <string>

#include "common/COleDateTime.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "form/EinlegungSuchen.h"
#include "store/Datenbank.h"
#include "store/Schreibsperre.h"

namespace {

const char* const datumsMuster = "%d.%m.%Y";

// The train number and the day of the row; both empty or invalid without a row.
struct Zeilenangaben {
    std::string zugnummer;
    COleDateTime tag{0.0, COleDateTime::invalid};
};

Zeilenangaben angabenLesen(const Listenzeile* zeile)
{
    if (zeile == nullptr)
        return {};
    // Rows of other kinds give an empty number, which makes markierbar refuse them whatever their
    // day.
    return {zeile->art == Zeilenart::Zug ? zeile->zugnummer : std::string(), zeile->tag};
}

// Only yesterday, today and tomorrow can be marked.
bool markierbar(const Umgebung& umgebung, const Zeilenangaben& angaben)
{
    const COleDateTime heute = umgebung.uhr.Heute();
    // Both ends count: if today is the 10th, the 9th to the 11th pass. The number is tested first,
    // so the invalid day of a missing row is never compared.
    return !angaben.zugnummer.empty() && angaben.tag >= heute - 1.0 && angaben.tag <= heute + 1.0;
}

std::string ablehnungstext()
{
    return L1("Züge können nur am aktuellen Tag +/-1 als gefahren/nicht gefahren gekennzeichent werden");
}

// The entry of the train whose period holds the day.
Einlegung eintragZumTag(const Umgebung& umgebung, const Zeilenangaben& angaben)
{
    Einlegung referenz;
    referenz.Zugnummer = angaben.zugnummer;
    // Am and Bis are the same day, so the search is for a period of just that day.
    referenz.Am = angaben.tag;
    referenz.Bis = angaben.tag;
    return EinlegungSuchen(umgebung.StellwerkPfad(Dateinamen::Eintraege), referenz);
}

Markierergebnis zurueckschreiben(Umgebung& umgebung, const Einlegung& e, Vorgang vorgang, std::uint64_t* eintrag)
{
    // The callers come here only with a changed Gefahren text, so a result of nothing changed
    // means that the write failed.
    return DatenbankAktualisieren(umgebung, Aktualisierung::Schreiben, e, Gefahrenquelle::Satz, vorgang, eintrag) ==
                   DatenbankErgebnis::NichtsGeaendert
               ? Markierergebnis::Fehlgeschlagen
               : Markierergebnis::Geschrieben;
}

} // namespace

Zeilenmenue ZeilenmenueFuer(const Listenzeile* zeile)
{
    if (zeile == nullptr || zeile->art != Zeilenart::Zug || zeile->zugnummer.empty())
        return Zeilenmenue::Keines;
    return zeile->gefahren ? Zeilenmenue::ZugNichtGefahren : Zeilenmenue::ZugGefahren;
}

Markierergebnis ZugGefahren(Umgebung& umgebung, const Listenzeile* zeile, std::uint64_t* eintrag)
{
    const Zeilenangaben angaben = angabenLesen(zeile);
    if (!markierbar(umgebung, angaben)) {
        umgebung.meldungen.Nachricht(ablehnungstext() + angaben.tag.Format(datumsMuster), Programmname);
        return Markierergebnis::Abgelehnt;
    }
    // The entry is read and written back in one piece: no other program may change it in between.
    const Schreibsperre sperre(umgebung);
    // No message box here; MarkiermeldungFuer turns this result into a warning.
    if (!sperre.Erhalten())
        return Markierergebnis::Fehlgeschlagen;
    Einlegung e = eintragZumTag(umgebung, angaben);
    const std::string marke = angaben.tag.Format(datumsMuster);
    // A day already marked is not added again, as ZugNichtGefahren takes out just one occurrence.
    if (!e.Gefunden || e.Gefahren.find(marke) != std::string::npos)
        return Markierergebnis::Unveraendert;
    // Marking 03.05.2024 and then 04.05.2024 in an empty text gives "03.05.2024|04.05.2024|".
    e.Gefahren += marke + "|";
    return zurueckschreiben(umgebung, e, Vorgang::Gefahren, eintrag);
}

Markiermeldung MarkiermeldungFuer(Markierergebnis ergebnis, bool gefahren, const Listenzeile* zeile)
{
    const Zeilenangaben angaben = angabenLesen(zeile);
    const std::string zug = "Zug " + angaben.zugnummer + " am " + angaben.tag.Format(datumsMuster);
    switch (ergebnis) {
    case Markierergebnis::Geschrieben:
        return {zug + (gefahren ? " als gefahren" : " als nicht gefahren") + " markiert."};
    case Markierergebnis::Unveraendert: return {zug + L1(": Markierung unverändert.")};
    case Markierergebnis::Abgelehnt: return {};
    case Markierergebnis::Fehlgeschlagen: return {"Markierung konnte nicht gespeichert werden", true};
    }
    return {};
}

Markierergebnis ZugNichtGefahren(Umgebung& umgebung, const Listenzeile* zeile, std::uint64_t* eintrag)
{
    const Zeilenangaben angaben = angabenLesen(zeile);
    if (!markierbar(umgebung, angaben)) {
        umgebung.meldungen.Nachricht(ablehnungstext(), Programmname);
        return Markierergebnis::Abgelehnt;
    }
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return Markierergebnis::Fehlgeschlagen;
    Einlegung e = eintragZumTag(umgebung, angaben);
    // A missing entry and a day without a mark both give npos and end as Unveraendert.
    const size_t stelle = e.Gefunden ? e.Gefahren.find(angaben.tag.Format(datumsMuster)) : std::string::npos;
    if (stelle == std::string::npos)
        return Markierergebnis::Unveraendert;
    // Ten characters of date and one "|": erasing 11 from position 11 of "03.05.2024|04.05.2024|"
    // leaves "03.05.2024|".
    e.Gefahren.erase(stelle, 11);
    return zurueckschreiben(umgebung, e, Vorgang::NichtGefahren, eintrag);
}
