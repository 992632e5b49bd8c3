#include "daylist/ZeitNormieren.h"

#include "common/Latin1.h"

namespace {

bool endetMit(const std::string& text, char zeichen)
{
    return !text.empty() && text.back() == zeichen;
}

// Removes every ":" and puts one before the last two characters when at least three are left.
std::string doppelpunktSetzen(std::string text)
{
    text = OhneZeichen(text, ':');
    if (text.size() >= 3)
        text.insert(text.size() - 2, 1, ':');
    return text;
}

} // namespace

std::string ZeitNormieren(std::string text)
{
    text = OhneZeichen(text, ' ');
    if (!text.empty() && text.front() == '(') {
        if (endetMit(text, ')')) {
            // Already in parentheses: only the ":" before the minutes is added, unless the cell has one there
            // (a list cell such as "(00:10)" would otherwise become "(00::10)").
            if (text.size() >= 5 && text[text.size() - 4] != ':')
                text.insert(text.size() - 3, 1, ':');
            return text;
        }
        return doppelpunktSetzen(OhneZeichen(text, '('));
    }
    if (endetMit(text, ')'))
        text = OhneZeichen(text, ')');
    return doppelpunktSetzen(text);
}
