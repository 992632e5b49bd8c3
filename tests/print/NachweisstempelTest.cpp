/*
 * Checks the XMP packet that carries a sheet's title, creator and record stamp inside a PDF.
 * BlattXmp builds the packet, XmpDatumEintragen then fills its dates from the document's
 * information dictionary, and NachweisstempelLesen gets entry number and chain value back from the
 * finished bytes. The tests work on a small piece of PDF text instead of a whole document, so they
 * need no printer.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "print/Nachweisstempel.h"

namespace {

const std::string kette = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// The head of a document as Qt writes it: the information dictionary, then the packet.
std::string dokument(const std::string& datum, const Blattmetadaten& angaben)
{
    return "%PDF-1.4\n1 0 obj\n<<\n/Title (x)\n/CreationDate (D:" + datum + ")\n>>\nendobj\n2 0 obj\nstream\n" +
           BlattXmp(angaben) + "\nendstream\nendobj\n";
}

} // namespace

TEST(Nachweisstempel, PacketNamesTitleCreatorPdfaAndTheStampWithItsSchema)
{
    const std::string xmp = BlattXmp({L1("Anordnungen über den Zugverkehr A&B 13.12.2026"), "Tagesweiser 1.0.14",
                                      "Qt 6.4.2", Nachweisstempel{1234, kette}});
    // The title goes in as ISO 8859-1 and must come out as UTF-8 with "&" escaped for XML. The
    // literal is split after \xBC because a hex escape takes in all hex digits that follow, here
    // the "be" of "ber".
    for (const std::string& teil :
         {std::string("Anordnungen \xC3\xBC"
                      "ber den Zugverkehr A&amp;B 13.12.2026"),
          std::string("xmp:CreatorTool=\"Tagesweiser 1.0.14\""), std::string("pdf:Producer=\"Qt 6.4.2\""),
          std::string("pdfaid:part=\"1\""), std::string("pdfaid:conformance=\"B\""),
          std::string("tw:Nachweiseintrag=\"1234\""), "tw:Nachweiskette=\"" + kette + "\"",
          std::string("<pdfaSchema:prefix>tw</pdfaSchema:prefix>"),
          std::string("<pdfaProperty:name>Nachweiseintrag</pdfaProperty:name>"),
          std::string("<pdfaProperty:name>Nachweiskette</pdfaProperty:name>")})
        EXPECT_NE(xmp.find(teil), std::string::npos) << teil;
    // Without a stamp the schema description is left out too, not just the two values.
    EXPECT_EQ(BlattXmp({"T", "W", "Q", std::nullopt}).find("Nachweis"), std::string::npos);
}

TEST(Nachweisstempel, DatesComeFromTheInformationDictionaryInPlace)
{
    const struct {
        const char* pdfDatum;
        const char* xmpDatum;
    } faelle[] = {{"20261215090000Z", "2026-12-15T09:00:00+00:00"},
                  {"20261215100000+01'00'", "2026-12-15T10:00:00+01:00"},
                  {"20260701053007-04'30'", "2026-07-01T05:30:07-04:30"}};
    for (const auto& f : faelle) {
        std::string pdf = dokument(f.pdfDatum, {"T", "W", "Q", Nachweisstempel{7, kette}});
        // The length must stay the same, since a PDF's cross-reference table finds its objects by
        // byte offset.
        const std::size_t laenge = pdf.size();
        ASSERT_TRUE(XmpDatumEintragen(pdf)) << f.pdfDatum;
        EXPECT_EQ(pdf.size(), laenge);
        const std::string datum = f.xmpDatum;
        for (const char* name : {"xmp:CreateDate=\"", "xmp:ModifyDate=\"", "xmp:MetadataDate=\""})
            EXPECT_NE(pdf.find(name + datum + "\""), std::string::npos) << name << f.pdfDatum;
    }
    // No date in the dictionary, or one that stops after the hour, is reported as false.
    std::string ohneDatum = "%PDF-1.4\n" + BlattXmp({"T", "W", "Q", std::nullopt});
    EXPECT_FALSE(XmpDatumEintragen(ohneDatum));
    std::string unlesbar = dokument("2026121509", {"T", "W", "Q", std::nullopt});
    EXPECT_FALSE(XmpDatumEintragen(unlesbar));
}

TEST(Nachweisstempel, ReadBackFromTheDocumentOrNoneForAnOlderSheet)
{
    std::string pdf = dokument("20261215090000Z", {"T", "W", "Q", Nachweisstempel{1234, kette}});
    ASSERT_TRUE(XmpDatumEintragen(pdf));
    EXPECT_EQ(NachweisstempelLesen(pdf), (Nachweisstempel{1234, kette}));
    EXPECT_EQ(NachweisstempelLesen(dokument("20261215090000Z", {"T", "W", "Q", std::nullopt})), std::nullopt);
    // A number with a letter in it, or an empty chain value, gives no stamp rather than half of
    // one.
    EXPECT_EQ(NachweisstempelLesen("tw:Nachweiseintrag=\"12a\" tw:Nachweiskette=\"ab\""), std::nullopt);
    EXPECT_EQ(NachweisstempelLesen("tw:Nachweiseintrag=\"12\" tw:Nachweiskette=\"\""), std::nullopt);
}
