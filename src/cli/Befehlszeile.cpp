#include "cli/Befehlszeile.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

// CLI11 reads the words; the settings and callbacks below keep the rules the companion has always had: a word is
// refused where it stands (the first wrong word gives the reason), an option's value is the next word whatever it
// looks like, the command's options and positional words mix freely, the global options stand before the command,
// the last of a repeated option holds, and the usage and the reasons are our own (no help flag, no CLI11 message).

namespace {

// Wrong use found among the words: the reason the usage message gives.
struct Aufruffehler {
    std::string grund;
};

// CLI11 reads a word that looks like an option ("-x", "--a=b", "--", "++") as one. So every word that names no option
// and no command reaches it behind this mark, which makes it plain text there, and loses the mark where it is taken.
// A word beginning with the mark gets one more, so that taking one off always gives the word back.
constexpr char marke = '\x1f';

std::string ohneMarke(const std::string& wort)
{
    return !wort.empty() && wort[0] == marke ? wort.substr(1) : wort;
}

bool enthalten(const std::vector<std::string>& liste, const std::string& wert)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// The words as CLI11 takes them: marked as above, in reverse order.
std::vector<std::string> fuerCli11(const std::vector<std::string>& argumente, const std::vector<std::string>& namen)
{
    std::vector<std::string> woerter;
    for (auto it = argumente.rbegin(); it != argumente.rend(); ++it)
        woerter.push_back(enthalten(namen, *it) ? *it : marke + *it);
    return woerter;
}

bool istOption(const std::string& wort)
{
    return wort.rfind("--", 0) == 0;
}

// Callbacks run as each option is read, so a wrong value is refused in its place and a later one replaces it.
void mitWert(CLI::App& app, const std::string& name, std::function<void(const std::string&)> nehmen)
{
    app.add_option_function<std::string>(name, [nehmen](const std::string& w) { nehmen(ohneMarke(w)); })
        ->trigger_on_parse();
}

void schalter(CLI::App& app, const std::string& name, std::function<void()> nehmen)
{
    app.add_flag_callback(name, std::move(nehmen))->trigger_on_parse();
}

// The positional words, each looked at as it is read: an empty result takes the word, a reason passes it on.
void positional(CLI::App& app, std::vector<std::string>& woerter,
                std::function<std::string(const std::string&)> pruefen)
{
    app.add_option("woerter", woerter)
        ->check(CLI::Validator([pruefen](std::string& w) { return pruefen(ohneMarke(w)); }, ""));
}

// The options of the other commands and the global ones, refused where they stand among this command's words.
void fremdeAbweisen(CLI::App& app, const std::vector<std::string>& optionen, const std::string& fuer)
{
    for (const std::string& name : optionen)
        if (app.get_option_no_throw(name) == nullptr)
            schalter(app, name, [name, fuer] { throw Aufruffehler{"unbekannte Option " + name + fuer}; });
}

// A command with its options; its positional words are collected, an unknown option among them refused in its place.
void befehlAnlegen(CLI::App& app, const Befehlsform& form, const std::vector<std::string>& alleOptionen,
                   std::vector<std::string>& woerter, Befehlszeile& zeile)
{
    CLI::App& befehl = *app.add_subcommand(form.name);
    befehl.prefix_command(false);
    for (const std::string& name : form.mitWert)
        mitWert(befehl, name, [&zeile, name](const std::string& w) { zeile.optionen[name] = w; });
    for (const std::string& name : form.schalter)
        schalter(befehl, name, [&zeile, name] { zeile.optionen[name] = ""; });
    const std::string fuer = " für " + form.name;
    fremdeAbweisen(befehl, alleOptionen, fuer);
    positional(befehl, woerter, [fuer](const std::string& w) -> std::string {
        if (istOption(w))
            throw Aufruffehler{"unbekannte Option " + w + fuer};
        return "";
    });
}

// The global options before the command; the first word that is neither one of them nor a command ends the reading,
// its reason given after. An empty word there is passed over.
void globaleAnlegen(CLI::App& app, Befehlszeile& zeile, std::vector<std::string>& leer)
{
    mitWert(app, "--folder", [&zeile](const std::string& w) { zeile.ordner = w; });
    mitWert(app, "--now", [&zeile](const std::string& w) {
        zeile.jetzt = DatumArgument(w);
        if (!zeile.jetzt)
            throw Aufruffehler{"--now: kein Datum: " + w};
    });
    mitWert(app, "--namenszeichen", [&zeile](const std::string& w) { zeile.namenszeichen = w; });
    positional(app, leer, [](const std::string& w) { return w.empty() ? "" : "kein Befehl"; });
    app.prefix_command();
}

// The first word CLI11 left unread: an unknown option or command before the command.
std::string ungelesenesWort(const std::string& wort)
{
    return (istOption(wort) ? "unbekannte Option " : "unbekannter Befehl ") + wort;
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
    std::vector<std::string> alleOptionen = {"--folder", "--now", "--namenszeichen"};
    std::vector<std::string> namen = alleOptionen;
    for (const Befehlsform& f : formen) {
        namen.push_back(f.name);
        for (const auto* liste : {&f.mitWert, &f.schalter})
            alleOptionen.insert(alleOptionen.end(), liste->begin(), liste->end());
    }
    namen.insert(namen.end(), alleOptionen.begin(), alleOptionen.end());

    Befehlszeile zeile;
    std::vector<std::string> leer;
    std::vector<std::vector<std::string>> positional(formen.size());
    CLI::App app;
    app.set_help_flag();
    app.require_subcommand(0, 1);
    app.validate_positionals();
    for (size_t i = 0; i < formen.size(); ++i)
        befehlAnlegen(app, formen[i], alleOptionen, positional[i], zeile);
    globaleAnlegen(app, zeile, leer);
    fremdeAbweisen(app, alleOptionen, "");

    std::vector<std::string> woerter = fuerCli11(argumente, namen);
    try {
        app.parse(woerter);
    } catch (const Aufruffehler& a) {
        fehler = a.grund;
        return std::nullopt;
    } catch (const CLI::ArgumentMismatch&) {
        // Every option takes the next word, so only the last word can lack its value.
        fehler = "Option " + argumente.back() + " braucht einen Wert";
        return std::nullopt;
    }
    if (!app.remaining().empty()) {
        fehler = ungelesenesWort(ohneMarke(app.remaining().front()));
        return std::nullopt;
    }
    if (app.get_subcommands().empty()) {
        fehler = "kein Befehl angegeben";
        return std::nullopt;
    }
    zeile.befehl = app.get_subcommands().front()->get_name();
    const size_t nr = static_cast<size_t>(
        std::find_if(formen.begin(), formen.end(), [&](const Befehlsform& f) { return f.name == zeile.befehl; }) -
        formen.begin());
    for (const std::string& wort : positional[nr])
        zeile.argumente.push_back(ohneMarke(wort));
    if (zeile.argumente.size() != formen[nr].argumente) {
        fehler = "falsche Zahl von Argumenten für " + zeile.befehl;
        return std::nullopt;
    }
    return zeile;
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
           "  undo NR\n"
           "  print --day DD.MM.YYYY --pdf FILE [--empty] [--landscape] [--mono]\n"
           "  archive\n"
           "  print-record [--from DD.MM.YYYY] [--to DD.MM.YYYY] [--record-lines] --pdf FILE\n";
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
