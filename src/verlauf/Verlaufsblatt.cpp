#include "verlauf/Verlaufsblatt.h"

#include "common/Latin1.h"
#include "print/Seitensatz.h"
#include "zeichnen/Zeichenflaeche.h"

namespace {

constexpr int Einzug = 60; // the changes under their event's heading

// After the last blank, one standing just behind the part that fits too; else after the last character that fits.
size_t schnitt(const std::string& rest, size_t passt)
{
    const size_t blank = rest.rfind(' ', passt);
    return blank != std::string::npos && blank > 0 ? blank + 1 : passt;
}

// An event's lines: its heading in bold, then its changes broken to the page's width, all in UTF-8.
std::vector<Satzzeile> ereignisZeilen(Zeichenflaeche& f, const Verlaufszeile& z, int breite)
{
    std::vector<Satzzeile> zeilen{{Ereigniskopf(z), Satzzeile::Art::kopf, 0, true}};
    for (const Utf8& a : z.aenderungen)
        for (std::string& teil : Umbrechen(f, a, breite - Einzug, breite - Einzug, schnitt))
            zeilen.push_back({std::move(teil), Satzzeile::Art::text, Einzug, true});
    return zeilen;
}

// Each section's title kept with the first two lines that follow it, each event on one page when it fits one.
void abschnitteSetzen(Seitensatz& seiten, Zeichenflaeche& f, const Verlaufsdruck& druck)
{
    if (druck.abschnitte.empty())
        seiten.Setzen({L1("Keine Änderungen.")});
    for (const Verlaufsabschnitt& a : druck.abschnitte) {
        if (!a.titel.empty())
            seiten.Block({{a.titel, Satzzeile::Art::titel}}, Blockregel{2, 0, {}});
        for (const Verlaufszeile& z : a.zeilen)
            seiten.Block(ereignisZeilen(f, z, seiten.Textbreite()), Blockregel{});
        seiten.Abstand();
    }
}

} // namespace

Utf8 Ereigniskopf(const Verlaufszeile& z)
{
    return z.zeit + "   " + z.wer + "   " + z.vorgang;
}

Druckergebnis VerlaufDrucken(Drucker& drucker, const Verlaufsdruck& druck)
{
    return SeitensatzDrucken(drucker, druck.titel, druck.titel, druck.kopfzeilen,
                             [&](Seitensatz& seiten, Zeichenflaeche& f) { abschnitteSetzen(seiten, f, druck); });
}
