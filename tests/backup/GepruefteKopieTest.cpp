/*
 * Exercises the checked copy behind the backups: the line comparison first, then the copy itself.
 * ZeilenVergleichen goes by the lines of the source and returns a Kopierergebnis; GepruefteKopie
 * returns the same type and gives Gleich when the target holds the source's lines. The files live
 * in a test folder, whose log shows what was recorded.
 */
#include <gtest/gtest.h>

#include "backup/GepruefteKopie.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

using datenbanktest::LogTexte;

namespace {

class Kopie : public ::testing::Test {
protected:
    Kopie() { t.umgebung.einstellungen.Stellwerk = "Adorf Af"; }
    std::filesystem::path P(const std::string& name) const { return t.umgebung.Pfad(name); }
    Kopierergebnis Vergleichen(const std::string& quelle, const std::string& kopie)
    {
        return ZeilenVergleichen(t.umgebung, P(quelle), P(kopie));
    }
    TestOrdner t;
};

TEST_F(Kopie, ComparisonLogsEveryDifferingLine)
{
    t.Schreiben("q", "a\r\nb\r\nc\r\n");
    t.Schreiben("k", "x\r\nb\r\nc\r\nmehr\r\n"); // lines after the source's last do not count
    EXPECT_EQ(Vergleichen("q", "k"), Kopierergebnis::Abweichend);
    t.Schreiben("k", "a\r\nb\r\n"); // a shorter copy reads as empty lines
    EXPECT_EQ(Vergleichen("q", "k"), Kopierergebnis::Abweichend);
    // Line ends are no part of the comparison: LF against CRLF and a last line without its break
    // still count as equal.
    t.Schreiben("k", "a\nb\nc");
    EXPECT_EQ(Vergleichen("q", "k"), Kopierergebnis::Gleich);
    EXPECT_EQ(Vergleichen("fehlt", "k"), Kopierergebnis::QuelleNichtLesbar);
    EXPECT_EQ(Vergleichen("q", "fehlt"), Kopierergebnis::NichtAngelegt);
    t.Schreiben("leer", "");
    // An empty source has no line to compare, so a copy with three lines counts as equal.
    EXPECT_EQ(Vergleichen("leer", "k"), Kopierergebnis::Gleich);

    const std::string q = PfadText(P("q")), k = PfadText(P("k"));
    EXPECT_EQ(LogTexte(t, "Adorf Af.log"),
              (std::vector<std::string>{
                  "Logfile angelegt", q + " und " + k + " nicht indentisch!", q + " und " + k + " nicht indentisch!",
                  PfadText(P("fehlt")) + " Fehlercode: -2", PfadText(P("fehlt")) + " Fehlercode: 0"}));
}

TEST_F(Kopie, CopiesLineByLineWithCrLfAndLeavesNoTemporaryFile)
{
    // The source mixes LF and CRLF, has an empty line and lacks the last break; the target gets
    // CRLF after each of the four lines.
    t.Schreiben("q", "a\nb\r\n\r\nc");
    EXPECT_EQ(GepruefteKopie(t.umgebung, P("q"), P("z.bak"), Rotation::Keine), Kopierergebnis::Gleich);
    EXPECT_EQ(t.Lesen("z.bak"), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_FALSE(t.Existiert("tempfile.bak"));

    EXPECT_EQ(GepruefteKopie(t.umgebung, P("fehlt"), P("z.bak"), Rotation::Keine), Kopierergebnis::QuelleNichtLesbar);
    EXPECT_EQ(t.Lesen("z.bak"), "a\r\nb\r\n\r\nc\r\n");
    // A target folder that does not exist: nothing could be written.
    EXPECT_EQ(GepruefteKopie(t.umgebung, P("q"), t.Ordner() / "fehlt" / "z.bak", Rotation::Keine), Kopierergebnis::NichtAngelegt);
    EXPECT_FALSE(t.Existiert("tempfile.bak"));
}

TEST_F(Kopie, WaitsForNoWriterAndFailsWhenTheLockStaysTaken)
{
    t.Schreiben("q", "a\r\n");
    // Another program's writer holds the lock of the folder.
    datenbanktest::FremdeSperre fremd(t.Ordner());
    ASSERT_TRUE(fremd.Gehalten());
    // Shortens the wait for the lock to 50 ms, so the copy gives up quickly: it returns
    // NichtAngelegt without a message box and without a target file.
    t.umgebung.sperrWartezeitMs = 50;
    EXPECT_EQ(GepruefteKopie(t.umgebung, P("q"), P("z.bak"), Rotation::Keine), Kopierergebnis::NichtAngelegt);
    EXPECT_FALSE(t.Existiert("z.bak"));
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
    fremd.Freigeben();
    EXPECT_EQ(GepruefteKopie(t.umgebung, P("q"), P("z.bak"), Rotation::Keine), Kopierergebnis::Gleich);
}

} // namespace
