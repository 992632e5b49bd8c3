/*
 * Finds the largest font at which a text fits its cell and breaks or cuts it where no font is
 * small enough. BemerkungSetzen tries the heights downwards and leaves the line breaks to
 * umbrechen, which takes one longest fitting start after another from passenderAnfang. Widths come
 * only from the caller's measuring function, and nothing is kept between calls.
 */
#include "print/Bemerkungssatz.h"

#include <algorithm>

namespace {

constexpr int MeisteZeilen = 2;
const std::string Auslassung = "...";

// The longest start of `text` that fits the width (a wider text keeps its first character, so every line moves on).
std::size_t passenderAnfang(const std::string& text, int breite, int hoehe, const Breitenmessung& messen)
{
    // Binary search: a start of passt characters fits, one of zuLang does not or is longer than
    // the text. It relies on longer starts never being narrower. With 5 characters of which 3 fit,
    // the bounds go 0/6, 3/6, 3/4.
    std::size_t passt = 0;
    std::size_t zuLang = text.size() + 1;
    while (zuLang - passt > 1) {
        const std::size_t mitte = passt + (zuLang - passt) / 2;
        if (messen(text.substr(0, mitte), hoehe) <= breite)
            passt = mitte;
        else
            zuLang = mitte;
    }
    return std::max<std::size_t>(passt, std::min<std::size_t>(1, text.size()));
}

// Breaks the text into lines of the width, at blanks where a word fits its line, else inside the word.
std::vector<std::string> umbrechen(std::string rest, int breite, int hoehe, std::size_t hoechstens,
                                   const Breitenmessung& messen)
{
    std::vector<std::string> zeilen;
    while (!rest.empty() && zeilen.size() < hoechstens) {
        std::size_t laenge = passenderAnfang(rest, breite, hoehe, messen);
        std::size_t weiter = laenge;
        if (laenge < rest.size()) {
            // For "ab cd ef" with 4 fitting characters the blank at 2 ends the line at "ab"; with
            // 5 the blank right behind them keeps "ab cd" whole. A blank at 0 is passed over, as
            // it would give an empty line.
            const std::size_t blank = rest[laenge] == ' ' ? laenge : rest.rfind(' ', laenge);
            if (blank != std::string::npos && blank > 0) {
                laenge = blank;
                weiter = blank + 1;
            }
        }
        zeilen.push_back(rest.substr(0, laenge));
        rest.erase(0, weiter);
        const std::size_t naechstes = rest.find_first_not_of(' ');
        // Blanks left over at the end are dropped too, so they do not count as text that was cut
        // off.
        rest.erase(0, naechstes == std::string::npos ? rest.size() : naechstes);
    }
    if (!rest.empty() && !zeilen.empty()) {
        // Cut: the last line gives room for the mark.
        std::string& letzte = zeilen.back();
        // The rest is joined on again so that the cut line is filled up to the mark, even in the
        // middle of a word that had been moved on.
        letzte += " " + rest;
        const int platz = breite - messen(Auslassung, hoehe);
        letzte.resize(passenderAnfang(letzte, platz, hoehe, messen));
        while (!letzte.empty() && letzte.back() == ' ')
            letzte.pop_back();
        letzte += Auslassung;
    }
    return zeilen;
}

} // namespace

Bemerkungssatz BemerkungSetzen(const std::string& text, int breite, int raum, int groesste, int kleinste,
                               const Breitenmessung& messen)
{
    // Keeps the loop below from being skipped when the form's font is already smaller than the
    // smallest height.
    kleinste = std::min(kleinste, groesste);
    for (int h = groesste; h >= kleinste; --h)
        if (messen(text, h) <= breite)
            return {h, {text}};
    // As many lines as the cell holds at the smallest height: a cell 50 high gives 2 at height 20,
    // one 30 high gives 1.
    const std::size_t zeilen = static_cast<std::size_t>(std::clamp(raum / std::max(1, kleinste), 1, MeisteZeilen));
    if (zeilen > 1)
        for (int h = std::min(groesste, raum / static_cast<int>(zeilen)); h >= kleinste; --h) {
            // One line more than allowed is asked for: a third line shows that the height is still
            // too large, whereas a limit of two would return a cut text that looks as if it
            // fitted.
            std::vector<std::string> satz = umbrechen(text, breite, h, zeilen + 1, messen);
            if (satz.size() <= zeilen)
                return {h, std::move(satz)};
        }
    return {kleinste, umbrechen(text, breite, kleinste, zeilen, messen)};
}
