/*
 * Writes the XMP packet of an archived sheet and reads the stamp back out of it. BlattXmp builds
 * the packet before the document exists, with placeholders for the dates; once the document is
 * written, XmpDatumEintragen overwrites them with its creation date. NachweisstempelLesen later
 * finds the stamp by plain text search with the same keys BlattXmp wrote, without parsing XML or
 * PDF. Writer and reader therefore have to agree on these constants to the letter.
 */
#include "print/Nachweisstempel.h"

#include <cctype>

#include "common/Latin1.h"

namespace {

// The namespace of the record's properties; a name of the program's own, no address to look up.
const char* const nachweisNs = "urn:tagesweiser:ns:aenderungsnachweis/";
// Both keys include the opening quote, so the value starts right behind them. A changed key would
// leave the stamps of sheets already archived unreadable.
const char* const eintragSchluessel = "tw:Nachweiseintrag=\"";
const char* const ketteSchluessel = "tw:Nachweiskette=\"";
// As long as the dates written in its place: "YYYY-MM-DDThh:mm:ss+hh:mm".
const char* const datumPlatzhalter = "JJJJ-MM-TTThh:mm:ss+hh:mm";
// 10 characters for the day, 1 for the "T", 8 for the time and 6 for the zone.
constexpr std::size_t datumLaenge = 25;

// Converts first and escapes afterwards: the bytes of a multi-byte UTF-8 character are all above
// ASCII and cannot match a case below. Quotes are escaped as well because the result also stands
// inside attribute values.
std::string xml(const std::string& latin1)
{
    std::string aus;
    for (const char z : Utf8AusLatin1(latin1)) {
        switch (z) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&apos;"; break;
        default: aus += z;
        }
    }
    return aus;
}

// The three texts go in unescaped, so they must not contain characters that mean something in XML.
std::string eigenschaft(const char* name, const char* art, const char* beschreibung)
{
    return std::string("              <rdf:li rdf:parseType=\"Resource\">\n"
                       "                <pdfaProperty:name>") +
           name + "</pdfaProperty:name>\n                <pdfaProperty:valueType>" + art +
           "</pdfaProperty:valueType>\n"
           "                <pdfaProperty:category>external</pdfaProperty:category>\n"
           "                <pdfaProperty:description>" +
           beschreibung + "</pdfaProperty:description>\n              </rdf:li>\n";
}

// The extension schema PDF/A-1 asks for every property outside the predefined schemas.
std::string erweiterungsschema()
{
    return std::string(
               "    <rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\" "
               "xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" "
               "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
               "      <pdfaExtension:schemas>\n        <rdf:Bag>\n"
               "          <rdf:li rdf:parseType=\"Resource\">\n"
               "            <pdfaSchema:schema>Tagesweiser Aenderungsnachweis</pdfaSchema:schema>\n"
               "            <pdfaSchema:namespaceURI>") +
           nachweisNs +
           "</pdfaSchema:namespaceURI>\n"
           "            <pdfaSchema:prefix>tw</pdfaSchema:prefix>\n"
           "            <pdfaSchema:property>\n              <rdf:Seq>\n" +
           eigenschaft("Nachweiseintrag", "Integer", "laufende Nummer des letzten Eintrags beim Erstellen") +
           eigenschaft("Nachweiskette", "Text", "Kettenwert (SHA-256) dieses Eintrags") +
           "              </rdf:Seq>\n            </pdfaSchema:property>\n"
           "          </rdf:li>\n        </rdf:Bag>\n      </pdfaExtension:schemas>\n    </rdf:Description>\n";
}

bool ziffern(const std::string& text, std::size_t pos, std::size_t anzahl)
{
    // Checked before any character is read, so callers may ask beyond the end and get false.
    if (pos + anzahl > text.size())
        return false;
    for (std::size_t i = pos; i < pos + anzahl; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// "(D:YYYYMMDDhhmmss" followed by "Z" or "+hh'mm'" / "-hh'mm'" as "YYYY-MM-DDThh:mm:ss+hh:mm".
std::string isoDatum(const std::string& pdf, std::size_t pos)
{
    // pos stands on the first digit of the year. Besides the 14 digits one more character must
    // follow, since the zone is read from it.
    if (!ziffern(pdf, pos, 14) || pos + 14 >= pdf.size())
        return std::string();
    const std::string d = pdf.substr(pos, 14);
    std::string zone;
    const char art = pdf[pos + 14];
    if (art == 'Z')
        zone = "+00:00";
    else if ((art == '+' || art == '-') && ziffern(pdf, pos + 15, 2) && pos + 20 < pdf.size() &&
             pdf[pos + 17] == '\'' && ziffern(pdf, pos + 18, 2))
        zone = std::string(1, art) + pdf.substr(pos + 15, 2) + ":" + pdf.substr(pos + 18, 2);
    else
        return std::string();
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "T" + d.substr(8, 2) + ":" + d.substr(10, 2) +
           ":" + d.substr(12, 2) + zone;
}

// The text between a key's opening quote and the next quote; empty when the key is missing.
std::string wert(const std::string& text, const char* schluessel)
{
    const std::size_t anfang = text.find(schluessel);
    if (anfang == std::string::npos)
        return std::string();
    const std::size_t von = anfang + std::char_traits<char>::length(schluessel);
    const std::size_t bis = text.find('"', von);
    // A value without its closing quote, as when the text read ends inside it, counts as missing
    // and is not returned in part.
    return bis == std::string::npos ? std::string() : text.substr(von, bis - von);
}

bool hex(const std::string& text)
{
    for (const char z : text)
        if (!std::isxdigit(static_cast<unsigned char>(z)))
            return false;
    // An empty text is not a number, so a missing chain value makes the stamp invalid.
    return !text.empty();
}

} // namespace

std::string BlattXmp(const Blattmetadaten& a)
{
    const std::string datum = datumPlatzhalter;
    std::string x =
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "    <rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" rdf:about=\"\">\n"
        "      <dc:title>\n        <rdf:Alt>\n          <rdf:li xml:lang=\"x-default\">" +
        xml(a.titel) +
        "</rdf:li>\n        </rdf:Alt>\n      </dc:title>\n    </rdf:Description>\n"
        "    <rdf:Description xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" rdf:about=\"\" xmp:CreatorTool=\"" +
        xml(a.werkzeug) + "\" xmp:CreateDate=\"" + datum + "\" xmp:ModifyDate=\"" + datum + "\" xmp:MetadataDate=\"" +
        datum +
        "\"/>\n"
        "    <rdf:Description xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" rdf:about=\"\" pdf:Producer=\"" +
        xml(a.hersteller) +
        "\"/>\n"
        "    <rdf:Description xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" rdf:about=\"\" "
        "pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>\n";
    // Properties and schema go in together or not at all: without a stamp the packet uses nothing
    // that would need declaring.
    if (a.stempel) {
        x += std::string("    <rdf:Description xmlns:tw=\"") + nachweisNs + "\" rdf:about=\"\" " + eintragSchluessel +
             std::to_string(a.stempel->eintrag) + "\" " + ketteSchluessel + xml(a.stempel->kette) + "\"/>\n";
        x += erweiterungsschema();
    }
    x += "  </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

bool XmpDatumEintragen(std::string& pdf)
{
    const std::string schluessel = "/CreationDate (D:";
    // The first match in the document's bytes is taken, so the date has to stand there as plain
    // text.
    const std::size_t stelle = pdf.find(schluessel);
    if (stelle == std::string::npos)
        return false;
    const std::string datum = isoDatum(pdf, stelle + schluessel.size());
    // isoDatum returns either nothing or 25 characters. The check guards the replacement below,
    // where another length would shift all bytes behind it.
    if (datum.size() != datumLaenge)
        return false;
    int eingetragen = 0;
    // Searching on from p is enough: the date just written there consists of digits and no longer
    // matches the placeholder.
    for (std::size_t p = pdf.find(datumPlatzhalter); p != std::string::npos; p = pdf.find(datumPlatzhalter, p)) {
        pdf.replace(p, datumLaenge, datum);
        ++eingetragen;
    }
    // Whenever the result is false, the document has been left unchanged.
    return eingetragen > 0;
}

std::optional<Nachweisstempel> NachweisstempelLesen(const std::string& pdfAnfang)
{
    const std::string nummer = wert(pdfAnfang, eintragSchluessel);
    const std::string kette = wert(pdfAnfang, ketteSchluessel);
    // 19 digits stay below the largest 64-bit number, about 1.8 times 10 to the 19th, so stoull
    // cannot throw for a value out of range. The digit check also keeps out signs and blanks,
    // which stoull would accept.
    if (nummer.empty() || nummer.size() > 19 || !ziffern(nummer, 0, nummer.size()) || !hex(kette))
        return std::nullopt;
    return Nachweisstempel{std::stoull(nummer), kette};
}
