/*
 * Builds a long sealed change record by playing saves through in memory. The on-demand templates
 * are held as a list of lines; each save swaps one line, names its old and new version in an event
 * and hashes the whole list anew. Sealing hands the chain value from event to event, so they must
 * be written in number order. The register has to exist beforehand and is only read.
 */
#include "Nachweisgenerator.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "Registergenerator.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Einlegung.h"

namespace {

// Serves both the hash and the file written at the end, so their bytes agree, including the line
// end after the last line.
std::string inhaltVon(const std::vector<std::string>& zeilen)
{
    std::string inhalt;
    for (const std::string& z : zeilen)
        inhalt += z + "\r\n";
    return inhalt;
}

Nachweiseintrag eintrag(std::uint64_t nr, Vorgang vorgang, const char* datei, std::uint64_t sekunden)
{
    Nachweiseintrag e;
    e.nr = nr;
    // Ten events an hour from 01.01.2016 on: the dates run on in order, as a record's do.
    const COleDateTime zeit = COleDateTime::Datum(2016, 1, 1) + static_cast<double>(sekunden) / 86400.0;
    e.zeit = zeit.Format("%d.%m.%Y %H:%M:%S");
    e.rechner = "STW-ADORF-01";
    e.benutzer = "fdl";
    e.vorgang = VorgangText(vorgang);
    e.datei = datei;
    return e;
}

} // namespace

std::string NachweisBeispielzug()
{
    return EinlegungAusZeile(ZeilenVon(BedarfszuegeErzeugen(COleDateTime::Parse("15.12.2026"), 1)).front()).Zugnummer;
}

std::vector<std::string> ZeilenVon(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    std::string_view zeile;
    while (NaechsteZeile(inhalt, anfang, zeile))
        if (!zeile.empty())
            zeilen.emplace_back(zeile);
    return zeilen;
}

void NachweisErzeugen(const Umgebung& umgebung, int anzahl, int vorlagen)
{
    std::string eintraege;
    if (!DateiLesen(umgebung.StellwerkPfad("Tagesweiser.dat"), eintraege))
        throw std::runtime_error("kein Register");
    std::vector<std::string> bedarf = ZeilenVon(BedarfszuegeErzeugen(COleDateTime::Parse("15.12.2026"), vorlagen));
    const Sha256Wert registerwert = Sha256::Von(eintraege);
    // Captures bedarf by reference: a call hashes the list as it stands then, so it has to follow
    // the change it records.
    auto werte = [&] {
        return std::vector<Dateiwert>{{NachweisdateiEintraege, registerwert},
                                      {NachweisdateiBedarfszuege, Sha256::Von(inhaltVon(bedarf))}};
    };

    std::ofstream aus(NachweisPfad(umgebung), std::ios::binary);
    Sha256Wert kette{};
    std::uint64_t nr = 0;
    auto schreiben = [&](const Nachweiseintrag& e) { aus << EintragVersiegeln(e, kette, &kette); };

    Nachweiseintrag beginn = eintrag(++nr, Vorgang::Beginn, NachweisdateiEintraege, 0);
    beginn.hinzugefuegt = ZeilenVon(eintraege);
    schreiben(beginn);
    beginn = eintrag(++nr, Vorgang::Beginn, NachweisdateiBedarfszuege, 0);
    beginn.hinzugefuegt = bedarf;
    beginn.dateiwerte = werte();
    schreiben(beginn);
    // Every save changes the remark of one template; the first one, once in a hundred saves, most often.
    for (int i = 2; i < anzahl; ++i) {
        const size_t j = i % 100 == 0 ? 0 : static_cast<size_t>(i) % bedarf.size();
        Einlegung vorlage = EinlegungAusZeile(bedarf[j]);
        vorlage.Bemerkungen = "Fahrplananordnung " + std::to_string(i);
        ++nr;
        // The two Beginn events hold numbers 1 and 2, so i = 2 gives nr 3, dated 1080 seconds
        // after the start.
        Nachweiseintrag e = eintrag(nr, Vorgang::Gespeichert, NachweisdateiBedarfszuege, nr * 360);
        // The old line must be taken before the next statement overwrites it.
        e.entfernt = {bedarf[j]};
        bedarf[j] = EinlegungZeile(vorlage);
        e.hinzugefuegt = {bedarf[j]};
        e.dateiwerte = werte();
        schreiben(e);
    }
    // Written after the loop, so the file matches the value in the last event.
    std::ofstream(umgebung.StellwerkPfad("Bedarfszug.dat"), std::ios::binary) << inhaltVon(bedarf);
    // Flushing first brings errors of still buffered output into the check.
    if (!aus.flush())
        throw std::runtime_error("Änderungsnachweis nicht geschrieben");
}
