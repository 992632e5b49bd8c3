#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/COleDateTime.h"

// The command line of tagesweiser-cli: global options, the command and its options.
// tagesweiser-cli [--folder DIR] [--now "DD.MM.YYYY HH:MM"] [--namenszeichen XY] COMMAND [OPTIONS]
struct Befehlszeile {
    std::string ordner;                // empty: the folder of the executable
    std::optional<COleDateTime> jetzt; // empty: the system clock
    std::optional<std::string>
        namenszeichen; // --namenszeichen: the initials the writing commands' events carry (UTF-8)
    std::string befehl;
    std::vector<std::string> argumente;          // positional arguments of the command
    std::map<std::string, std::string> optionen; // "--day" -> value; switches map to ""
};

// What a command accepts: options with a value and switches without.
struct Befehlsform {
    std::string name;
    std::vector<std::string> mitWert;
    std::vector<std::string> schalter;
    size_t argumente = 0; // exact number of positional arguments
};

// Parses argv against the known commands; on wrong use returns nothing and sets the reason.
std::optional<Befehlszeile> BefehlszeileLesen(const std::vector<std::string>& argumente,
                                              const std::vector<Befehlsform>& formen, std::string& fehler);

// A date "DD.MM.YYYY" (optionally with a time); nothing when it does not parse.
std::optional<COleDateTime> DatumArgument(const std::string& text);

std::string Gebrauchsanweisung();

// Wrong use found by a command: the reason and the usage on standard error; the exit status 2.
int FalscherAufruf(const std::string& fehler);

// The date of a required option "--day"; on wrong use nothing, after the usage message.
std::optional<COleDateTime> TagOption(const Befehlszeile& zeile);
