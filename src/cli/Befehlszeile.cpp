#include "cli/Befehlszeile.h"

#include <algorithm>
#include <iostream>

namespace {

bool enthalten(const std::vector<std::string>& liste, const std::string& wert)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

} // namespace

std::optional<COleDateTime> DatumArgument(const std::string& text)
{
    const COleDateTime d = COleDateTime::Parse(text);
    if (!d.IstGueltig())
        return std::nullopt;
    return d;
}

std::optional<Befehlszeile> BefehlszeileLesen(const std::vector<std::string>& argumente,
                                              const std::vector<Befehlsform>& formen, std::string& fehler)
{
    Befehlszeile b;
    size_t i = 0;
    auto wert = [&](const std::string& option) -> std::optional<std::string> {
        if (i + 1 >= argumente.size()) {
            fehler = "Option " + option + " braucht einen Wert";
            return std::nullopt;
        }
        return argumente[++i];
    };
    for (; i < argumente.size() && b.befehl.empty(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--folder") {
            const auto w = wert(a);
            if (!w)
                return std::nullopt;
            b.ordner = *w;
        } else if (a == "--now") {
            const auto w = wert(a);
            if (!w)
                return std::nullopt;
            b.jetzt = DatumArgument(*w);
            if (!b.jetzt) {
                fehler = "--now: kein Datum: " + *w;
                return std::nullopt;
            }
        } else if (a == "--namenszeichen") {
            const auto w = wert(a);
            if (!w)
                return std::nullopt;
            b.namenszeichen = *w;
        } else if (a.rfind("--", 0) == 0) {
            fehler = "unbekannte Option " + a;
            return std::nullopt;
        } else {
            b.befehl = a;
        }
    }
    if (b.befehl.empty()) {
        fehler = "kein Befehl angegeben";
        return std::nullopt;
    }
    const auto form =
        std::find_if(formen.begin(), formen.end(), [&](const Befehlsform& f) { return f.name == b.befehl; });
    if (form == formen.end()) {
        fehler = "unbekannter Befehl " + b.befehl;
        return std::nullopt;
    }
    for (; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (enthalten(form->mitWert, a)) {
            const auto w = wert(a);
            if (!w)
                return std::nullopt;
            b.optionen[a] = *w;
        } else if (enthalten(form->schalter, a)) {
            b.optionen[a] = "";
        } else if (a.rfind("--", 0) == 0) {
            fehler = "unbekannte Option " + a + " für " + b.befehl;
            return std::nullopt;
        } else {
            b.argumente.push_back(a);
        }
    }
    if (b.argumente.size() != form->argumente) {
        fehler = "falsche Zahl von Argumenten für " + b.befehl;
        return std::nullopt;
    }
    return b;
}

std::string Gebrauchsanweisung()
{
    return "Aufruf: tagesweiser-cli [--folder DIR] [--now \"DD.MM.YYYY HH:MM\"] [--namenszeichen XY] BEFEHL [OPTIONEN]\n"
           "Befehle:\n"
           "  daylist --day DD.MM.YYYY [--preview N] [--no-yesterday] [--delays] [--combine-betras]\n"
           "  save LINE [--found]\n"
           "  delete LINE [--found]\n"
           "  mark-run --train N --day DD.MM.YYYY\n"
           "  mark-not-run --train N --day DD.MM.YYYY\n"
           "  backup\n"
           "  restore FILE\n"
           "  history [--train N] [--from DD.MM.YYYY] [--to DD.MM.YYYY]\n"
           "  verify\n"
           "  handover NAME (mit --namenszeichen)\n"
           "  print --day DD.MM.YYYY --pdf FILE [--empty] [--landscape] [--mono]\n"
           "  archive\n";
}

int FalscherAufruf(const std::string& fehler)
{
    std::cerr << "tagesweiser-cli: " << fehler << "\n" << Gebrauchsanweisung();
    return 2;
}

std::optional<COleDateTime> TagOption(const Befehlszeile& zeile)
{
    const auto tagOption = zeile.optionen.find("--day");
    if (tagOption == zeile.optionen.end()) {
        FalscherAufruf(zeile.befehl + " braucht --day DD.MM.YYYY");
        return std::nullopt;
    }
    const auto tag = DatumArgument(tagOption->second);
    if (!tag)
        FalscherAufruf("--day: kein Datum: " + tagOption->second);
    return tag;
}
