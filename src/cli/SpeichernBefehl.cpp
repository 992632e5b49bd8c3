/*
 * Saves or deletes one record given as a line of text. speichern and loeschen differ only in the
 * Aktualisierung they pass to ausfuehren, which trims the line end, converts to Latin-1, parses
 * the record and updates the store. The result number goes to standard output even when the
 * conversion fails and the store is not touched.
 */
#include "cli/SpeichernBefehl.h"

#include <iostream>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Datenbank.h"

namespace {

int ausfuehren(Umgebung& umgebung, const Befehlszeile& zeile, Aktualisierung art)
{
    std::string text = zeile.argumente.at(0);
    // A line end at the end belongs to no field; one inside the line is refused by the store update.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    // Tested after the "\n" is gone, so "\r\n" loses both characters.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();

    std::string latin1;
    if (!Latin1AusUtf8(text, latin1)) {
        std::cerr << "tagesweiser-cli: LINE ist kein UTF-8 oder enthält ein Zeichen über U+00FF, das nicht "
                     "gespeichert werden kann; nichts geschrieben\n";
        std::cout << Ergebniszahl(DatenbankErgebnis::NichtsGeaendert) << '\n';
        return 1;
    }
    Einlegung e = EinlegungAusZeile(latin1);
    e.Gefunden = zeile.optionen.count("--found") > 0;
    const DatenbankErgebnis ergebnis = DatenbankAktualisieren(umgebung, art, e);
    std::cout << Ergebniszahl(ergebnis) << '\n';
    return ergebnis == DatenbankErgebnis::NichtsGeaendert ? 1 : 0;
}

int speichern(Umgebung& umgebung, const Befehlszeile& zeile)
{
    return ausfuehren(umgebung, zeile, Aktualisierung::Schreiben);
}
int loeschen(Umgebung& umgebung, const Befehlszeile& zeile)
{
    return ausfuehren(umgebung, zeile, Aktualisierung::Loeschen);
}

} // namespace

Befehl SpeichernBefehl()
{
    return Befehl{Befehlsform{"save", {}, {"--found"}, 1}, speichern};
}

Befehl LoeschenBefehl()
{
    return Befehl{Befehlsform{"delete", {}, {"--found"}, 1}, loeschen};
}
