/*
 * Takes an extract of the change record and sets it on pages. NachweisauszugLesen reads the record
 * once and keeps the events of the period along with the state of the whole record;
 * NachweisDrucken then works on that extract alone, so a change to the record in between does not
 * reach the paper. The text of the changes comes from an exchangeable function, Feldtexte or
 * Nachweiszeilen, and is broken to the page's width here, while page breaks are left to
 * Seitensatz.
 */
#include "print/Nachweisblatt.h"

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "print/Seitensatz.h"
#include "store/Aenderungsnachweis.h"
#include "store/Verlauf.h"
#include "zeichnen/Zeichenflaeche.h"

namespace {

// In the canvas' units of 0.1 mm, so 6 mm here and 4 mm more for the further parts.
constexpr int Einzug = 60;      // the changes under their event's heading
constexpr int Folgeeinzug = 40; // a broken line's further parts

const char* const Datumsmuster = "%d.%m.%Y";

// With initials "AB (PC1/dienst)", without them just "PC1/dienst".
std::string wer(const Nachweiseintrag& e)
{
    const std::string system = e.rechner + "/" + e.benutzer;
    return e.namenszeichen.empty() ? system : e.namenszeichen + " (" + system + ")";
}

std::string eintragKopf(const Nachweiseintrag& e)
{
    // An event that was not completed shows this text in place of its kind, so that paper does not
    // pass it off as done.
    const std::string vorgang = e.unvollstaendig ? L1("unvollständig, nicht ausgeführt") : e.vorgang;
    std::string text = "Eintrag " + std::to_string(e.nr) + "   " + e.zeit + "   " + wer(e) + "   " + vorgang;
    if (!e.datei.empty())
        text += "   " + e.datei;
    return text;
}

// After the last "#" or blank that leaves at least half of the line, else after the last character that fits.
size_t schnitt(const std::string& rest, size_t passt)
{
    // The search ends at passt - 1 so that the separator itself still fits on the line. With 20
    // fitting characters a blank at 12 cuts after 13; one at 5 would leave only 6, less than 10,
    // so the cut is made at 20.
    const size_t trenner = rest.find_last_of("# ", passt - 1);
    return trenner != std::string::npos && trenner + 1 >= passt / 2 ? trenner + 1 : passt;
}

// An event's lines: its heading, then its changes broken to the page's width.
std::vector<Satzzeile> eintragZeilen(Zeichenflaeche& f, const Nachweiseintrag& e,
                                     const Eintragsdarstellung& darstellung, int breite)
{
    std::vector<Satzzeile> zeilen{{eintragKopf(e), Satzzeile::Art::kopf}};
    for (const std::string& text : darstellung(e)) {
        // Further parts stand deeper by Folgeeinzug, so they get that much less width and end at
        // the same right edge.
        const std::vector<std::string> teile =
            Umbrechen(f, text, breite - Einzug, breite - Einzug - Folgeeinzug, schnitt);
        for (size_t i = 0; i < teile.size(); ++i)
            zeilen.push_back({teile[i], Satzzeile::Art::text, Einzug + (i > 0 ? Folgeeinzug : 0), true});
    }
    return zeilen;
}

// The heading's lines below the title.
std::vector<std::string> kopfzeilen(const Nachweisauszug& a)
{
    std::vector<std::string> zeilen = {
        "Zeitraum: " + a.von.Format(Datumsmuster) + " bis " + a.bis.Format(Datumsmuster),
        "Gedruckt am " + a.gedruckt.Format("%d.%m.%Y %H:%M:%S") + L1("; Stand des Änderungsnachweises: ") +
            (a.nr ? "Eintrag " + std::to_string(a.nr) : std::string("keine Einträge")),
    };
    // Number and chain value together let the sheet be compared with the record later; an empty
    // record has neither.
    if (a.nr)
        zeilen.push_back("Kettenwert (SHA-256) von Eintrag " + std::to_string(a.nr) + ": " + Sha256Hex(a.kette));
    if (a.ersterFehler)
        zeilen.push_back(L1("Achtung: Änderungsnachweis ab Eintrag ") + std::to_string(a.ersterFehler) +
                         L1(" verändert; was danach steht, ist nicht gedruckt."));
    return zeilen;
}

// Each event kept on one page when it fits one; a longer one begun here when three lines fit still, its heading
// repeated on the pages it runs on to.
void eintraegeSetzen(Seitensatz& seiten, Zeichenflaeche& f, const Nachweisauszug& auszug,
                     const Eintragsdarstellung& darstellung)
{
    if (auszug.eintraege.empty())
        seiten.Setzen({L1("Im Zeitraum keine Einträge.")});
    for (const Nachweiseintrag& e : auszug.eintraege) {
        const Blockregel regel{0, 3, "Eintrag " + std::to_string(e.nr) + " (Fortsetzung)"};
        seiten.Block(eintragZeilen(f, e, darstellung, seiten.Textbreite()), regel);
        seiten.Abstand();
    }
}

} // namespace

std::optional<Nachweisauszug> NachweisauszugLesen(const Umgebung& umgebung, const COleDateTime& von,
                                                  const COleDateTime& bis)
{
    std::optional<Nachweisinhalt> inhalt = NachweisLesen(umgebung, true);
    if (!inhalt)
        return std::nullopt;
    Nachweisauszug a;
    a.stellwerk = umgebung.einstellungen.Stellwerk;
    a.von = von.Mitternacht();
    a.bis = bis.Mitternacht();
    a.gedruckt = umgebung.uhr.Jetzt();
    a.ersterFehler = inhalt->ersterFehler;
    // Taken from the last event of the whole record, not of the period, so the heading tells the
    // record's state even when the period has no events. Without events nr stays 0, which
    // kopfzeilen prints as "keine Einträge".
    if (!inhalt->eintraege.empty()) {
        a.nr = inhalt->eintraege.back().nr;
        a.kette = inhalt->letzterWert;
    }
    for (Nachweiseintrag& e : inhalt->eintraege) {
        // Only the first ten characters, the day, are compared. An event late on the last day
        // therefore still counts, though bis is midnight at that day's start.
        const COleDateTime tag = COleDateTime::Parse(e.zeit.substr(0, 10));
        // Both end days are included; an event whose day cannot be parsed is left out.
        if (tag.IstGueltig() && !(tag < a.von) && !(tag > a.bis))
            a.eintraege.push_back(std::move(e));
    }
    return a;
}

std::vector<std::string> Feldtexte(const Nachweiseintrag& e)
{
    std::vector<std::string> zeilen;
    // An event that touches several trains gives each of them its own lines, and the number is
    // repeated on every line because each is broken and set by itself. Without changes the list is
    // empty and only the event's heading is printed.
    for (const std::string& zug : ZugnummernVon(e)) {
        const std::string nummer = Utf8AusLatin1(zug) + ": ";
        for (const Utf8& text : VerlaufszeileVon(e, zug).aenderungen)
            zeilen.push_back(nummer + text);
    }
    return zeilen;
}

std::vector<std::string> Nachweiszeilen(const Nachweiseintrag& e)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(e.entfernt.size() + e.hinzugefuegt.size());
    // All removed lines come before all added ones; they are not paired up.
    for (const std::string& z : e.entfernt)
        zeilen.push_back(Utf8AusLatin1("- " + z));
    for (const std::string& z : e.hinzugefuegt)
        zeilen.push_back(Utf8AusLatin1("+ " + z));
    return zeilen;
}

Druckergebnis NachweisDrucken(Drucker& drucker, const Nachweisauszug& auszug, const Eintragsdarstellung& darstellung)
{
    // The callback holds references to the extract and the display function, which both live until
    // this call returns.
    return SeitensatzDrucken(drucker, L1("Änderungsnachweis"), L1("Änderungsnachweis ") + auszug.stellwerk,
                             kopfzeilen(auszug), [&](Seitensatz& seiten, Zeichenflaeche& f) {
                                 eintraegeSetzen(seiten, f, auszug, darstellung);
                             });
}
