#include "form/Formularanpassung.h"

#include <algorithm>
#include <vector>

#include "form/Formularfelder.h"

namespace {

bool gleicherZeitpunkt(const COleDateTime& a, const COleDateTime& b)
{
    return a == b || (!a.IstGueltig() && !b.IstGueltig());
}

// Whether a date picker still shows what it showed: its date, or the date its unfinished text stands for, which it
// holds once the typing ended. A text that is no date stays, and the save refuses it.
bool datumGleichGezeigt(const COleDateTime& wert, const std::string& offen, const COleDateTime& offenAls,
                        const COleDateTime& nachher)
{
    if (offen.empty())
        return gleicherZeitpunkt(wert, nachher);
    return !offenAls.IstGueltig() || gleicherZeitpunkt(offenAls, nachher);
}

// "A", "A und B", "A, B und C".
std::string aufzaehlen(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0)
            text += i + 1 == namen.size() ? " und " : ", ";
        text += namen[i];
    }
    return text;
}

// The phrase for the text fields that leaving a field emptied. Both times emptied are the "Zeiten"; a new route
// empties the details of the old one.
std::string geleertePhrase(std::vector<std::string> namen, bool neueStrecke)
{
    const auto ankunft = std::find(namen.begin(), namen.end(), "Ankunft");
    const auto abfahrt = std::find(namen.begin(), namen.end(), "Abfahrt");
    if (ankunft != namen.end() && abfahrt != namen.end()) {
        *ankunft = "Zeiten";
        namen.erase(abfahrt);
    }
    return aufzaehlen(namen) + (neueStrecke ? " der bisherigen Strecke" : "") + " geleert";
}

} // namespace

std::string AnpassungBeschreiben(const Formularwerte& vorher, const Formularwerte& nachher, Steuerelement verlassen)
{
    std::vector<std::string> phrasen;
    auto phrase = [&phrasen](const std::vector<std::string>& namen, const std::string& text) {
        if (!namen.empty())
            phrasen.push_back(text);
    };
    // The text of the control left may have been cleaned (a time, the train number): that is what was typed.
    std::vector<std::string> geleert;
    std::vector<std::string> geaendert;
    for (const Formularfeld& feld : Formularfelder()) {
        if (feld.textwert == nullptr || feld.element == verlassen || vorher.*feld.textwert == nachher.*feld.textwert)
            continue;
        ((nachher.*feld.textwert).empty() ? geleert : geaendert).push_back(feld.name);
    }
    const bool neueStrecke = verlassen == Steuerelement::Von || verlassen == Steuerelement::Nach;
    if (!geleert.empty())
        phrasen.push_back(geleertePhrase(geleert, neueStrecke));
    phrase(geaendert, aufzaehlen(geaendert) + " geändert");

    // A date picker that showed an unfinished date holds it now: that is what was shown, unless the handler that
    // followed corrected it.
    const char* const muster = "%d.%m.%Y";
    if (!datumGleichGezeigt(vorher.Am, vorher.AmOffen, vorher.AmOffenAls, nachher.Am))
        phrasen.push_back("am: auf " + nachher.Am.Format(muster) + " gesetzt");
    if (!datumGleichGezeigt(vorher.Bis, vorher.BisOffen, vorher.BisOffenAls, nachher.Bis))
        phrasen.push_back(nachher.Bis.Format(muster) == nachher.Am.Format(muster)
                              ? std::string("bis: auf am: gesetzt")
                              : "bis: auf " + nachher.Bis.Format(muster) + " gesetzt");

    if (vorher.Verkehrstage != nachher.Verkehrstage)
        phrasen.push_back("Verkehrstage angepasst");
    std::vector<std::string> abgehakt;
    std::vector<std::string> angehakt;
    for (const Formularfeld& feld : Formularfelder())
        if (feld.art == Feldart::Kaestchen && Flagfeld(vorher, feld) != Flagfeld(nachher, feld))
            (Flagfeld(nachher, feld) ? angehakt : abgehakt).push_back(feld.name);
    phrase(abgehakt, aufzaehlen(abgehakt) + " nicht mehr angekreuzt");
    phrase(angehakt, aufzaehlen(angehakt) + " angekreuzt");

    std::string text;
    for (const std::string& p : phrasen)
        text += (text.empty() ? "" : ", ") + p;
    return text;
}
