/*
 * Checks the built-in help texts and the viewing of the program's own files in a text editor. The
 * text tests look at openings, counts and the order of passages, with umlauts turned into Latin-1
 * by L1. The file tests hand DateiAnsehen a path and a FakeTexteditor, then look at which paths
 * reached the editor and which messages the test folder collected.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "help/Hilfetexte.h"
#include "platform/Texteditor.h"
#include "support/TestUmgebung.h"

namespace {

// Stands in for the real editor and starts nothing. It notes the path even when startet is false,
// so a failed start still leaves an entry in geoeffnet.
class FakeTexteditor : public Texteditor {
public:
    bool Oeffnen(const std::filesystem::path& datei) override
    {
        geoeffnet.push_back(datei);
        return startet;
    }
    std::vector<std::filesystem::path> geoeffnet;
    bool startet = true;
};

std::size_t zaehlen(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    // The search goes on one character after each hit, so overlapping hits count separately: "aa"
    // is found twice in "aaa".
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

} // namespace

TEST(Hilfetexte, AnleitungUndFragenInIhrerForm)
{
    const std::string anleitung = Anleitungstext();
    EXPECT_TRUE(BeginntMit(anleitung, L1("Anleitung für den digitalen Tagesweiser \nDie Eingaben sollten sich "
                                         "überwiegend selbst erklären, hier die Besonderheiten:\nWenn das Datumsfeld "
                                         "AM geändert wird, wird das Datum automatisch für das Feld BIS übernommen, "
                                         "da der allergrößte Teil der Eintragungen ja Eintagsfliegen sind.")));
    // The size counts bytes, and in Latin-1 an umlaut is one byte. Small changes of wording fit
    // into the 150 bytes either way, a lost paragraph may not.
    EXPECT_NEAR(static_cast<double>(anleitung.size()), 2826.0, 150.0); // with the sentence on undo

    const std::string fragen = FrageUndAntwortText();
    EXPECT_TRUE(BeginntMit(fragen, "Frage: Wie markiere ich, dass ein Zug gefahren ist?\nAntwort: Einfach mit der "
                                   "rechten Maustaste auf den Zug klicken."));
    EXPECT_EQ(zaehlen(fragen, "Frage: "), 4u);
    EXPECT_EQ(zaehlen(fragen, "\nAntwort: "), 4u);
    // Four questions have three gaps: the first one opens the text and has no blank line before
    // it.
    EXPECT_EQ(zaehlen(fragen, "\n\nFrage: "), 3u);
}

TEST(Hilfetexte, NachweisSicherheitSagtWogegenErSchuetztUndWogegenNicht)
{
    const std::string text = NachweisSicherheitText();
    EXPECT_TRUE(BeginntMit(text, L1("Wie sicher ist der Änderungsnachweis?\n")));
    for (const char* teil : {"Dagegen schützt er:", "Irrtümer", "außerhalb des Programms",
                             "verlorene oder ersetzte Datei", "Wechseldatenträger", "Tagesblatt",
                             "Dagegen schützt er nicht:", "alle archivierten Tagesblätter zusammen neu schreibt"})
        EXPECT_TRUE(Enthaelt(text, L1(teil))) << teil;
    // The two headings differ in what follows "er", a colon or a blank, so the first search cannot
    // hit the second heading.
    EXPECT_LT(text.find(L1("Dagegen schützt er:")), text.find(L1("Dagegen schützt er nicht:")));
}

TEST(Hilfetexte, DateienOeffnenImEditorMitIhremVollenPfad)
{
    TestOrdner o;
    // The signal-box name forms the name of the log file, blank included; Version.info carries no
    // such prefix.
    o.umgebung.einstellungen.Stellwerk = "Eschenau Ef";
    o.Schreiben("Eschenau Ef.log", "15.12.2026 09:00 angelegt\r\n");
    o.Schreiben("Version.info", "1.0.14\n");
    FakeTexteditor editor;
    DateiAnsehen(o.umgebung, editor, LogdateiPfad(o.umgebung));
    DateiAnsehen(o.umgebung, editor, VersionsdateiPfad(o.umgebung));
    ASSERT_EQ(editor.geoeffnet.size(), 2u);
    EXPECT_EQ(editor.geoeffnet[0], o.Ordner() / "Eschenau Ef.log");
    EXPECT_EQ(editor.geoeffnet[1], o.Ordner() / "Version.info");
    EXPECT_TRUE(o.meldungen.nachrichten.empty());
}

TEST(Hilfetexte, FehlendeDateiOderFehlenderEditorWirdGemeldet)
{
    TestOrdner o;
    FakeTexteditor editor;
    DateiAnsehen(o.umgebung, editor, FehlerdateiPfad(o.umgebung));
    // The missing file is noticed before the editor is called, so the user gets a message and no
    // empty window.
    EXPECT_TRUE(editor.geoeffnet.empty());
    ASSERT_EQ(o.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[0].text, "Backupfehler.dat ist nicht vorhanden."));
    EXPECT_EQ(o.meldungen.nachrichten[0].titel, "Tagesweiser");

    // An empty file is enough to count as present. What fails now is the start of the editor,
    // which brings its own message.
    o.Schreiben("Backupfehler.dat", "");
    editor.startet = false;
    DateiAnsehen(o.umgebung, editor, FehlerdateiPfad(o.umgebung));
    ASSERT_EQ(o.meldungen.nachrichten.size(), 2u);
    EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[1].text, "kein Texteditor"));
}
