/*
 * Shows and checks the change record from the command line. history filters the events by train
 * and period and prints one JSON object per line; verify prints the findings and the number of
 * entries checked. VorDemSchreibenPruefen runs the check as Abgleichen and without witnesses, and
 * only reports: it returns nothing to its caller. Record texts are converted from Latin-1 to UTF-8
 * on output, while the --train value goes the other way before it is compared.
 */
#include "cli/NachweisBefehl.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>

#include "backup/Nachweiszeugen.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"
#include "store/Nachweispruefung.h"

namespace {

// The train number of a record line: the field before the first "#".
std::string_view zugnummer(std::string_view zeile)
{
    // "4711#a#b" gives "4711"; without a "#" the whole line counts as the number.
    return zeile.substr(0, zeile.find('#'));
}

// Removed and added lines both count, so a deletion is found as well as a new entry. The
// comparison is by exact text: "0123" does not match "123".
bool betrifftZug(const Nachweiseintrag& e, const std::string& zug)
{
    for (const auto* liste : {&e.entfernt, &e.hinzugefuegt})
        for (const std::string& z : *liste)
            if (zugnummer(z) == zug)
                return true;
    return false;
}

nlohmann::ordered_json utf8Liste(const std::vector<std::string>& zeilen)
{
    nlohmann::ordered_json liste = nlohmann::ordered_json::array();
    for (const std::string& z : zeilen)
        liste.push_back(Utf8AusLatin1(z));
    return liste;
}

// Nothing is returned in two cases: a missing option leaves falsch alone, a value that is no date
// sets it after the usage message. falsch is not reset here, so one flag can serve several
// options.
std::optional<COleDateTime> datumOption(const Befehlszeile& zeile, const char* name, bool& falsch)
{
    const auto it = zeile.optionen.find(name);
    if (it == zeile.optionen.end())
        return std::nullopt;
    const auto tag = DatumArgument(it->second);
    if (!tag) {
        FalscherAufruf(std::string(name) + ": kein Datum: " + it->second);
        falsch = true;
        return std::nullopt;
    }
    return tag->Mitternacht();
}

// The ordered JSON type keeps the keys in this order. An incomplete event shows a fixed note in
// place of its vorgang.
nlohmann::ordered_json ereignisJson(const Nachweiseintrag& e)
{
    return {
        {"nr", e.nr},
        {"zeit", Utf8AusLatin1(e.zeit)},
        {"rechner", Utf8AusLatin1(e.rechner)},
        {"benutzer", Utf8AusLatin1(e.benutzer)},
        {"namenszeichen", Utf8AusLatin1(e.namenszeichen)},
        {"vorgang", Utf8AusLatin1(e.unvollstaendig ? L1("unvollständig, nicht ausgeführt") : e.vorgang)},
        {"datei", Utf8AusLatin1(e.datei)},
        {"entfernt", utf8Liste(e.entfernt)},
        {"hinzugefuegt", utf8Liste(e.hinzugefuegt)},
    };
}

int historie(Umgebung& umgebung, const Befehlszeile& zeile)
{
    bool falsch = false;
    const std::optional<COleDateTime> von = datumOption(zeile, "--from", falsch);
    const std::optional<COleDateTime> bis = datumOption(zeile, "--to", falsch);
    if (falsch)
        return 2;
    const auto zugOption = zeile.optionen.find("--train");
    const std::optional<std::string> zug =
        zugOption == zeile.optionen.end() ? std::nullopt : std::optional<std::string>(Latin1AusUtf8(zugOption->second));

    std::string inhalt;
    if (!DateiLesen(NachweisPfad(umgebung), inhalt)) {
        std::cerr << "tagesweiser-cli: " << Utf8AusLatin1(L1("Der Änderungsnachweis ") + PfadText(NachweisPfad(umgebung)) +
                                                           " kann nicht gelesen werden.")
                  << '\n';
        return 1;
    }
    // Gone through event by event: a long record is never held as events all at once.
    std::string aus;
    const Nachweisinhalt n = NachweisDurchgehen(inhalt, [&](const Nachweiseintrag& e) {
        if (zug && !betrifftZug(e, *zug))
            return;
        if (von || bis) {
            // The first ten characters of zeit are read as the date. Both bounds are midnights and
            // belong to the period, so the same day for --from and --to gives that day's events.
            // An event whose date does not parse is left out once a bound is set.
            const COleDateTime tag = COleDateTime::Parse(e.zeit.substr(0, 10));
            if (!tag.IstGueltig() || (von && tag < *von) || (bis && tag > *bis))
                return;
        }
        aus += ereignisJson(e).dump();
        aus += '\n';
    });
    // The collected events are printed even when the record turns out to be altered; that is told
    // on standard error and makes the exit status 1.
    std::cout << aus;
    if (n.ersterFehler != 0)
        std::cerr << "tagesweiser-cli: "
                  << Utf8AusLatin1(L1("Änderungsnachweis ab Eintrag ") + std::to_string(n.ersterFehler) + L1(" verändert"))
                  << '\n';
    std::cout.flush();
    return std::cout && n.ersterFehler == 0 ? 0 : 1;
}

int pruefen(Umgebung& umgebung, const Befehlszeile&)
{
    // With the witnesses outside the record: the stick's copy when it is reachable, the archived sheets.
    const Nachweiszeugen zeugen;
    const Nachweispruefung p = NachweisPruefen(umgebung, Pruefart::Pruefen, zeugen.Alle());
    for (const Nachweisbefund& b : p.befunde)
        std::cout << Utf8AusLatin1(b.text) << '\n';
    std::cout << Utf8AusLatin1(std::to_string(p.geprueft) + L1(" Einträge geprüft")) << '\n';
    // Flushed before the stream is tested, so that a failed write shows in the exit status.
    std::cout.flush();
    return std::cout && p.InOrdnung() ? 0 : 1;
}

} // namespace

void VorDemSchreibenPruefen(Umgebung& umgebung)
{
    const Nachweispruefung p = NachweisPruefen(umgebung, Pruefart::Abgleichen);
    for (const Nachweisbefund& b : p.befunde)
        std::cerr << "tagesweiser-cli: " << Utf8AusLatin1(b.text) << '\n';
}

Befehl HistorieBefehl()
{
    return Befehl{Befehlsform{"history", {"--train", "--from", "--to"}, {}, 0}, historie};
}

Befehl PruefenBefehl()
{
    return Befehl{Befehlsform{"verify", {}, {}, 0}, pruefen};
}
