#include "print/Tagesblattdruck.h"

#include <cmath>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "daylist/Tagesauswahl.h"
#include "print/Tagesblatt.h"

namespace {

// The day of a list row; a heading row or a date that does not parse counts as 1.1.1900, before every day.
COleDateTime zeilendatum(const Listenzeile& zeile)
{
    return zeile.tag.IstGueltig() ? zeile.tag : COleDateTime::Parse("1.1.1900");
}

// Rows of the chosen day go on the sheet, and from the day before the trains that arrived before midnight and
// leave on the chosen day (their arrival stands in parentheses) and the Betras that last past midnight: a Betra row
// of the day before is always such a carried-over row, and ending the sheet there would drop the rest of the day.
class Zeilenwahl {
public:
    Zeilenwahl(const std::vector<Listenzeile>& zeilen, const COleDateTime& tag)
        : m_zeilen(zeilen), m_tag(tag), m_vortag(std::ceil(tag.Tage()) - 1.0)
    {
    }
    bool Druckbar(size_t i) const
    {
        const COleDateTime datum = zeilendatum(m_zeilen[i]);
        const Listenzeile& zeile = m_zeilen[i];
        return datum == m_tag || (datum == m_vortag && (zeile.uebertragen || zeile.art == Zeilenart::Betra));
    }
    // Rows before the chosen day at the top of a page are passed over, except a carried-over row: it belongs to
    // the sheet even when it comes first after the day heading or after a page break.
    bool Ueberspringen(size_t i) const { return zeilendatum(m_zeilen[i]) < m_tag && !Druckbar(i); }

private:
    const std::vector<Listenzeile>& m_zeilen;
    COleDateTime m_tag;
    COleDateTime m_vortag;
};

} // namespace

std::string AuSendSchwarzWarnung()
{
    return "Es wurde der Eintrag \"auSend\" in schwarz gedruckt, bitte rot markieren!";
}

Druckergebnis BlattDrucken(Drucker& drucker, const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                           const COleDateTime& tag, bool leeresBlatt, bool& auSendGedruckt)
{
    auSendGedruckt = false;
    Zeichenflaeche* flaeche = drucker.DokumentBeginnen("Tagesweiser");
    if (!flaeche)
        return Druckergebnis::nichtBegonnen;
    Tagesblatt blatt(einstellungen, tag, drucker.Format());
    const Zeilenwahl wahl(zeilen, tag);
    size_t i = 0;
    for (;;) {
        blatt.FormZeichnen(*flaeche);
        while (i < zeilen.size() && wahl.Ueberspringen(i))
            ++i;
        for (int r = 1; r <= blatt.Zeilenzahl() && i < zeilen.size() && !leeresBlatt && wahl.Druckbar(i); ++i)
            r = blatt.ZeileDrucken(*flaeche, zeilen[i], r);
        // A further page only for a row that belongs to the sheet.
        if (leeresBlatt || i >= zeilen.size() || !wahl.Druckbar(i))
            break;
        drucker.NeueSeite();
    }
    auSendGedruckt = blatt.AuSendGedruckt();
    return drucker.DokumentBeenden() ? Druckergebnis::gedruckt : Druckergebnis::fehlgeschlagen;
}

Tagesblattdruck::Tagesblattdruck(Umgebung& umgebung, Tagesauswahl& auswahl, Druckerwahl& wahl)
    : m_umgebung(umgebung), m_auswahl(auswahl), m_wahl(wahl)
{
}

std::unique_ptr<Drucker> Tagesblattdruck::druckerWaehlen(const COleDateTime& tag)
{
    if (m_wahl.DruckerVorhanden())
        return m_wahl.Waehlen();
    // Without a printer the print dialog could only be cancelled; the sheet can still be kept as a file.
    if (!m_umgebung.meldungen.Frage(L1("Es ist kein Drucker eingerichtet.\nSoll das Tagesblatt als PDF-Datei "
                                       "gespeichert werden?"),
                                    Programmname))
        return nullptr;
    return m_wahl.PdfWaehlen("Tagesblatt " + tag.Format("%d.%m.%Y") + ".pdf");
}

Druckergebnis Tagesblattdruck::Drucken(Blatt blatt, const Auswahlereignis& ereignis)
{
    const bool leeresBlatt = blatt == Blatt::Leer;
    Tagesauswahl::Zustand& z = m_auswahl.zustand;
    // The sheet shows every open train, late ones included, and each Betra on its own row.
    bool betrenVorher = false;
    bool verspaetungenVorher = true;
    ereignis([&] {
        betrenVorher = z.betrenZusammenfassen;
        verspaetungenVorher = z.verspaetungenAnzeigen;
        z.betrenZusammenfassen = false;
        z.verspaetungenAnzeigen = true;
        return betrenVorher || !verspaetungenVorher ? m_auswahl.TageslisteAufbauen() : false;
    });

    Druckergebnis ergebnis = Druckergebnis::abgebrochen;
    bool auSendGedruckt = false;
    bool farbig = true;
    if (std::unique_ptr<Drucker> drucker = druckerWaehlen(z.gewaehlterTag)) {
        farbig = drucker->Format().farbig;
        ergebnis = BlattDrucken(*drucker, m_auswahl.Zeilen(), m_umgebung.einstellungen, z.gewaehlterTag.Mitternacht(),
                                leeresBlatt, auSendGedruckt);
    }
    Meldungen& meldungen = m_umgebung.meldungen;
    if (ergebnis == Druckergebnis::nichtBegonnen)
        meldungen.Nachricht("Der Druck konnte nicht begonnen werden; es wurde nichts gedruckt.", Programmname);
    else if (ergebnis == Druckergebnis::fehlgeschlagen)
        meldungen.Nachricht(L1("Der Druck ist fehlgeschlagen; das Blatt ist nicht vollständig gedruckt."),
                            Programmname);
    else if (ergebnis == Druckergebnis::gedruckt && auSendGedruckt && !farbig)
        meldungen.Nachricht(AuSendSchwarzWarnung(), Programmname);

    ereignis([&] {
        const bool geaendert = z.betrenZusammenfassen != betrenVorher || z.verspaetungenAnzeigen != verspaetungenVorher;
        z.betrenZusammenfassen = betrenVorher;
        z.verspaetungenAnzeigen = verspaetungenVorher;
        return geaendert ? m_auswahl.TageslisteAufbauen() : false;
    });
    return ergebnis;
}
