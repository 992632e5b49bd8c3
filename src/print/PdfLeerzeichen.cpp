#include "print/PdfLeerzeichen.h"

#include <cstring>

namespace {

const char* const tab = "<0009>";
const char* const blank = "<0020>";
constexpr size_t laenge = 6;

// Replaces the character "<0009>" at `pos` when it is one.
int ersetzen(std::string& pdf, size_t pos)
{
    if (pdf.compare(pos, laenge, tab) != 0)
        return 0;
    pdf.replace(pos, laenge, blank);
    return 1;
}

// The position after the hex string that starts at or after `pos` within [pos, ende); npos when none.
size_t naechsterHex(const std::string& pdf, size_t pos, size_t ende, size_t& anfang)
{
    anfang = pdf.find('<', pos);
    if (anfang == std::string::npos || anfang >= ende)
        return std::string::npos;
    const size_t schluss = pdf.find('>', anfang);
    return schluss == std::string::npos || schluss >= ende ? std::string::npos : schluss + 1;
}

// One map section line by line: "<von> <bis> <zeichen>" or "<von> <bis> [<zeichen> ...]" for ranges, "<code>
// <zeichen>" for single characters. Only the characters are changed, never the glyph codes.
int abschnitt(std::string& pdf, size_t anfang, size_t ende, bool bereiche)
{
    int geaendert = 0;
    size_t pos = anfang;
    while (pos < ende) {
        size_t zeilenende = pdf.find('\n', pos);
        if (zeilenende == std::string::npos || zeilenende > ende)
            zeilenende = ende;
        size_t h = 0;
        size_t nach = naechsterHex(pdf, pos, zeilenende, h);
        if (nach != std::string::npos && bereiche)
            nach = naechsterHex(pdf, nach, zeilenende, h);
        if (nach != std::string::npos) {
            const size_t klammer = pdf.find('[', nach);
            if (bereiche && klammer != std::string::npos && klammer < zeilenende) {
                for (size_t p = klammer; (p = naechsterHex(pdf, p, zeilenende, h)) != std::string::npos;)
                    geaendert += ersetzen(pdf, h);
            } else if (naechsterHex(pdf, nach, zeilenende, h) != std::string::npos) {
                geaendert += ersetzen(pdf, h);
            }
        }
        pos = zeilenende + 1;
    }
    return geaendert;
}

int abschnitte(std::string& pdf, size_t von, size_t bis, const char* beginn, const char* schluss, bool bereiche)
{
    int geaendert = 0;
    for (size_t pos = von; (pos = pdf.find(beginn, pos)) != std::string::npos && pos < bis;) {
        const size_t anfang = pos + std::strlen(beginn);
        const size_t ende = pdf.find(schluss, anfang);
        if (ende == std::string::npos || ende > bis)
            break;
        geaendert += abschnitt(pdf, anfang, ende, bereiche);
        pos = ende;
    }
    return geaendert;
}

} // namespace

int PdfLeerzeichenRichtigstellen(std::string& pdf)
{
    // Only inside the character maps: the embedded fonts are binary and could hold any bytes.
    int geaendert = 0;
    for (size_t pos = 0; (pos = pdf.find("begincmap", pos)) != std::string::npos;) {
        const size_t ende = pdf.find("endcmap", pos);
        if (ende == std::string::npos)
            break;
        geaendert += abschnitte(pdf, pos, ende, "beginbfrange", "endbfrange", true) +
                     abschnitte(pdf, pos, ende, "beginbfchar", "endbfchar", false);
        pos = ende;
    }
    return geaendert;
}
