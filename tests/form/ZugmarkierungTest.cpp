/*
 * Checks the commands that mark a train of the day list as run or not run on the day of its row. A
 * test builds a row with Zeile, writes Tagesweiser.dat into a test folder and passes both to
 * ZugGefahren or ZugNichtGefahren. It then compares three outcomes: the returned Markierergebnis,
 * the file read back, and the message boxes the folder's fake collected. The menu and the status
 * line are checked apart from this, on rows and result values alone, without a file.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "daylist/ZeileAusZellen.h"
#include "form/Zugmarkierung.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

// A train row as the day list gives it: train number in column 1 (or 2 for an Auslegung), the state cell and the
// date cell with its trailing blank.
Listenzeile Zeile(const std::string& spalte1, const std::string& tag, const std::string& zustand = "",
                  const std::string& spalte2 = "")
{
    Listenzeile z{};
    z[SpalteVerkehrt] = spalte1;
    z[SpalteFaelltAus] = spalte2;
    z[SpalteZustand] = zustand;
    z[SpalteDatum] = tag + " ";
    return ZeileAusZellen(z);
}

// Spelled in Latin-1 bytes and compared byte for byte. A hex escape ends at the first character
// that is no hex digit, so the g and n after the umlauts close theirs; a letter from a to f there
// would be swallowed. The trailing blank belongs to the text: ZugGefahren appends the day to it,
// ZugNichtGefahren shows it as it stands.
const char* const ablehnung = "Z\xFCge k\xF6nnen nur am aktuellen Tag +/-1 als gefahren/nicht gefahren gekennzeichent "
                              "werden";

} // namespace

TEST(Zugmarkierung, MenuDependsOnTrainNumberAndState)
{
    Listenzeile kopf{};
    // A heading row has its text in the remarks column and no train number in column 1 or 2, so
    // there is nothing to mark.
    kopf[SpalteBemerkungen] = "Dienstag, 15.12.2026";
    kopf = ZeileAusZellen(kopf);
    EXPECT_EQ(ZeilenmenueFuer(nullptr), Zeilenmenue::Keines);
    EXPECT_EQ(ZeilenmenueFuer(&kopf), Zeilenmenue::Keines);
    const Listenzeile offen = Zeile("4711", "15.12.2026");
    // The menu offers the opposite of the state cell: a row already "gefahren" gets the command
    // that takes the mark back. The number stands in column 2 here, so that column must count too.
    const Listenzeile gefahren = Zeile("", "15.12.2026", "gefahren", "4711");
    EXPECT_EQ(ZeilenmenueFuer(&offen), Zeilenmenue::ZugGefahren);
    EXPECT_EQ(ZeilenmenueFuer(&gefahren), Zeilenmenue::ZugNichtGefahren);
}

TEST(Zugmarkierung, ZugGefahrenMarksTheEntryCoveringTheRowsDay)
{
    // Today is 15.12.2026. Yesterday, today and tomorrow can be marked; an already marked day is written once.
    struct Fall {
        const char* name;
        Listenzeile zeile;
        // The file in the short form of KurzZeilen: number, span, remark, and the run marks in
        // brackets, each closed by "|".
        std::vector<std::string> erwartet;
        Markierergebnis ergebnis;
    };
    // The entry spans 10. to 20.12. and already carries the mark of 11.12., so each written case
    // must keep that mark and append its own day behind it. Train 815 has no entry, and the file
    // must come out as it went in.
    const std::vector<Fall> faelle = {
        {"today",
         Zeile("4711", "15.12.2026"),
         {"4711 10.12.2026-20.12.2026 a [11.12.2026|15.12.2026|]"},
         Markierergebnis::Geschrieben},
        {"yesterday, e.g. a carried-over row",
         Zeile("4711", "14.12.2026"),
         {"4711 10.12.2026-20.12.2026 a [11.12.2026|14.12.2026|]"},
         Markierergebnis::Geschrieben},
        {"tomorrow, Auslegung in column 2",
         Zeile("", "16.12.2026", "", "4711"),
         {"4711 10.12.2026-20.12.2026 a [11.12.2026|16.12.2026|]"},
         Markierergebnis::Geschrieben},
        {"no entry of that train",
         Zeile("815", "15.12.2026"),
         {"4711 10.12.2026-20.12.2026 a [11.12.2026|]"},
         Markierergebnis::Unveraendert},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh folder for each case, otherwise the marks of one case would show up in the next.
        TestOrdner ordner;
        ordner.Schreiben("Tagesweiser.dat", Datei({R("4711", "10.12.2026", "20.12.2026", "a", "11.12.2026|")}));
        EXPECT_EQ(ZugGefahren(ordner.umgebung, &f.zeile), f.ergebnis);
        EXPECT_EQ(KurzZeilen(ordner.Lesen("Tagesweiser.dat")), f.erwartet);
    }
}

TEST(Zugmarkierung, TheStatusLineTellsWhatTheCommandDid)
{
    struct Fall {
        Markierergebnis ergebnis;
        bool gefahren;
        const char* text;
        bool warnung;
    };
    // Only a written mark chooses its wording by the flag gefahren, and only a failed write is a
    // warning. A refusal gives an empty text.
    const Fall faelle[] = {
        {Markierergebnis::Geschrieben, true, "Zug 4711 am 15.12.2026 als gefahren markiert.", false},
        {Markierergebnis::Geschrieben, false, "Zug 4711 am 15.12.2026 als nicht gefahren markiert.", false},
        {Markierergebnis::Unveraendert, true, "Zug 4711 am 15.12.2026: Markierung unverändert.", false},
        {Markierergebnis::Abgelehnt, true, "", false}, // the message box said it
        {Markierergebnis::Fehlgeschlagen, false, "Markierung konnte nicht gespeichert werden", true},
    };
    const Listenzeile zeile = Zeile("4711", "15.12.2026");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Markiermeldung meldung = MarkiermeldungFuer(f.ergebnis, f.gefahren, &zeile);
        // The message is Latin-1 while the literals here are UTF-8, so "unverändert" matches only
        // after the conversion.
        EXPECT_EQ(Utf8AusLatin1(meldung.text), f.text);
        EXPECT_EQ(meldung.warnung, f.warnung);
    }
}

TEST(Zugmarkierung, TwiceTheSameMarkWritesItOnce)
{
    TestOrdner ordner;
    ordner.Schreiben("Tagesweiser.dat", Datei({R("4711", "10.12.2026", "20.12.2026", "a")}));
    const Listenzeile z = Zeile("4711", "15.12.2026");
    EXPECT_EQ(ZugGefahren(ordner.umgebung, &z), Markierergebnis::Geschrieben);
    // The first call has left "15.12.2026|" in the entry. The second finds it there and reports no
    // change instead of adding the day again.
    EXPECT_EQ(ZugGefahren(ordner.umgebung, &z), Markierergebnis::Unveraendert);
    EXPECT_EQ(KurzZeilen(ordner.Lesen("Tagesweiser.dat")),
              std::vector<std::string>{"4711 10.12.2026-20.12.2026 a [15.12.2026|]"});
}

TEST(Zugmarkierung, RefusalsNameTheDayOnlyForZugGefahren)
{
    TestOrdner ordner;
    // The mark of 17.12. is already in the file, so a ZugNichtGefahren that got past the day check
    // would have something to remove, and the comparison at the end would show it.
    const std::string datei = Datei({R("4711", "10.12.2026", "20.12.2026", "a", "17.12.2026|")});
    ordner.Schreiben("Tagesweiser.dat", datei);
    // Two days after today, the first day beyond the +/-1 that can be marked.
    const Listenzeile uebermorgen = Zeile("4711", "17.12.2026", "gefahren");
    // The day is allowed here, so the missing train number alone must cause the refusal.
    const Listenzeile ohneNummer = Zeile("", "15.12.2026");

    EXPECT_EQ(ZugGefahren(ordner.umgebung, &uebermorgen), Markierergebnis::Abgelehnt);
    EXPECT_EQ(ZugNichtGefahren(ordner.umgebung, &uebermorgen), Markierergebnis::Abgelehnt);
    EXPECT_EQ(ZugGefahren(ordner.umgebung, &ohneNummer), Markierergebnis::Abgelehnt);
    EXPECT_EQ(ZugNichtGefahren(ordner.umgebung, nullptr), Markierergebnis::Abgelehnt);
    // Each of the four refusals shows exactly one box. The indexes below rely on that count, hence
    // ASSERT.
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 4u);
    EXPECT_EQ(ordner.meldungen.nachrichten[0].text, std::string(ablehnung) + "17.12.2026");
    EXPECT_EQ(ordner.meldungen.nachrichten[0].titel, "Tagesweiser");
    EXPECT_EQ(ordner.meldungen.nachrichten[1].text, ablehnung);
    EXPECT_EQ(ordner.meldungen.nachrichten[3].text, ablehnung);
    EXPECT_EQ(ordner.Lesen("Tagesweiser.dat"), datei);
}

TEST(Zugmarkierung, ZugNichtGefahrenRemovesExactlyThatDay)
{
    TestOrdner ordner;
    // The day to remove stands between two others, so the test shows that both neighbours keep
    // their order and their closing "|".
    ordner.Schreiben("Tagesweiser.dat",
                     Datei({R("4711", "10.12.2026", "20.12.2026", "a", "14.12.2026|15.12.2026|16.12.2026|")}));
    const Listenzeile heute = Zeile("4711", "15.12.2026", "gefahren");
    EXPECT_EQ(ZugNichtGefahren(ordner.umgebung, &heute), Markierergebnis::Geschrieben);
    // The mark is gone by now, so a second removal has nothing to do and is no error.
    EXPECT_EQ(ZugNichtGefahren(ordner.umgebung, &heute), Markierergebnis::Unveraendert);
    EXPECT_EQ(KurzZeilen(ordner.Lesen("Tagesweiser.dat")),
              std::vector<std::string>{"4711 10.12.2026-20.12.2026 a [14.12.2026|16.12.2026|]"});
}

TEST(Zugmarkierung, TheEntryIsFoundByTheRowsDayAmongSeveral)
{
    // Two entries of one train: the row of 16.12. belongs to the second, whatever else is around.
    TestOrdner ordner;
    // The spans meet without a gap: the first ends on 15.12., the second starts on 16.12. A search
    // by train number alone would stop at "erste" and mark the wrong entry.
    ordner.Schreiben("Tagesweiser.dat", Datei({R("4711", "01.12.2026", "15.12.2026", "erste"),
                                               R("4711", "16.12.2026", "31.12.2026", "zweite")}));
    const Listenzeile morgen = Zeile("4711", "16.12.2026");
    EXPECT_EQ(ZugGefahren(ordner.umgebung, &morgen), Markierergebnis::Geschrieben);
    EXPECT_EQ(KurzZeilen(ordner.Lesen("Tagesweiser.dat")),
              (std::vector<std::string>{"4711 01.12.2026-15.12.2026 erste []",
                                        "4711 16.12.2026-31.12.2026 zweite [16.12.2026|]"}));
}

TEST(Zugmarkierung, AWriterThatCannotGetTheLockChangesNothing)
{
    TestOrdner ordner;
    // A short wait for the lock, since this test has to sit it out in full.
    ordner.umgebung.sperrWartezeitMs = 50;
    const std::string datei = Datei({R("4711", "10.12.2026", "20.12.2026", "a")});
    ordner.Schreiben("Tagesweiser.dat", datei);
    // Another program holds the lock of the folder.
    FremdeSperre fremd(ordner.Ordner());
    // Without the foreign lock in place the failure expected below would prove nothing.
    ASSERT_TRUE(fremd.Gehalten());

    const Listenzeile z = Zeile("4711", "15.12.2026");
    EXPECT_EQ(ZugGefahren(ordner.umgebung, &z), Markierergebnis::Fehlgeschlagen);
    ASSERT_EQ(ordner.meldungen.nachrichten.size(), 1u);
    EXPECT_NE(ordner.meldungen.nachrichten[0].text.find("anderen Programm"), std::string::npos);
    EXPECT_EQ(ordner.Lesen("Tagesweiser.dat"), datei);

    fremd.Freigeben();
    // The same call succeeds once the lock is free, so the lock alone was the cause and the failed
    // attempt left nothing behind that blocks a later one.
    EXPECT_EQ(ZugGefahren(ordner.umgebung, &z), Markierergebnis::Geschrieben);
}
