/*
 * Reads the master lists, puts their names in order and keeps the items of the form's drop-down
 * boxes. A list leads to one file and to one or two boxes; Laden reads the file once and hands the
 * lines to Setzen for each box. AuswahlVor is the one order used for reading, replacing and
 * inserting. Hinzufuegen depends on this, since its binary search works only in a box sorted by
 * the same rule.
 */
#include "masterlists/Stammlisten.h"

#include <algorithm>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Umgebung.h"
#include "store/Einlegung.h"

namespace {

// Lower case of A-Z and of the Latin-1 capitals À-Þ (without ×).
unsigned char klein(unsigned char c)
{
    // Capitals lie 0x20 below their small letters: 'A' 0x41 becomes 'a' 0x61, and 'Ä' 0xC4 becomes
    // 'ä' 0xE4. Without the exception, the multiplication sign 0xD7 would turn into the division
    // sign 0xF7.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

// The sort key of a text: lower case, accented letters as their base letter, "ß" as "ss".
std::string sortierschluessel(const std::string& text)
{
    std::string s;
    s.reserve(text.size());
    for (const char z : text) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and miss
        // every range below.
        const unsigned char c = klein(static_cast<unsigned char>(z));
        // Only small letters need testing, because klein has already run: "Öl" gives "ol" and
        // "Straße" gives "strasse". Letters without a branch, such as "æ", keep their byte and
        // sort after "z".
        if (c >= 0xE0 && c <= 0xE5)
            s += 'a';
        else if (c == 0xE7)
            s += 'c';
        else if (c >= 0xE8 && c <= 0xEB)
            s += 'e';
        else if (c >= 0xEC && c <= 0xEF)
            s += 'i';
        else if (c == 0xF1)
            s += 'n';
        else if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8)
            s += 'o';
        else if (c >= 0xF9 && c <= 0xFC)
            s += 'u';
        else if (c == 0xFD || c == 0xFF)
            s += 'y';
        else if (c == 0xDF)
            s += "ss";
        else
            s += static_cast<char>(c);
    }
    return s;
}

// Only case is ignored here, not accents: "ö" matches "Ö" but not "o". An empty anfang matches
// every text.
bool beginntOhneGrossKlein(const std::string& text, const std::string& anfang)
{
    // This test keeps the loop from reading past the end of text.
    if (anfang.size() > text.size())
        return false;
    for (std::size_t i = 0; i < anfang.size(); ++i)
        if (klein(static_cast<unsigned char>(text[i])) != klein(static_cast<unsigned char>(anfang[i])))
            return false;
    return true;
}

} // namespace

const char* StammlistenDatei(Stammliste liste)
{
    switch (liste) {
    case Stammliste::Firma: return Dateinamen::Firmen;
    case Stammliste::Fahrzeuge: return Dateinamen::Fahrzeuge;
    case Stammliste::Zugmeldestellen: return Dateinamen::Zugmeldestellen;
    case Stammliste::Via: return Dateinamen::Via;
    }
    return "";
}

std::vector<Auswahlfeld> AuswahlfelderDerListe(Stammliste liste)
{
    switch (liste) {
    case Stammliste::Firma: return {Auswahlfeld::Firma};
    case Stammliste::Fahrzeuge: return {Auswahlfeld::Fahrzeug};
    case Stammliste::Zugmeldestellen: return {Auswahlfeld::Von, Auswahlfeld::Nach};
    case Stammliste::Via: return {Auswahlfeld::Via};
    }
    return {};
}

bool AuswahlVor(const std::string& a, const std::string& b)
{
    const std::string sa = sortierschluessel(a);
    const std::string sb = sortierschluessel(b);
    // Equal keys fall through to the byte comparison, so "Koln" comes before "Köln" and two
    // different texts never count as equal.
    if (sa != sb)
        return sa < sb;
    return a < b;
}

std::vector<std::string> StammlisteLesen(const Umgebung& umgebung, Stammliste liste)
{
    std::vector<std::string> eintraege;
    Lesestrom datei(umgebung.Pfad(StammlistenDatei(liste)));
    std::string zeile;
    while (datei && ZeileLesen(datei, zeile))
        if (!zeile.empty())
            eintraege.push_back(zeile);
    std::stable_sort(eintraege.begin(), eintraege.end(), AuswahlVor);
    return eintraege;
}

void Auswahllisten::Setzen(Auswahlfeld feld, std::vector<std::string> eintraege)
{
    eintraege.erase(std::remove(eintraege.begin(), eintraege.end(), std::string()), eintraege.end());
    std::stable_sort(eintraege.begin(), eintraege.end(), AuswahlVor);
    m_listen[index(feld)] = std::move(eintraege);
}

void Auswahllisten::Laden(const Umgebung& umgebung, Stammliste liste)
{
    const std::vector<std::string> eintraege = StammlisteLesen(umgebung, liste);
    // Each box gets its own copy, so an item added later to "von" does not appear under "nach".
    for (const Auswahlfeld feld : AuswahlfelderDerListe(liste))
        Setzen(feld, eintraege);
}

std::optional<std::size_t> Auswahllisten::Hinzufuegen(Auswahlfeld feld, const std::string& text)
{
    std::vector<std::string>& liste = m_listen[index(feld)];
    // The comparison is exact, so "köln" is still added beside "Köln".
    if (text.empty() || std::find(liste.begin(), liste.end(), text) != liste.end())
        return std::nullopt;
    const auto stelle = std::upper_bound(liste.begin(), liste.end(), text, AuswahlVor);
    // The place is worked out before the insertion, which invalidates the iterator.
    const std::size_t position = static_cast<std::size_t>(stelle - liste.begin());
    liste.insert(stelle, text);
    return position;
}

std::string Auswahllisten::Anzeigetext(Auswahlfeld feld, const std::string& text) const
{
    if (feld == Auswahlfeld::Von || feld == Auswahlfeld::Nach || text.empty())
        return text;
    // The first match in sort order wins: with "VT 10" and "VT 11" in the box, "vt 1" shows "VT
    // 10".
    for (const std::string& eintrag : m_listen[index(feld)])
        if (beginntOhneGrossKlein(eintrag, text))
            return eintrag;
    return text;
}
