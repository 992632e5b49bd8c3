#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where the record of changes stood when a day sheet was made: the running number of its last event and that
// event's chain value (hex). An archived sheet carries it in its XMP metadata, so a record rewritten afterwards
// no longer holds the value the sheet names.
struct Nachweisstempel {
    std::uint64_t eintrag = 0;
    std::string kette;

    bool operator==(const Nachweisstempel& o) const { return eintrag == o.eintrag && kette == o.kette; }
};

// What the XMP packet of an archived sheet says. Texts are ISO 8859-1; the packet holds them in UTF-8.
struct Blattmetadaten {
    std::string titel;
    std::string werkzeug;   // the creator, "Tagesweiser <version>"
    std::string hersteller; // the PDF writer as the information dictionary names it ("Qt 6.4.2")
    std::optional<Nachweisstempel> stempel;
};

// The XMP packet of a sheet as PDF/A-1b asks it: title, creator, producer, the PDF/A identification, and with a stamp
// the two properties of the record with the extension schema that declares them. Its three dates are placeholders of
// fixed length that XmpDatumEintragen fills from the written document.
std::string BlattXmp(const Blattmetadaten& angaben);

// Puts the creation date of the document's information dictionary into the placeholders of the XMP packet, byte for
// byte in place, so no offset of the document moves (PDF/A asks both to agree). False when the document has no such
// date or no placeholder.
bool XmpDatumEintragen(std::string& pdf);

// The stamp a sheet carries, read from the beginning of the document (the packet is written before the pages); none
// for a sheet made before the record existed or one that names no valid stamp.
std::optional<Nachweisstempel> NachweisstempelLesen(const std::string& pdfAnfang);

// How many bytes of a sheet NachweisstempelLesen needs at most.
inline constexpr std::size_t NachweisstempelBereich = 16384;
