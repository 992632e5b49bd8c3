/*
 * Tests the witnesses of the change record, which are its copy in the second folder and the stamps
 * on archived daily sheets, and the watch that turns findings into a warning line. The fixture
 * writes the register and lets NachweisPruefen with Abgleichen extend the record; a later run with
 * Pruefen compares record and witnesses, and the tests look at the findings of kind Zeuge. A
 * witness holds if the stick has the record or a beginning of it, or if a sheet's number and value
 * are found in the chain.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/Datensicherung.h"
#include "backup/Nachweiskopie.h"
#include "backup/Nachweiswache.h"
#include "backup/Nachweiszeugen.h"
#include "backup/SicherungHilfen.h"
#include "backup/Tagesblattarchiv.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "print/Nachweisstempel.h"
#include "store/Aenderungsnachweis.h"
#include "store/DatenbankHilfen.h"
#include "store/Nachweispruefung.h"

using namespace sicherungstest;

namespace {

const char* const nachweis = "Adorf AfAenderungsnachweis.dat";
const char* const eintraege = "Adorf AfTagesweiser.dat";

// "Adorf Af" with a record of a few events and a second backup folder on "a removable drive".
class Zeugenpruefung : public ::testing::Test {
protected:
    // The settings come before the first Aendern, because the signal box's name is part of the
    // record's file name. The two calls leave a record that knows the change from eins to zwei.
    Zeugenpruefung()
    {
        t.umgebung.einstellungen.Stellwerk = "Adorf Af";
        t.umgebung.einstellungen.Backupverzeichniss = PfadText(zweiter.Ordner()) + "/";
        Aendern({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "eins")});
        Aendern({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "zwei")});
    }

    // The register changed outside, then brought into the record by a check.
    void Aendern(const std::vector<Einlegung>& eintraegeNeu)
    {
        t.Schreiben(eintraege, datenbanktest::Datei(eintraegeNeu));
        NachweisPruefen(t.umgebung, Pruefart::Abgleichen);
    }
    // Runs the check with the witnesses and keeps their findings alone, so that findings about the
    // register or the record itself do not blur a test.
    std::vector<Nachweisbefund> Zeugenbefunde()
    {
        const Nachweiszeugen zeugen;
        std::vector<Nachweisbefund> aus;
        for (const Nachweisbefund& b : NachweisPruefen(t.umgebung, Pruefart::Pruefen, zeugen.Alle()).befunde)
            if (b.art == Befundart::Zeuge)
                aus.push_back(b);
        return aus;
    }
    std::string Stick() const { return zweiter.Lesen(nachweis); }
    // Writes a minimal archived sheet: a creation date, the XMP packet with the optional stamp,
    // and filler behind it. XmpDatumEintragen works on the finished string, so it runs after the
    // parts are joined and before the file is written. A failed ASSERT ends this helper alone, not
    // the calling test.
    void Blatt(const std::string& name, const std::optional<Nachweisstempel>& stempel) const
    {
        std::filesystem::create_directories(TagesblattOrdner(t.Ordner()));
        std::string pdf = "%PDF-1.4\n1 0 obj\n<<\n/CreationDate (D:20261215090000Z)\n>>\nendobj\n" +
                          BlattXmp({"T", "Tagesweiser", "Qt", stempel}) + std::string(40000, 'x');
        ASSERT_TRUE(XmpDatumEintragen(pdf));
        ASSERT_TRUE(DateiErsetzen(OrdnerPfad(TagesblattOrdner(t.Ordner()), name), pdf));
    }
    // The stamp for the record's present state: the number of its newest event together with the
    // SHA-256 of the seal in hex.
    Nachweisstempel Jetzt() const
    {
        const Nachweisstand s = NachweisstandLesen(t.umgebung);
        return {s.nr, Sha256Hex(s.siegel)};
    }

    TestOrdner t;
    TestOrdner zweiter;
};

} // namespace

TEST_F(Zeugenpruefung, TheStickMustHoldTheRecordOrABeginningOfIt)
{
    const std::string kurz = t.Lesen(nachweis);
    const std::string register_ = t.Lesen(eintraege);
    Aendern({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "drei")});
    const std::string lang = t.Lesen(nachweis);
    // Both asserts secure the table below: kurz has to be a true beginning of lang, byte for byte,
    // or the cases would test something else.
    ASSERT_GT(lang.size(), kurz.size());
    ASSERT_EQ(lang.compare(0, kurz.size(), kurz), 0);

    std::string verfaelscht = kurz;
    // Flips the lowest bit of the middle byte, so the copy has the same length and differs in
    // content alone.
    verfaelscht[kurz.size() / 2] ^= 1;
    const struct {
        const char* fall;
        std::string imOrdner, aufDemStick;
        const char* befund; // empty: none
    } faelle[] = {
        {"gleich", lang, lang, ""},
        {"ein Anfang", lang, kurz, ""},
        {"der Stick länger", kurz, lang, "reicht bis Eintrag "},
        {"ein Byte anders", kurz, verfaelscht, "weicht ab Eintrag "},
    };
    for (const auto& f : faelle) {
        t.Schreiben(nachweis, f.imOrdner);
        // The register as the folder's record says, so the check records nothing of its own.
        if (f.imOrdner == kurz)
            t.Schreiben(eintraege, register_);
        else
            t.Schreiben(eintraege,
                        datenbanktest::Datei({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "drei")}));
        zweiter.Schreiben(nachweis, f.aufDemStick);
        const auto befunde = Zeugenbefunde();
        if (std::string(f.befund).empty()) {
            EXPECT_TRUE(befunde.empty()) << f.fall << ": " << (befunde.empty() ? "" : befunde[0].text);
            continue;
        }
        ASSERT_EQ(befunde.size(), 1u) << f.fall;
        EXPECT_TRUE(befunde[0].fehler) << f.fall;
        EXPECT_TRUE(Enthaelt(befunde[0].text, f.befund)) << f.fall << ": " << befunde[0].text;
        EXPECT_TRUE(Enthaelt(befunde[0].text, L1("Wechseldatenträger"))) << f.fall;
    }
    // The longer copy names its own last event against the folder's.
    t.Schreiben(nachweis, kurz);
    t.Schreiben(eintraege, register_);
    zweiter.Schreiben(nachweis, lang);
    const auto befunde = Zeugenbefunde();
    ASSERT_EQ(befunde.size(), 1u);
    // The finding carries the number of the last event in lang, which exists on the stick but not
    // in the folder.
    EXPECT_EQ(befunde[0].eintrag, NachweisZerlegen(lang, false).glieder.back().nr);
}

TEST_F(Zeugenpruefung, TheCopyOnlyEverGrowsTheSticksRecord)
{
    // None yet: made. A beginning: completed. A longer one: left as it is, and the copy counts as failed.
    EXPECT_EQ(NachweisZweitkopieren(t.umgebung), Kopierergebnis::Gleich);
    EXPECT_EQ(Stick(), t.Lesen(nachweis));
    const std::string kurz = t.Lesen(nachweis);
    Aendern({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "drei")});
    EXPECT_EQ(NachweisZweitkopieren(t.umgebung), Kopierergebnis::Gleich);
    EXPECT_EQ(Stick(), t.Lesen(nachweis));

    const std::string lang = Stick();
    // The event drei is now held by the stick alone; overwriting it with the shorter record would
    // lose that event.
    t.Schreiben(nachweis, kurz);
    EXPECT_EQ(NachweisZweitkopieren(t.umgebung), Kopierergebnis::Abweichend);
    EXPECT_EQ(Stick(), lang);
    EXPECT_TRUE(Enthaelt(t.Lesen("Adorf Af.log"), L1("nicht überschrieben")));
}

TEST_F(Zeugenpruefung, EveryBackupOnTheStickTakesTheRecordAlong)
{
    t.Schreiben("Backupfehler.dat", "");
    // The second folder on a removable drive that is plugged in, so the backups reach it.
    sicherungstest::FakeLaufwerke laufwerke;
    laufwerke.wechsel = {t.umgebung.einstellungen.Backupverzeichniss};
    Umgebung umgebung(t.Ordner(), t.uhr, t.meldungen, laufwerke);
    // This second Umgebung works on the same folder with its own drives, so it needs the settings
    // of the first copied over.
    umgebung.einstellungen = t.umgebung.einstellungen;
    KeineDateiauswahl auswahl;
    Datensicherung sicherung(umgebung, auswahl);
    sicherung.RegisterLesen();
    sicherung.SicherungenPruefen();
    EXPECT_EQ(Stick(), t.Lesen(nachweis));

    // A stick with a longer record is no place for this one: recorded and shown as a failed backup.
    zweiter.Schreiben(nachweis, t.Lesen(nachweis) + "Eintrag 99\r\n");
    Aendern({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "drei")});
    // Gleich is the result for the entries file; that the record could not follow shows in the
    // error file and the warning.
    EXPECT_EQ(sicherung.Tagesbackup(), Kopierergebnis::Gleich);
    EXPECT_TRUE(Enthaelt(t.Lesen("Backupfehler.dat"), PfadText(NachweisZweitpfad(t.umgebung))));
    EXPECT_EQ(sicherung.Zweites().Anzeige().text, warntext::NachweisZweitkopie());
}

TEST_F(Zeugenpruefung, EveryArchivedSheetsValueMustBeInTheChain)
{
    Blatt("Adorf Af 2026-12-12.pdf", std::nullopt); // made before the record existed
    Blatt("Adorf Af 2026-12-13.pdf", Jetzt());
    Nachweisstempel falsch = Jetzt();
    // Changes the first hex digit to one that surely differs: 0 becomes 1, and any other digit,
    // such as 7, becomes 0.
    falsch.kette[0] = falsch.kette[0] == '0' ? '1' : '0';
    Blatt("Bedorf Bf 2026-12-13.pdf", falsch); // another box's
    EXPECT_TRUE(Zeugenbefunde().empty());

    Blatt("Adorf Af 2026-12-14.pdf", falsch);
    // The two sheets are wrong in different ways: that of 14.12. has a valid number with a wrong
    // chain value, that of 15.12. a number five past the newest event with a genuine value.
    Blatt("Adorf Af 2026-12-15.pdf", Nachweisstempel{Jetzt().eintrag + 5, Jetzt().kette});
    const auto befunde = Zeugenbefunde();
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_TRUE(Enthaelt(befunde[0].text, "Adorf Af 2026-12-14.pdf")) << befunde[0].text;
    EXPECT_EQ(befunde[0].eintrag, falsch.eintrag);
    EXPECT_TRUE(Enthaelt(befunde[1].text, "Adorf Af 2026-12-15.pdf")) << befunde[1].text;
    EXPECT_TRUE(befunde[0].fehler && befunde[1].fehler);
}

TEST_F(Zeugenpruefung, ASheetOfARecordKeptAsDamagedStillHolds)
{
    Blatt("Adorf Af 2026-12-13.pdf", Jetzt());
    Aendern({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "drei")});
    std::string inhalt = t.Lesen(nachweis);
    // Taking the last occurrence hits the newest event, which came after the one the sheet was
    // stamped with. The record must contain the text in plain for this to work.
    inhalt[inhalt.rfind("drei")] = 'D';
    t.Schreiben(nachweis, inhalt);
    Nachweiswache wache(t.umgebung);
    wache.Pruefen();
    ASSERT_EQ(BeschaedigteNachweise(t.umgebung).size(), 1u);
    EXPECT_TRUE(Zeugenbefunde().empty());
}

TEST_F(Zeugenpruefung, TheWatchWarnsOfAnOutsideChangeForItsDayAndOfADamagedRecordUntilItIsTakenAway)
{
    // The fixture's second change came from outside too.
    Nachweiswache wache(t.umgebung);
    wache.Pruefen();
    EXPECT_TRUE(Enthaelt(wache.Anzeige(t.uhr.Jetzt()).text, "am 15.12.2026 09:00,"));

    t.uhr.Stellen(COleDateTime::Parse("15.12.2026 10:17"));
    // Written directly instead of through Aendern, so that the watch's own check is the one that
    // finds the change and notes it at 10:17.
    t.Schreiben(eintraege, datenbanktest::Datei({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "Editor")}));
    wache.Pruefen();
    const std::string ausserhalb =
        L1("Register außerhalb des Tagesweisers geändert am 15.12.2026 10:17, im Änderungsnachweis vermerkt");
    EXPECT_EQ(wache.Anzeige(t.uhr.Jetzt()).text, ausserhalb);
    // A later start on that day still warns; the next day does not.
    t.uhr.Stellen(COleDateTime::Parse("15.12.2026 23:59"));
    // A fresh object gives the same warning, so the text comes from what is on disk and not from
    // what wache remembers.
    Nachweiswache spaeter(t.umgebung);
    spaeter.Pruefen();
    EXPECT_EQ(spaeter.Anzeige(t.uhr.Jetzt()).text, ausserhalb);
    // Anzeige weighs the given time itself: one minute after 23:59 the warning is gone without
    // another Pruefen.
    EXPECT_FALSE(spaeter.Anzeige(COleDateTime::Parse("16.12.2026 00:00")).sichtbar);

    std::string inhalt = t.Lesen(nachweis);
    inhalt[inhalt.find("zwei")] = 'Z';
    t.Schreiben(nachweis, inhalt);
    t.uhr.Stellen(COleDateTime::Parse("16.12.2026 08:00"));
    spaeter.Pruefen();
    const auto kept = BeschaedigteNachweise(t.umgebung);
    ASSERT_EQ(kept.size(), 1u);
    const Warnzeile w = spaeter.Anzeige(t.uhr.Jetzt());
    EXPECT_TRUE(w.sichtbar);
    EXPECT_TRUE(BeginntMit(w.text, L1("Änderungsnachweis ab Eintrag "))) << w.text;
    EXPECT_TRUE(Enthaelt(w.text, PfadText(kept[0].filename()))) << w.text;
    // It stays at every start while the kept record lies in the folder, and goes once a person took it away.
    Nachweiswache morgen(t.umgebung);
    morgen.Pruefen();
    EXPECT_EQ(morgen.Anzeige(t.uhr.Jetzt()).text, w.text);
    std::filesystem::remove(kept[0]);
    morgen.Pruefen();
    EXPECT_FALSE(morgen.Anzeige(t.uhr.Jetzt()).sichtbar) << morgen.Anzeige(t.uhr.Jetzt()).text;
}

TEST(Warnzeile, TheRecordsWarningAndTheBackupsShowTogether)
{
    const Warnzeile aus;
    const Warnzeile nachweis{true, "N"};
    const Warnzeile sicherung{true, "S"};
    EXPECT_FALSE(WarnzeilenVereinen(aus, aus).sichtbar);
    EXPECT_EQ(WarnzeilenVereinen(nachweis, aus).text, "N");
    EXPECT_EQ(WarnzeilenVereinen(aus, sicherung).text, "S");
    // With both visible the record's text comes first, joined by a line break; a hidden line adds
    // neither text nor break.
    const Warnzeile beide = WarnzeilenVereinen(nachweis, sicherung);
    EXPECT_TRUE(beide.sichtbar);
    EXPECT_EQ(beide.text, "N\nS");
}
