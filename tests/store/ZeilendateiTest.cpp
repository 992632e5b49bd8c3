/*
 * Checks the two line-file functions on real files: ZeileVorhanden looks for a whole line, and
 * ZeileAnhaengen adds one, creating the file if needed. The failure tests also check the message
 * recorded by the fake dialogs and that a failed append leaves the file as it was.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/Latin1.h"
#include "store/DatenbankHilfen.h"
#include "store/Zeilendatei.h"
#include "support/TestUmgebung.h"

namespace {

TEST(Zeilendatei, ZeileVorhandenComparesWholeLines)
{
    TestOrdner t;
    const auto pfad = t.Ordner() / "Zugmeldestellen.dat";
    // Without a file even the empty text is absent; once the file exists, the table below expects
    // it to be found.
    EXPECT_FALSE(ZeileVorhanden(pfad, ""));
    EXPECT_FALSE(ZeileVorhanden(pfad, "Adorf"));
    // The three lines end in CR LF, in LF alone and at the end of the file; each must be found
    // without its line end, so "Adorf\r" does not match.
    t.Schreiben("Zugmeldestellen.dat", "Adorf\r\nBedorf\nGm\xfcnd");
    struct Fall {
        const char* text;
        bool vorhanden;
    };
    const Fall faelle[] = {{"Adorf", true},  {"Bedorf", true}, {"Gm\xfcnd", true}, {"", true},
                           {"adorf", false}, {"Ado", false},   {"Adorf\r", false}, {"Bedorf ", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ZeileVorhanden(pfad, f.text), f.vorhanden) << f.text;
}

TEST(Zeilendatei, ZeileAnhaengenCreatesAMissingFileAndAppends)
{
    TestOrdner t("05.03.2021 14:07");
    const auto pfad = t.Ordner() / "Zugmeldestellen.dat";
    // An empty text must not bring a missing file into being.
    EXPECT_FALSE(ZeileAnhaengen(t.umgebung, pfad, ""));
    EXPECT_FALSE(t.Existiert("Zugmeldestellen.dat"));
    EXPECT_TRUE(ZeileAnhaengen(t.umgebung, pfad, "Adorf"));
    EXPECT_TRUE(ZeileAnhaengen(t.umgebung, pfad, "Bedorf"));
    EXPECT_TRUE(ZeileAnhaengen(t.umgebung, pfad, "")); // the file opens; nothing is written
    EXPECT_EQ(t.Lesen("Zugmeldestellen.dat"), "Adorf\r\nBedorf\r\n");
    // The creation is logged once, by the first append that has text; the later ones add no log
    // line.
    EXPECT_EQ(datenbanktest::LogTexte(t, ".log"),
              (std::vector<std::string>{"Logfile angelegt", PfadText(pfad) + " angelegt"}));
    EXPECT_TRUE(t.meldungen.nachrichten.empty());

    // A last line without its line end stays a line of its own.
    t.Schreiben("Firma.dat", "DB");
    // The missing CR LF is written before the new text; otherwise the two names would merge into
    // "DBTalbahn AG".
    EXPECT_TRUE(ZeileAnhaengen(t.umgebung, t.Ordner() / "Firma.dat", "Talbahn AG"));
    EXPECT_EQ(t.Lesen("Firma.dat"), "DB\r\nTalbahn AG\r\n");
}

TEST(Zeilendatei, ZeileAnhaengenTellsWhenTheFileCannotBeCreated)
{
    TestOrdner t;
    t.umgebung.einstellungen.Supportkontakt = "hilfe@example.org";
    // The parent folder does not exist, so the file cannot be created.
    const auto pfad = t.Ordner() / "fehlt" / "VIA.dat";
    EXPECT_FALSE(ZeileAnhaengen(t.umgebung, pfad, "Ostkurve"));
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(t.meldungen.nachrichten[0].text,
              "Die Datenbank " + PfadText(pfad) +
                  L1(" konnte nicht angelegt werden!\nStellen sie sicher, dass das Programm auf einem beschreibbaren "
                     "Medium ausgeführt wird,\nund auf diesem ausreichend Speicherplatz frei ist.\nSollte das Problem "
                     "weiter bestehen wenden Sie sich an hilfe@example.org"));
    EXPECT_EQ(t.meldungen.nachrichten[0].titel, "Fehler");
    EXPECT_TRUE(t.meldungen.nachrichten[0].ohneBesitzer);
    EXPECT_EQ(datenbanktest::LogTexte(t, ".log"),
              (std::vector<std::string>{"Logfile angelegt", PfadText(pfad) + " angelegt",
                                        PfadText(pfad) + " Fehlercode: 0"}));
}

TEST(Zeilendatei, ZeileAnhaengenTakesBackAHalfWrittenLine)
{
    TestOrdner t;
    TW_NUR_UNTER_LINUX("a full disk is a small tmpfs mounted as root");
    // Declared after t, so it is destroyed before t removes the folder.
    datenbanktest::KleinesDateisystem platte(t.Ordner());
    if (!platte.Eingehaengt())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    // 4090 bytes: the next line fits only in part into the file's last page once the disk is full.
    std::string vorher;
    while (vorher.size() < 4090)
        vorher += std::string(std::min<size_t>(98, 4090 - vorher.size() - 2), 'F') + "\r\n";
    ASSERT_EQ(vorher.size(), 4090u);
    t.Schreiben("Firma.dat", vorher);
    {
        // Writes up to 256 KiB and ends at the first failed write; the flush after each block
        // makes a full disk show at once.
        std::ofstream fueller(t.Ordner() / "fueller", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && fueller; ++i)
            fueller.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
    }
    // The new line needs 12 bytes, but only 4096 - 4090 = 6 are left in the page.
    EXPECT_FALSE(ZeileAnhaengen(t.umgebung, t.Ordner() / "Firma.dat", "Talbahn AG"));
    EXPECT_EQ(t.Lesen("Firma.dat"), vorher);
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(BeginntMit(t.meldungen.nachrichten[0].text, "Die Datenbank " + PfadText(t.Ordner() / "Firma.dat") +
                                                                " konnte nicht gespeichert werden!"));
}

} // namespace
