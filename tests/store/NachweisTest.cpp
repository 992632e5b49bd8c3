/*
 * Drives the register through its own commands, through edits made behind the program and through
 * damaged or cut files, and checks that the change record still explains what the data files hold.
 * Each test works in its own TestOrdner and lets the program's commands start the record.
 * NachweisStimmt then replays the record and compares it with the files, so it has to run after a
 * command that has taken in the latest edit. The two modes of the check differ on a damaged
 * record: Pruefen leaves it as it is, Abgleichen sets it aside and begins a new one.
 */
#include <gtest/gtest.h>

#include <random>

#include "backup/Zuruecklesen.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "store/Aenderungsnachweis.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"
#include "store/Editordatei.h"
#include "store/NachweisHilfen.h"
#include "store/Nachweispruefung.h"
#include "support/TestUmgebung.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace datenbanktest;

namespace {

// The sum is taken on the date, not on the text, so it carries over month and year: tag(0) is
// "01.12.2026", tag(31) is "01.01.2027".
std::string tag(int n)
{
    return (COleDateTime::Parse("01.12.2026") + static_cast<double>(n)).Format("%d.%m.%Y");
}

// A long random run of every kind of change, the clock going on so that records fall out of the retention period,
// and now and then an edit outside the program: after each command the record agrees with the files.
TEST(Aenderungsnachweis, ReplayGivesEveryFileAfterARandomRun)
{
    TestOrdner t("01.12.2026 06:00");
    t.umgebung.einstellungen.Aufbewahrung = 5;
    t.Schreiben("Tagesweiser.dat", Datei({R("100", "01.11.2026", "30.11.2026", "alt")}) + "ohne Zugnummer\r\n\r\n");
    // The seed is fixed, but the standard leaves the algorithm of uniform_int_distribution open,
    // so another standard library can give another run.
    std::mt19937 zufall(31);
    auto zahl = [&](int bis) { return std::uniform_int_distribution<int>(0, bis)(zufall); };
    for (int schritt = 0; schritt < 300; ++schritt) {
        // One step in four moves the clock by 1.0, the others by 0.01: over 300 steps about 75 +
        // 2.25, far more than the 5 set as Aufbewahrung.
        t.uhr.Vorstellen(zahl(3) == 0 ? 1.0 : 0.01);
        // Drawn once and kept, because the first day, the last day and the optional text all build
        // on it; the last day is then 0 to 10 days after the first, never before it.
        const int von = zahl(40);
        // Only seven numbers, 100 to 106, so that the entries keep meeting earlier ones with the
        // same number.
        Einlegung e = R(std::to_string(100 + zahl(6)), tag(von), tag(von + zahl(10)), "b" + std::to_string(zahl(3)),
                        zahl(2) == 0 ? tag(von) + "|" : "");
        // Ten equally likely values: 0 to 5 pick one special command each, 6 to 9 fall to default,
        // so four steps in ten are an ordinary save.
        switch (zahl(9)) {
        case 0: DatenbankAktualisieren(t.umgebung, Aktualisierung::Loeschen, e); break;
        case 1:
            DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, e, Gefahrenquelle::Satz, Vorgang::Gefahren);
            break;
        case 2: {
            e.Bedarfszug = true; // a new template
            DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, e);
            break;
        }
        case 3: {
            const Editordatei d = EditordateiLesen(t.Ordner() / "Bedarfszug.dat");
            EditordateiSchreiben(t.umgebung, d, d.inhalt + EinlegungZeile(e) + "\r\n", NachweisdateiBedarfszuege);
            break;
        }
        // Written past the program and with a bare line feed, so the record knows nothing of this
        // line until the reconciling below.
        case 4: t.Schreiben("Tagesweiser.dat", t.Lesen("Tagesweiser.dat") + EinlegungZeile(e) + "\n"); break;
        case 5: {
            // The backup holds the random entry and one numbered 900, which no other step creates.
            t.Schreiben("sicherung.bak", Datei({e, R("900", tag(von), tag(von + 2), "zurück")}));
            BackupZuruecklesen(t.umgebung, t.Ordner() / "sicherung.bak");
            break;
        }
        default: DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, e);
        }
        // Either call must take in an outside edit from case 4 before the comparison, or the
        // replay would lack that line. Steps 0, 7, 14 and so on use the full check, 43 of the 300.
        if (schritt % 7 == 0)
            NachweisPruefen(t.umgebung, Pruefart::Pruefen);
        else
            Nachweisschreiber(t.umgebung).Abgleichen();
        NachweisStimmt(t.umgebung, "step " + std::to_string(schritt));
        // An ASSERT inside NachweisStimmt leaves only that function, so the loop has to ask for
        // the failure itself and stop.
        if (testing::Test::HasFatalFailure())
            return;
    }
    const Nachweisinhalt n = *NachweisLesen(t.umgebung);
    std::map<std::string, int> vorgaenge;
    // Counted by the first 16 bytes, and looked up the same way below, so texts that differ only
    // after them count as one kind; substr leaves a shorter text whole.
    for (const Nachweiseintrag& e : n.eintraege)
        ++vorgaenge[e.vorgang.substr(0, 16)];
    // Shows that the run really met each of these kinds; otherwise a change to the dice or the
    // steps could drop one and the test would still pass.
    for (const Vorgang v : {Vorgang::Gespeichert, Vorgang::Geaendert, Vorgang::Geloescht, Vorgang::Gefahren,
                            Vorgang::BedarfszuegeBearbeitet, Vorgang::Ausgeschieden, Vorgang::Zurueckgelesen,
                            Vorgang::AusserhalbGeaendert, Vorgang::Beginn})
        EXPECT_GT(vorgaenge[VorgangText(v).substr(0, 16)], 0) << VorgangText(v);
}

// Every single byte of a small record changed, removed or doubled is found at the event it touched.
TEST(Aenderungsnachweis, EverySingleByteChangeIsFoundAtItsEvent)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.dat", Datei({R("100", "15.12.2026", "20.12.2026", "a")}));
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("200", "16.12.2026", "17.12.2026", "b"));
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("100", "16.12.2026", "16.12.2026", "c"));
    const std::string echt = t.Lesen("Aenderungsnachweis.dat");
    const Nachweisinhalt n = NachweisZerlegen(echt);
    // Two events begin the record, as in EarlierFolderGetsOnlyTheNewRecord, and each of the two
    // updates adds one.
    ASSERT_EQ(n.eintraege.size(), 4u);
    ASSERT_EQ(n.ersterFehler, 0u);
    // The byte offset where each event ends.
    std::vector<size_t> enden;
    // A line starting with "Siegel " closes each event. The search for its line feed starts at p +
    // 2, past the line break in front of it; from p it would find that one and put the end before
    // the seal.
    for (size_t p = echt.find("\r\nSiegel "); p != std::string::npos; p = echt.find("\r\nSiegel ", p + 1))
        enden.push_back(echt.find('\n', p + 2) + 1);
    ASSERT_EQ(enden.size(), 4u);
    auto eintragAn = [&](size_t stelle) {
        // Counts the ends at or before the offset and adds 1, as events are numbered from 1. With
        // a first end of 100, byte 99 belongs to event 1 and byte 100 to event 2; an offset at the
        // end of the file gives 5.
        return static_cast<std::uint64_t>(std::upper_bound(enden.begin(), enden.end(), stelle) - enden.begin() + 1);
    };
    auto gefundenBei = [](const std::string& inhalt) -> std::uint64_t {
        const Nachweisinhalt m = NachweisZerlegen(inhalt);
        // Zero means no fault, so a nonzero number is already the event sought.
        if (m.ersterFehler)
            return m.ersterFehler;
        // A change that leaves a beginning of an event the writer could have left: reported as broken off there.
        return m.abgebrochen.empty() ? 0 : m.eintraege.size() + 1;
    };
    // Each byte costs up to six parses of the whole record, so the time grows with the square of
    // its length; keep the sample small.
    for (size_t i = 0; i < echt.size(); ++i) {
        const std::uint64_t erwartet = eintragAn(i);
        // Flipping the lowest bit turns '1' into '0', which still looks like a proper value;
        // flipping the highest leaves ASCII; the last two put in a string end and a line end.
        for (const char anders : {static_cast<char>(echt[i] ^ 1), static_cast<char>(echt[i] ^ 0x80), '\0', '\n'}) {
            // A byte that already has this value would leave the record whole, and gefundenBei
            // would rightly give 0.
            if (anders == echt[i])
                continue;
            std::string falsch = echt;
            falsch[i] = anders;
            ASSERT_EQ(gefundenBei(falsch), erwartet) << "byte " << i << " set to " << int(anders);
        }
        ASSERT_EQ(gefundenBei(echt.substr(0, i) + echt.substr(i + 1)), erwartet) << "byte " << i << " removed";
        // A byte put in after the last of an event stands at the beginning of the next.
        ASSERT_EQ(gefundenBei(echt.substr(0, i + 1) + echt.substr(i)), eintragAn(i + 1)) << "byte " << i << " doubled";
    }
    // The check names it for the user and, asked to, keeps the damaged record and begins a new one.
    std::string falsch = echt;
    // enden[1] is where event 3 starts, so the flipped bit lies inside that event and the message
    // must name 3.
    falsch[enden[1] + 20] ^= 1;
    t.Schreiben("Aenderungsnachweis.dat", falsch);
    Nachweispruefung p = NachweisPruefen(t.umgebung, Pruefart::Pruefen);
    ASSERT_FALSE(p.befunde.empty());
    EXPECT_EQ(p.befunde[0].text, L1("Änderungsnachweis ab Eintrag 3 verändert"));
    EXPECT_FALSE(p.InOrdnung());
    // Checking alone must not touch a damaged record, not even to append to it.
    EXPECT_EQ(t.Lesen("Aenderungsnachweis.dat"), falsch);
    p = NachweisPruefen(t.umgebung, Pruefart::Abgleichen);
    // The first finding is the damage again, the second the new record, whose aufbewahrt gives the
    // path of the old one, kept byte for byte.
    ASSERT_EQ(p.befunde.size(), 2u);
    EXPECT_EQ(p.befunde[1].art, Befundart::NeuerNachweis);
    std::string kopie;
    ASSERT_TRUE(DateiLesen(p.befunde[1].aufbewahrt, kopie));
    EXPECT_EQ(kopie, falsch);
    NachweisStimmt(t.umgebung, "new record");
    EXPECT_TRUE(NachweisPruefen(t.umgebung, Pruefart::Pruefen).befunde.empty());
}

// A register edited outside between two checks: the first records the difference, the second is quiet.
TEST(Aenderungsnachweis, OutsideEditIsRecordedOnceThenQuiet)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.dat", Datei({R("100", "15.12.2026", "20.12.2026", "a")}));
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("200", "16.12.2026", "17.12.2026", "b"));
    EXPECT_TRUE(NachweisPruefen(t.umgebung, Pruefart::Pruefen).befunde.empty());
    const std::string zeile = EinlegungZeile(R("300", "16.12.2026", "17.12.2026", "im Editor"));
    // Against the recorded state 100 is gone, 300 is new and 200 stays, so the event must list one
    // line removed, one added and nothing of 200.
    t.Schreiben("Tagesweiser.dat", Datei({R("200", "16.12.2026", "17.12.2026", "b")}) + zeile + "\r\n");

    const Nachweispruefung p = NachweisPruefen(t.umgebung, Pruefart::Pruefen);
    ASSERT_EQ(p.befunde.size(), 1u);
    EXPECT_EQ(p.befunde[0].art, Befundart::AusserhalbGeaendert);
    // An outside edit is reported but is no damage: once recorded, the state counts as in order.
    EXPECT_TRUE(p.InOrdnung());
    EXPECT_EQ(p.befunde[0].text, L1("Register außerhalb des Tagesweisers geändert am 15.12.2026, im "
                                    "Änderungsnachweis vermerkt (Eintrag 4)."));
    // Taken by value: the optional returned by NachweisLesen ends with this statement, and a
    // reference into it would dangle.
    const Nachweiseintrag e = NachweisLesen(t.umgebung)->eintraege.back();
    EXPECT_EQ(e.vorgang, L1("außerhalb geändert"));
    EXPECT_EQ(e.entfernt, std::vector<std::string>{EinlegungZeile(R("100", "15.12.2026", "20.12.2026", "a"))});
    EXPECT_EQ(e.hinzugefuegt, std::vector<std::string>{zeile});
    EXPECT_TRUE(NachweisPruefen(t.umgebung, Pruefart::Pruefen).befunde.empty());
    NachweisStimmt(t.umgebung, "after");
}

// A folder of an earlier version: the record begins with its lines; no other file is touched.
TEST(Aenderungsnachweis, EarlierFolderGetsOnlyTheNewRecord)
{
    TestOrdner t;
    // Includes an empty line, a line that is no entry and a bare line feed, to show that none of
    // them is tidied up.
    const std::string register_ = Datei({R("100", "15.12.2026", "20.12.2026", "a")}) + "\r\nkein Eintrag\n";
    const std::string bedarf = Datei({R("69311", "14.12.2026", "11.12.2027", "Vorlage")});
    t.Schreiben("Tagesweiser.dat", register_);
    t.Schreiben("Bedarfszug.dat", bedarf);
    t.Schreiben("Tagesweiser.cfg", "Version2\r\n");
    const Nachweispruefung p = NachweisPruefen(t.umgebung, Pruefart::Abgleichen);
    ASSERT_EQ(p.befunde.size(), 1u);
    EXPECT_EQ(p.befunde[0].art, Befundart::Begonnen);
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), register_);
    EXPECT_EQ(t.Lesen("Bedarfszug.dat"), bedarf);
    EXPECT_EQ(t.Lesen("Tagesweiser.cfg"), "Version2\r\n");
    std::vector<std::string> dateien;
    for (const auto& d : std::filesystem::directory_iterator(t.Ordner()))
        dateien.push_back(d.path().filename().u8string());
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"Aenderungsnachweis.dat", "Bedarfszug.dat", "Tagesweiser.cfg",
                                                 "Tagesweiser.dat", "Tagesweiser.schreibsperre"}));
    const Nachweisinhalt n = *NachweisLesen(t.umgebung);
    ASSERT_EQ(n.eintraege.size(), 2u);
    EXPECT_EQ(n.eintraege[0].vorgang, "Beginn");
    // The lines come in file order and without line ends; the empty one is left out, the one that
    // is no entry is kept as it stands.
    EXPECT_EQ(n.eintraege[0].hinzugefuegt,
              (std::vector<std::string>{EinlegungZeile(R("100", "15.12.2026", "20.12.2026", "a")), "kein Eintrag"}));
    NachweisStimmt(t.umgebung, "begun");
}

// A write broken off at any byte is completed at the next command and counts for nothing.
TEST(Aenderungsnachweis, BrokenOffWriteIsCompletedNotDropped)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.dat", Datei({R("100", "15.12.2026", "20.12.2026", "a")}));
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("200", "16.12.2026", "17.12.2026", "b"));
    const std::string vorher = t.Lesen("Aenderungsnachweis.dat");
    const std::string register_ = t.Lesen("Tagesweiser.dat");
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("300", "16.12.2026", "17.12.2026", "c"));
    const std::string ganz = t.Lesen("Aenderungsnachweis.dat");
    // Tries every seventh length, from 0, where nothing is broken off, up to at least one byte
    // short of the whole event.
    for (size_t laenge = 0; laenge < ganz.size() - vorher.size(); laenge += 7) {
        SCOPED_TRACE(laenge);
        t.Schreiben("Aenderungsnachweis.dat", ganz.substr(0, vorher.size() + laenge));
        // The register goes back to its state before the change, as if the program had stopped
        // after starting on the record but before writing the register. Rewriting both files also
        // keeps the passes independent.
        t.Schreiben("Tagesweiser.dat", register_);
        const Nachweispruefung p = NachweisPruefen(t.umgebung, Pruefart::Pruefen);
        EXPECT_TRUE(p.InOrdnung());
        const std::string jetzt = t.Lesen("Aenderungsnachweis.dat");
        // The bytes already written, the broken event's included, must remain: completing may only
        // append, not cut back or rewrite.
        EXPECT_EQ(jetzt.compare(0, vorher.size() + laenge, ganz, 0, vorher.size() + laenge), 0);
        NachweisStimmt(t.umgebung, "completed");
    }
}

// The record cannot be written: the change is refused with a message, register and record stay as they were.
TEST(Aenderungsnachweis, ReadOnlyRecordRefusesTheChange)
{
    TestOrdner t;
    t.Schreiben("Tagesweiser.dat", Datei({R("100", "15.12.2026", "20.12.2026", "a")}));
    DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("200", "16.12.2026", "17.12.2026", "b"));
    const std::string register_ = t.Lesen("Tagesweiser.dat");
    const std::string nachweis = t.Lesen("Aenderungsnachweis.dat");
    const std::filesystem::path pfad = t.Ordner() / "Aenderungsnachweis.dat";
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
#ifndef _WIN32
    // Root writes a file without write permission: a read-only bind mount refuses it.
    const bool gebunden = ::geteuid() == 0 && ::mount(pfad.c_str(), pfad.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                          ::mount(nullptr, pfad.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    // Linux ignores the read-only flag on the call that creates a bind mount, hence the second,
    // remounting call; gebunden needs both to succeed. For other users the condition stops at
    // geteuid, and the permissions alone must do.
    if (::geteuid() == 0 && !gebunden)
        GTEST_SKIP() << "root writes any file; no read-only bind mount here";
#endif
    // Wine run as root maps the read-only attribute onto permissions root does not heed.
    if (std::FILE* offen = DateiOeffnen(pfad, "ab")) {
        std::fclose(offen);
        std::filesystem::permissions(pfad, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user writes a read-only file here";
    }
    // Drops earlier messages, so that the one counted below comes from the refused change.
    t.meldungen.nachrichten.clear();
    EXPECT_EQ(DatenbankAktualisieren(t.umgebung, Aktualisierung::Schreiben, R("300", "16.12.2026", "17.12.2026", "c")),
              DatenbankErgebnis::NichtsGeaendert);
    // The register must not get ahead of a record that cannot take the event.
    EXPECT_EQ(t.Lesen("Tagesweiser.dat"), register_);
    EXPECT_EQ(t.Lesen("Aenderungsnachweis.dat"), nachweis);
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(BeginntMit(t.meldungen.nachrichten[0].text, L1("Der Änderungsnachweis ")));
#ifndef _WIN32
    // Must come before the permissions are restored, since changing them fails on a read-only
    // mount.
    if (gebunden)
        ::umount(pfad.c_str());
#endif
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_all);
}

} // namespace
