/*
 * Tests the archive that keeps one PDF sheet for each finished day, using real temporary folders,
 * a clock the tests set and a fake printer. Most tests write the file with the archive's first
 * day, set the clock, call Pruefen() and then compare the folder, the titles drawn, the warning
 * line, Backupfehler.dat and the log. A sheet is expected two days after its day, so on 15.12. the
 * newest day due is 13.12. Failures come from the fake's switch, from a file or folder standing
 * where another is needed, or from a tmpfs that is too small.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "backup/Backupfehler.h"
#include "backup/SicherungHilfen.h"
#include "backup/Tagesblattarchiv.h"
#include "common/Datei.h"
#include "config/Konfiguration.h"
#include "daylist/TageslistenHilfen.h"
#include "print/Archivdrucker.h"
#include "print/Druckaufzeichnung.h"
#include "store/DatenbankHilfen.h"

using namespace sicherungstest;
using tageslisten::Datum;
using tageslisten::Zug;

namespace fs = std::filesystem;

namespace {

// Records the sheet instead of drawing a PDF: the "document" is the title and every text drawn, padded to a size.
class FakeArchivdrucker : public Archivdrucker {
public:
    FakeArchivdrucker(std::string titel, bool scheitern, size_t groesse)
        : m_titel(std::move(titel)), m_scheitern(scheitern), m_groesse(groesse)
    {
    }
    Druckformat Format() const override { return Druckformat{210.0, 297.0, true}; }
    // The name passed in is ignored and no file is made here. The surface stays owned by this
    // printer, so the pointer is good only as long as the printer lives.
    Zeichenflaeche* DokumentBeginnen(const std::string&) override { return &m_aufzeichnung; }
    void NeueSeite() override { ++m_aufzeichnung.seite; }
    // The switch makes only the end of the document fail; beginning it and drawing on it still
    // work, so the caller learns of the failure last.
    bool DokumentBeenden() override { return !m_scheitern; }
    std::string Pdf() const override
    {
        // Title and texts each end with a line feed, so a test can look for "\n06:10\n" and match
        // a whole text, never a part of a longer one.
        std::string pdf = "%PDF " + m_titel + "\n";
        for (const auto* t : m_aufzeichnung.Texte())
            pdf += t->text + "\n";
        // The size is a minimum: longer content is not cut and 0 adds nothing. The comparison also
        // keeps the unsigned subtraction below from wrapping round.
        if (pdf.size() < m_groesse)
            pdf.append(m_groesse - pdf.size(), ' ');
        return pdf;
    }

private:
    std::string m_titel;
    bool m_scheitern;
    size_t m_groesse;
    Druckaufzeichnung m_aufzeichnung;
};

// Makes a new printer for each sheet and notes the request before the outcome is known, so the
// length of titel_ counts drawing attempts, failed ones included.
class FakeArchivdruckerwahl : public Archivdruckerwahl {
public:
    std::unique_ptr<Archivdrucker> Erstellen(const std::string& titel,
                                             const std::optional<Nachweisstempel>& stempel) override
    {
        titel_.push_back(titel);
        stempel_.push_back(stempel);
        // Both switches are copied into the printer, so changing them affects only sheets begun
        // afterwards.
        return std::make_unique<FakeArchivdrucker>(titel, scheitern, groesse);
    }
    std::vector<std::string> titel_;
    std::vector<std::optional<Nachweisstempel>> stempel_;
    bool scheitern = false;
    size_t groesse = 0;
};

std::string Tag(const std::string& datum)
{
    // The date is given year first, as in "2026-12-13", so sorting by name is sorting by day and
    // the sorted folder listing can be compared with days in date order.
    return "Adorf Af " + datum + ".pdf";
}

// The names in the archive folder of a folder; empty when there is none.
std::vector<std::string> Archiviert(const fs::path& ordner)
{
    const fs::path archiv = TagesblattOrdner(ordner);
    // Dateien() iterates the folder and would throw if it did not exist, which is the normal state
    // before the first sheet.
    return fs::exists(archiv) ? Dateien(archiv) : std::vector<std::string>{};
}

void Ablegen(const fs::path& datei, const std::string& inhalt)
{
    fs::create_directories(datei.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the content is written
    // out before the caller goes on.
    std::ofstream(datei, std::ios::binary) << inhalt;
}

std::string Inhalt(const fs::path& datei)
{
    std::string inhalt;
    DateiLesen(datei, inhalt);
    return inhalt;
}

// The program folder of "Adorf Af" with a register holding one train every day and one only on 13.12.2026, and the
// archive over it; the second folder is in use only where a test sets it.
class Archiv : public ::testing::Test {
protected:
    Archiv()
    {
        // The constructor of Sicherungsordner has already written a configuration naming the
        // second folder; this one replaces it without that line.
        o.Konfigurieren("");
        o.t.Schreiben("Adorf AfTagesweiser.dat",
                      tageslisten::Datei({Zug("4711", "01.10.2026", "31.01.2027", "", "06:10"),
                                          Zug("80123", "13.12.2026", "", "07:00", "07:05")}));
    }
    void Stellen(const std::string& jetzt) { o.t.uhr.Stellen(Datum(jetzt)); }
    fs::path Blatt(const std::string& datum) const { return OrdnerPfad(TagesblattOrdner(o.t.Ordner()), Tag(datum)); }

    // The order of these members matters: archiv is built from o and drucker, so both must be
    // declared before it, and they are destroyed after it.
    Sicherungsordner o;
    FakeArchivdruckerwahl drucker;
    Tagesblattarchiv archiv{o.umgebung, drucker, o.sicherung.Zweites()};
};

TEST_F(Archiv, DaysAreArchivedOnceFinalFromTheFirstUseOnInDateOrder)
{
    // One check at a time: the clock setting and the days whose sheets that check must add.
    struct Schritt {
        const char* jetzt;
        std::vector<std::string> neu;
    };
    const Schritt schritte[] = {
        // First use: the archive starts today; nothing before it, although the register holds earlier days.
        {"27.11.2026 08:00", {}},
        {"28.11.2026 08:00", {}},
        // Two days later the first day is final.
        {"29.11.2026 08:00", {"2026-11-27"}},
        {"29.11.2026 18:00", {}},
        // A week of absence, over the end of the month.
        {"06.12.2026 07:00",
         {"2026-11-28", "2026-11-29", "2026-11-30", "2026-12-01", "2026-12-02", "2026-12-03", "2026-12-04"}},
        {"07.12.2026 07:00", {"2026-12-05"}},
    };
    std::vector<std::string> alle;
    for (const Schritt& s : schritte) {
        Stellen(s.jetzt);
        // Titles are compared per step, so the list starts empty each time, while alle keeps
        // growing because the folder keeps its earlier sheets.
        drucker.titel_.clear();
        EXPECT_TRUE(archiv.Pruefen()) << s.jetzt;
        std::vector<std::string> titel;
        for (const std::string& d : s.neu) {
            alle.push_back(Tag(d));
            // Turns the day round for the title: "2026-11-27" gives "27" from position 8, "11"
            // from 5 and "2026" from 0, so 27.11.2026.
            titel.push_back(L1("Anordnungen über den Zugverkehr Adorf Af ") + d.substr(8, 2) + "." + d.substr(5, 2) +
                            "." + d.substr(0, 4));
        }
        EXPECT_EQ(drucker.titel_, titel) << s.jetzt;
        EXPECT_EQ(Archiviert(o.t.Ordner()), alle) << s.jetzt;
    }
    // The file holds the first day of use, not the last sheet made: after nine sheets it still
    // names 27.11.
    EXPECT_EQ(o.t.Lesen("Adorf AfTagesblattarchiv.dat"), "27.11.2026\r\n");
    EXPECT_FALSE(o.Anzeige().sichtbar);

    // A new folder of the same register makes no sheet for the past.
    TestOrdner neu("15.12.2026 09:00");
    neu.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=01.01.2100\r\n");
    KonfigurationLesen(neu.umgebung);
    neu.Schreiben("Adorf AfTagesweiser.dat", o.t.Lesen("Adorf AfTagesweiser.dat"));
    Zweitsicherung zweites(neu.umgebung, o.auswahl);
    Tagesblattarchiv neuesArchiv(neu.umgebung, drucker, zweites);
    // Asking for the due days is enough to note today as the first day; no Pruefen() is needed for
    // that.
    EXPECT_TRUE(neuesArchiv.FaelligeTage().empty());
    EXPECT_EQ(neu.Lesen("Adorf AfTagesblattarchiv.dat"), "15.12.2026\r\n");
}

TEST_F(Archiv, TheSheetIsTheDaysPrintAndAnExistingSheetIsNeverRewritten)
{
    // With this first day and the clock on 15.12., the 12th and 13th are due, and the 12th already
    // has a file.
    o.t.Schreiben("Adorf AfTagesblattarchiv.dat", "12.12.2026\r\n");
    Ablegen(Blatt("2026-12-12"), "schon da");
    Stellen("15.12.2026 09:00");
    EXPECT_TRUE(archiv.Pruefen());
    EXPECT_EQ(Inhalt(Blatt("2026-12-12")), "schon da");
    ASSERT_EQ(drucker.titel_.size(), 1u) << "only the missing day is drawn";
    const std::string blatt = Inhalt(Blatt("2026-12-13"));
    // Both trains run on the 13th, 4711 daily and 80123 on that day only, so the sheet must show
    // both with their times.
    for (const char* text : {"Adorf Af", "13", "12", "4711", "80123", "06:10", "07:05"})
        EXPECT_NE(blatt.find(std::string("\n") + text + "\n"), std::string::npos) << text;
    // Only files the archive wrote itself are listed; the sheet found in place is not.
    EXPECT_EQ(archiv.Geschrieben(), std::vector<fs::path>{Blatt("2026-12-13")});
    EXPECT_NE(o.t.Lesen("Adorf Af.log").find("2026-12-13.pdf angelegt"), std::string::npos);
}

TEST_F(Archiv, AFailedSheetLeavesNoFileIsToldAndRetriedAtTheNextCheck)
{
    o.t.Schreiben("Adorf AfTagesblattarchiv.dat", "12.12.2026\r\n");
    Stellen("15.12.2026 09:00");
    o.sicherung.Zweites().Startpruefung();
    drucker.scheitern = true;
    EXPECT_FALSE(archiv.Pruefen());
    EXPECT_EQ(Archiviert(o.t.Ordner()), std::vector<std::string>{}) << "no sheet and no temporary file";
    // Two days are due, yet one title is noted: the 13th is not tried after the 12th has failed.
    EXPECT_EQ(drucker.titel_.size(), 1u) << "the first failure ends the check";
    EXPECT_TRUE(o.Anzeige().sichtbar);
    EXPECT_NE(o.Anzeige().text.find("Das Tagesblatt vom 12.12.2026 konnte nicht archiviert werden!"),
              std::string::npos);
    EXPECT_EQ(o.t.Lesen("Backupfehler.dat"), PfadText(Blatt("2026-12-12")) + " Fehlercode:0\r\n");
    EXPECT_EQ(BackupfehlerPruefen(o.umgebung), 0) << "a failed sheet counts as a failed backup";
    EXPECT_NE(o.t.Lesen("Adorf Af.log").find("2026-12-12.pdf nicht gezeichnet"), std::string::npos);

    drucker.scheitern = false;
    // The same archive object is used again, so the retry needs no restart. It starts with the
    // failed day, goes on to the next and must leave the error record empty.
    EXPECT_TRUE(archiv.Pruefen());
    EXPECT_EQ(Archiviert(o.t.Ordner()), (std::vector<std::string>{Tag("2026-12-12"), Tag("2026-12-13")}));
    EXPECT_EQ(o.t.Lesen("Backupfehler.dat"), "");
    EXPECT_TRUE(o.sicherung.Zweites().Korrekt());
}

TEST_F(Archiv, EachSheetIsCopiedIntoTheSecondFolderAndAFailedCopyCountsAsAFailedSecondBackup)
{
    o.Konfigurieren("Backupverzeichniss=" + o.ZweiterOrdner() + "\r\n");
    o.t.Schreiben("Adorf AfTagesblattarchiv.dat", "13.12.2026\r\n");
    Stellen("15.12.2026 09:00");
    // The second folder's archive cannot be made: a file stands in its place.
    o.zweiter.Schreiben(L1("Tagesblätter"), "");
    EXPECT_FALSE(archiv.Pruefen());
    // The sheet in the program folder stays although its copy failed.
    EXPECT_EQ(Archiviert(o.t.Ordner()), std::vector<std::string>{Tag("2026-12-13")});
    // Built from the folder's text with its separator, because the error record is compared with
    // this path character by character.
    const std::string kopie = PfadText(OrdnerPfad(TagesblattOrdner(TextPfad(o.ZweiterOrdner())), Tag("2026-12-13")));
    EXPECT_EQ(o.t.Lesen("Backupfehler.dat"), kopie + " Fehlercode:0\r\n");
    EXPECT_NE(o.Anzeige().text.find("Das zweite Tagesblatt vom 13.12.2026 konnte nicht erstellt werden!"),
              std::string::npos);

    // The next check copies the sheet that is there, without drawing it again.
    fs::remove(TagesblattOrdner(o.zweiter.Ordner()));
    drucker.titel_.clear();
    EXPECT_TRUE(archiv.Pruefen());
    EXPECT_TRUE(drucker.titel_.empty());
    EXPECT_EQ(Inhalt(TextPfad(kopie)), Inhalt(Blatt("2026-12-13")));
    EXPECT_EQ(Archiviert(o.zweiter.Ordner()), std::vector<std::string>{Tag("2026-12-13")});
    EXPECT_EQ(o.t.Lesen("Backupfehler.dat"), "");
    // The list runs on across checks: the sheet comes from the first one, the copy from the
    // second.
    EXPECT_EQ(archiv.Geschrieben(), (std::vector<fs::path>{Blatt("2026-12-13"), TextPfad(kopie)}));
}

TEST_F(Archiv, TheSecondCopyIsLoggedAsMadeOrWithWhyItFailed)
{
    o.Konfigurieren("Backupverzeichniss=" + o.ZweiterOrdner() + "\r\n");
    o.t.Schreiben("Adorf AfTagesblattarchiv.dat", "13.12.2026\r\n");
    // The folder as the configuration names it, its separator included.
    const fs::path zweitesArchiv = TagesblattOrdner(TextPfad(o.ZweiterOrdner()));
    const std::string blatt13 = PfadText(Blatt("2026-12-13")), blatt14 = PfadText(Blatt("2026-12-14"));
    const std::string kopie13 = PfadText(OrdnerPfad(zweitesArchiv, Tag("2026-12-13")));
    const std::string kopie14 = PfadText(OrdnerPfad(zweitesArchiv, Tag("2026-12-14")));
    // The lines of the log that name a sheet.
    auto blattzeilen = [&] {
        // Keeps only lines naming a PDF, so other log entries cannot disturb the exact comparison
        // at the end.
        std::vector<std::string> zeilen;
        for (const std::string& zeile : datenbanktest::LogTexte(o.t, "Adorf Af.log"))
            if (zeile.find(".pdf") != std::string::npos)
                zeilen.push_back(zeile);
        return zeilen;
    };

    // The sheet in the program folder cannot be read (a folder stands in its place).
    Stellen("15.12.2026 09:00");
    // The folder has the sheet's name, so the day counts as present and is not drawn, but there
    // are no bytes to copy. The error record names the copy, the log the sheet.
    fs::create_directories(Blatt("2026-12-13"));
    EXPECT_FALSE(archiv.Pruefen());
    EXPECT_EQ(o.t.Lesen("Backupfehler.dat"), kopie13 + " Fehlercode:-2\r\n");

    // Both are made.
    fs::remove(Blatt("2026-12-13"));
    // Removing the folder makes the 13th missing again, so this check both draws and copies it.
    EXPECT_TRUE(archiv.Pruefen());
    EXPECT_EQ(Inhalt(TextPfad(kopie13)), Inhalt(Blatt("2026-12-13")));
    EXPECT_FALSE(fs::exists(zweitesArchiv / "Tagesblatt.tmp"));

    // The copy's temporary file cannot be made.
    Stellen("16.12.2026 09:00");
    // On 16.12. the 14th is due. Its sheet can still be made in the program folder; only the copy
    // is blocked, by a folder with its temporary file's name.
    fs::create_directories(zweitesArchiv / "Tagesblatt.tmp");
    EXPECT_FALSE(archiv.Pruefen());
    EXPECT_EQ(o.t.Lesen("Backupfehler.dat"), kopie14 + " Fehlercode:0\r\n");
    EXPECT_FALSE(fs::exists(kopie14));

    // The lines stand in the order of the three checks; the last ends with the system's text for
    // opening a folder as a file.
    EXPECT_EQ(blattzeilen(),
              (std::vector<std::string>{blatt13 + " Fehlercode: -2", blatt13 + " angelegt", kopie13 + " angelegt",
                                        blatt14 + " angelegt", kopie14 + " nicht angelegt: Is a directory"}));
}

TEST_F(Archiv, AnUnreadableFirstDayMakesNoSheetUntilRepaired)
{
    // There is no such date. Unlike a missing file, which is filled with today, this one must stay
    // as it is, or the real first day could no longer be restored by hand.
    o.t.Schreiben("Adorf AfTagesblattarchiv.dat", "32.13.2026\r\n");
    Stellen("15.12.2026 09:00");
    EXPECT_TRUE(archiv.FaelligeTage().empty());
    EXPECT_EQ(o.t.Lesen("Adorf AfTagesblattarchiv.dat"), "32.13.2026\r\n") << "the file is never overwritten";
    EXPECT_NE(o.t.Lesen("Adorf Af.log").find("Tagesblattarchiv.dat enth"), std::string::npos);
}

// A full disk: a tmpfs too small for the sheet as the archive folder. Mounting needs root.
TEST_F(Archiv, AFullDiskLeavesNoPartialSheetAndTheDayIsRetried)
{
#ifdef _WIN32
    TW_NUR_UNTER_LINUX("a full disk is a small tmpfs mounted as root");
#else
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs as a full disk needs root";
    // Only the archive folder lies on the small file system; the register, the log and the error
    // record stay on the normal disk and can still be written.
    const fs::path ziel = TagesblattOrdner(o.t.Ordner());
    fs::create_directories(ziel);
    if (::mount("tmpfs", ziel.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(errno);
    // Unmounts on every way out, a failed ASSERT included, and before the fixture removes its
    // folders. MNT_DETACH works even while something there is in use.
    struct Aushaengen {
        fs::path pfad;
        ~Aushaengen() { ::umount2(pfad.c_str(), MNT_DETACH); }
    } aushaengen{ziel};

    o.t.Schreiben("Adorf AfTagesblattarchiv.dat", "13.12.2026\r\n");
    Stellen("15.12.2026 09:00");
    // 204,800 bytes against the 65,536 of the mount, so writing must fail partway.
    drucker.groesse = 200 * 1024;
    EXPECT_FALSE(archiv.Pruefen());
    EXPECT_EQ(Dateien(ziel), std::vector<std::string>{}) << "neither a partial sheet nor its temporary file";
    EXPECT_NE(o.Anzeige().text.find("13.12.2026"), std::string::npos);
    EXPECT_NE(o.t.Lesen("Adorf Af.log").find("nicht angelegt: No space left on device"), std::string::npos);

    // A remount changes the size limit and keeps the files, so the retry meets the same folder
    // with room in it.
    ASSERT_EQ(::mount("tmpfs", ziel.c_str(), "tmpfs", MS_REMOUNT, "size=1m"), 0) << std::strerror(errno);
    EXPECT_TRUE(archiv.Pruefen());
    EXPECT_EQ(Dateien(ziel), std::vector<std::string>{Tag("2026-12-13")});
    // The exact size shows that the sheet was written to its end.
    EXPECT_EQ(fs::file_size(Blatt("2026-12-13")), 200u * 1024);
#endif
}

TEST(ArchivOhneStellwerksnamen, MakesNothingUnderThePlaceholderAndStartsOnTheDayANameIsSet)
{
    // A new folder whose set-up was cancelled: no configuration, so the placeholder name, and orders saved under it.
    TestOrdner t("10.12.2026 08:00");
    KonfigurationLesen(t.umgebung);
    ASSERT_TRUE(OhneStellwerksnamen(t.umgebung.einstellungen));
    t.Schreiben(std::string(Platzhalterstellwerk) + "Tagesweiser.dat",
                tageslisten::Datei({Zug("4711", "01.10.2026", "31.01.2027", "", "06:10")}));
    KeineDateiauswahl auswahl;
    Zweitsicherung zweites(t.umgebung, auswahl);
    FakeArchivdruckerwahl drucker;
    Tagesblattarchiv archiv(t.umgebung, drucker, zweites);
    // Six checks, from 10.12. to 15.12.; the clock moves on after each, so it stands at 16.12.
    // afterwards.
    for (int tag = 0; tag < 6; ++tag, t.uhr.Vorstellen(1))
        EXPECT_TRUE(archiv.Pruefen());
    EXPECT_TRUE(drucker.titel_.empty());
    EXPECT_FALSE(t.Existiert(std::string(Platzhalterstellwerk) + "Tagesblattarchiv.dat"));
    EXPECT_FALSE(fs::exists(TagesblattOrdner(t.Ordner())));
    // A first day noted under the placeholder by an older version makes no sheet either.
    t.Schreiben(std::string(Platzhalterstellwerk) + "Tagesblattarchiv.dat", "10.12.2026\r\n");
    EXPECT_TRUE(archiv.FaelligeTage().empty());
    // True means that nothing failed, not that a sheet was made.
    EXPECT_TRUE(archiv.TagArchivieren(Datum("10.12.2026")));
    EXPECT_FALSE(fs::exists(TagesblattOrdner(t.Ordner())));

    // 16.12.: the signal box gets its name; its archive starts that day, its first sheet is due two days later.
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Adorf Af\r\nFahrplanperiode=01.01.2100\r\n");
    KonfigurationLesen(t.umgebung);
    EXPECT_TRUE(archiv.FaelligeTage().empty());
    EXPECT_EQ(t.Lesen("Adorf AfTagesblattarchiv.dat"), "16.12.2026\r\n");
    t.uhr.Vorstellen(2);
    // On 18.12. only the 16th is due; the 17th has to wait another day.
    EXPECT_EQ(archiv.FaelligeTage(), std::vector<COleDateTime>{Datum("16.12.2026")});
}

} // namespace
