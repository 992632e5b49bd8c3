/*
 * Checks how Tagesweiser.cfg is turned into settings and back. A test places a text in its folder,
 * KonfigurationLesen fills umgebung.einstellungen from it, and KonfigurationSchreiben writes those
 * same settings out again. Two forms can be read: one that starts with "Version2" and holds
 * key=value lines, and one without that header, where the position of a line decides its meaning;
 * writing produces the first. The clock is fixed where a result depends on today's date, as the
 * default end of the Fahrplanperiode does.
 */
#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "config/Konfiguration.h"
#include "support/TestUmgebung.h"

namespace {

// Stands in for the drives of the machine, so that the tests do not depend on what is plugged in.
// The folder is compared as a whole string: "/media/stick" is removable, a folder below it is not.
class NurWechsellaufwerk : public Laufwerke {
public:
    bool IstWechsellaufwerk(const std::string& ordner) const override { return ordner == "/media/stick"; }
    bool GleichesLaufwerk(const std::string& a, const std::string& b) const override { return a == b; }
};

// Returns a copy of the settings, while t keeps its own. A test that goes on to write must
// therefore change or use t.umgebung, not the returned value. Calling it again on the same folder
// replaces the file and reads anew.
Einstellungen lesen(TestOrdner& t, const std::string& inhalt)
{
    t.Schreiben("Tagesweiser.cfg", inhalt);
    KonfigurationLesen(t.umgebung);
    return t.umgebung.einstellungen;
}

TEST(Konfiguration, MissingFileGivesDefaultsTheMarkerNameAndALogLine)
{
    TestOrdner t("15.12.2026 09:30");
    KonfigurationLesen(t.umgebung);
    const Einstellungen& e = t.umgebung.einstellungen;
    // The marker takes the place of a name and also names the log file, as the check of the log at
    // the end shows.
    EXPECT_EQ(e.Stellwerk, "Konfiguration fehlerhaft");
    EXPECT_EQ(e.Aufbewahrung, 34);
    EXPECT_TRUE(e.ZeitesBackup && e.mitKopf && e.Sound);
    EXPECT_EQ(e.Vorschautage, 365);
    EXPECT_EQ(e.Schriftgroesse, 100);
    EXPECT_EQ(e.sortierung, Sortierung::nachZugnummern);
    // The default is the day of the clock at midnight; the 09:30 is dropped.
    EXPECT_EQ(e.Fahrplanperiode.Format("%d.%m.%Y %H:%M"), "15.12.2026 00:00");
    EXPECT_EQ(e.HintergrundfarbeKopf, Weiss);
    EXPECT_EQ(e.SchriftfarbeKopf, Schwarz);
    EXPECT_EQ(e.SchriftfarbeVia[3], Schwarz);
    // The first entry creates the log and puts a line of its own in front, so one failed read
    // gives two lines, both stamped with the fixed clock.
    EXPECT_EQ(t.Lesen("Konfiguration fehlerhaft.log"), "15.12.2026 09:30 Logfile angelegt\r\n15.12.2026 09:30 " +
                                                           PfadText(t.Ordner() / "Tagesweiser.cfg") +
                                                           " Fehlercode: 0\r\n");
}

TEST(Konfiguration, EverySettingSurvivesWriteAndRead)
{
    NurWechsellaufwerk laufwerke;
    TestOrdner t;
    // A second environment on the same folder, clock and messages as t, but with the drives from
    // above. Reading and writing must go through this one; t serves for looking at the file.
    Umgebung umgebung(t.Ordner(), t.uhr, t.meldungen, laufwerke);
    Einstellungen& e = umgebung.einstellungen;
    e.Stellwerk = "Eschenau Ef";
    e.Aufbewahrung = 40;
    e.ZeitesBackup = false;
    e.Backupverzeichniss = "/media/stick/Backups";
    e.Fahrplanperiode = COleDateTime::Parse("12.12.2027");
    e.Kopfmacherblau = e.KopfueberschreibtVia = e.AuSendueberschreibtVia = true;
    e.AuSendueberschreibtKopfmacher = e.ViaFarbenDrucken = e.Kopfmacherunterstreichen = true;
    e.HintergrundfarbeKopf = {255, 128, 0};
    e.FahrzeugvorZugnummer = e.auSendSpalte2 = e.auSendZugnummerrot = true;
    e.mitKopf = e.Sound = false;
    // Zero is a real value here and must come back as 0, not as the default 365.
    e.Vorschautage = 0;
    e.Schriftgroesse = 150;
    e.sortierung = Sortierung::nachAnkunft;
    for (int i = 0; i < 4; ++i) {
        // Each index and each colour part gets its own number, so a mix-up of either is noticed:
        // for i = 3 the background is 3, 48, 252.
        e.HintergrundfarbeVia[i] = {i, 16 * i, 255 - i};
        e.SchriftfarbeVia[i] = {10 + i, 20, 30};
        e.KeyVia[i] = "Via " + std::to_string(i) + L1(" Ö");
    }
    e.SchriftfarbeKopf = {1, 2, 3};
    // only "/media/stick" counts as removable
    e.Backupverzeichniss = "/media/stick";
    ASSERT_TRUE(KonfigurationSchreiben(umgebung));
    // A copy is needed because e refers to the very settings that KonfigurationLesen fills anew.
    // Comparing g with e afterwards would compare an object with itself and always succeed.
    const Einstellungen geschrieben = e;
    KonfigurationLesen(umgebung);
    const Einstellungen& g = umgebung.einstellungen;
    EXPECT_EQ(g.Stellwerk, geschrieben.Stellwerk);
    EXPECT_EQ(g.Aufbewahrung, 40);
    EXPECT_FALSE(g.ZeitesBackup);
    EXPECT_EQ(g.Backupverzeichniss, "/media/stick");
    EXPECT_EQ(g.Fahrplanperiode.Format("%d.%m.%Y"), "12.12.2027");
    EXPECT_TRUE(g.Kopfmacherblau && g.KopfueberschreibtVia && g.AuSendueberschreibtVia);
    EXPECT_TRUE(g.AuSendueberschreibtKopfmacher && g.ViaFarbenDrucken && g.Kopfmacherunterstreichen);
    EXPECT_EQ(g.HintergrundfarbeKopf, (Farbe{255, 128, 0}));
    EXPECT_TRUE(g.FahrzeugvorZugnummer && g.auSendSpalte2 && g.auSendZugnummerrot);
    EXPECT_FALSE(g.mitKopf || g.Sound);
    EXPECT_EQ(g.Vorschautage, 0);
    EXPECT_EQ(g.Schriftgroesse, 150);
    EXPECT_EQ(g.sortierung, Sortierung::nachAnkunft);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.HintergrundfarbeVia[i], geschrieben.HintergrundfarbeVia[i]);
        EXPECT_EQ(g.SchriftfarbeVia[i], geschrieben.SchriftfarbeVia[i]);
        EXPECT_EQ(g.KeyVia[i], geschrieben.KeyVia[i]);
    }
    EXPECT_EQ(g.SchriftfarbeKopf, (Farbe{1, 2, 3}));

    // All flags off again: the off forms, the second key of the auSend-over-Kopfmacher rule included.
    Einstellungen& aus = umgebung.einstellungen;
    aus.Kopfmacherblau = aus.KopfueberschreibtVia = aus.AuSendueberschreibtVia = false;
    aus.AuSendueberschreibtKopfmacher = aus.ViaFarbenDrucken = aus.Kopfmacherunterstreichen = false;
    aus.FahrzeugvorZugnummer = aus.auSendSpalte2 = aus.auSendZugnummerrot = false;
    aus.mitKopf = aus.Sound = aus.ZeitesBackup = true;
    aus.sortierung = Sortierung::nachAbfahrt;
    ASSERT_TRUE(KonfigurationSchreiben(umgebung));
    const std::string text = t.Lesen("Tagesweiser.cfg");
    // A flag that is off is written as its key with nothing after the equals sign; the line is not
    // left out. For settings that are on by default this matters, since a line left out would read
    // as on.
    EXPECT_NE(text.find(L1("\r\nAuSendüberschreibtKopfmacher=\r\n")), std::string::npos);
    EXPECT_NE(text.find("\r\nZeites Backup=ja\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nSortierung=nachAbfahrt\r\n"), std::string::npos);
    KonfigurationLesen(umgebung);
    EXPECT_FALSE(umgebung.einstellungen.AuSendueberschreibtKopfmacher || umgebung.einstellungen.Kopfmacherblau);
    EXPECT_TRUE(umgebung.einstellungen.mitKopf && umgebung.einstellungen.Sound);
    EXPECT_EQ(umgebung.einstellungen.sortierung, Sortierung::nachAbfahrt);
}

TEST(Konfiguration, WrittenFileHasTheKeysInTheirOrder)
{
    TestOrdner t("15.12.2026 09:00");
    // With no file in the folder this sets the defaults, including the day of the clock as the end
    // of the Fahrplanperiode. Only the name is replaced before writing.
    KonfigurationLesen(t.umgebung);
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    ASSERT_TRUE(KonfigurationSchreiben(t.umgebung));
    // Compares the whole file, so a new key, another order or a different line end makes this
    // fail. The four Via entries are numbered from 1 in the file and from 0 in the arrays, so
    // HintergrundfarbeVia1 belongs to index 0.
    EXPECT_EQ(t.Lesen("Tagesweiser.cfg"),
              L1("Version2\r\nStellwerk=Adorf Af\r\nAufbewahrung=34\r\nZeites Backup=ja\r\nBackupverzeichniss=\r\n"
                 "Fahrplanperiode=15.12.2026\r\nKopfmacherblau=\r\nKopfüberschreibtVia=\r\nAuSendüberschreibtVia=\r\n"
                 "AuSendüberschreibtKopfmacher=\r\nVia-Farben drucken=\r\nKopfmacherunterstreichen=\r\n"
                 "HintergrundfarbeKopf=FFFFFF\r\nFahrzeugvorZugnummer=\r\nauSendSpalte2=\r\nauSendZugnummerrot=\r\n"
                 "mitKopf=mitKopf\r\nSound=sound\r\nVorschautage=365\r\nSchriftgroesse=100\r\n"
                 "Sortierung=nachZugnummern\r\nHintergrundfarbeVia1=FFFFFF\r\nHintergrundfarbeVia2=FFFFFF\r\n"
                 "HintergrundfarbeVia3=FFFFFF\r\nHintergrundfarbeVia4=FFFFFF\r\nSchriftfarbeKopf=000000\r\n"
                 "SchriftfarbeVia1=000000\r\nSchriftfarbeVia2=000000\r\nSchriftfarbeVia3=000000\r\n"
                 "SchriftfarbeVia4=000000\r\nKeyVia1=\r\nKeyVia2=\r\nKeyVia3=\r\nKeyVia4=\r\n"));
}

TEST(Konfiguration, KeyValueLinesAndCorrections)
{
    struct Fall {
        const char* zeilen;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*pruefen)(const Einstellungen&);
    };
    // Reading is more lenient than the dialogs: "  +50Tage" gives 50. Font sizes are pulled to 30
    // or 300, a retention of 20 becomes 34, yet 33 stays. Without a Stellwerk line the header
    // itself serves as the name. An unknown sort order gives nachAbfahrt, not the default
    // nachZugnummern. A past end of the Fahrplanperiode becomes today, an unreadable one an
    // invalid date. Any text after mitKopf= means on, "sound" without an equals sign changes
    // nothing, a repeated key counts with its last value, and bare \n ends a line too.
    const Fall faelle[] = {
        {"Sound=\r\n", [](const Einstellungen& e) { EXPECT_FALSE(e.Sound); }},
        {"Stellwerk=X\r\n", [](const Einstellungen& e) { EXPECT_TRUE(e.Sound); }},
        {"Stellwerk=A=B\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Stellwerk, "A=B"); }},
        // A name with blanks at its ends, as older versions took it, is used as it stands: its files keep their names.
        {"Stellwerk=\326lbach S\374d \r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Stellwerk, L1("Ölbach Süd ")); }},
        {"Aufbewahrung=7\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Stellwerk, "Version2"); }},
        {"Aufbewahrung=20\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Aufbewahrung, 34); }},
        {"Aufbewahrung=33\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Aufbewahrung, 33); }},
        {"Aufbewahrung=  +50Tage\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Aufbewahrung, 50); }},
        {"Schriftgroesse=10\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Schriftgroesse, 30); }},
        {"Schriftgroesse=999\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Schriftgroesse, 300); }},
        {"Vorschautage=0\r\n", [](const Einstellungen& e) { EXPECT_EQ(e.Vorschautage, 0); }},
        {"Sortierung=nachIrgendwas\r\n",
         [](const Einstellungen& e) { EXPECT_EQ(e.sortierung, Sortierung::nachAbfahrt); }},
        {"HintergrundfarbeKopf=FF8000\r\n",
         [](const Einstellungen& e) {
             // Two hex digits for each part in the order red, green, blue: FF is 255, 80 is 128,
             // 00 is 0.
             EXPECT_EQ(e.HintergrundfarbeKopf, (Farbe{255, 128, 0}));
         }},
        {"HintergrundfarbeKopf=zz\r\n",
         [](const Einstellungen& e) {
             // Text that is no hex number gives black, not the white that is the default for this
             // colour.
             EXPECT_EQ(e.HintergrundfarbeKopf, (Farbe{0, 0, 0}));
         }},
        {"Fahrplanperiode=01.01.2020\r\n",
         [](const Einstellungen& e) { EXPECT_EQ(e.Fahrplanperiode.Format("%d.%m.%Y"), "15.12.2026"); }},
        {"Fahrplanperiode=irgendwann\r\n",
         [](const Einstellungen& e) { EXPECT_FALSE(e.Fahrplanperiode.IstGueltig()); }},
        {"Backupverzeichniss=/media/weg\r\n",
         [](const Einstellungen& e) { EXPECT_EQ(e.Backupverzeichniss, "/media/weg"); }},
        {"mitKopf=egal\r\nKopfmacherblau=\r\nsound\r\nUnbekannt=1\r\n",
         [](const Einstellungen& e) { EXPECT_TRUE(e.mitKopf && e.Sound && !e.Kopfmacherblau); }},
        {"Aufbewahrung=40\nAufbewahrung=50\n", [](const Einstellungen& e) { EXPECT_EQ(e.Aufbewahrung, 50); }},
    };
    for (const Fall& f : faelle) {
        // A new folder for each case, so that no setting or file of the case before can leak into
        // the next. The fixed day is what the past end of the Fahrplanperiode is corrected to.
        TestOrdner t("15.12.2026 09:00");
        SCOPED_TRACE(f.zeilen);
        // The header is put in front here, so the table lists only the lines that matter. Without
        // it the same lines would be read by position.
        f.pruefen(lesen(t, std::string("Version2\r\n") + f.zeilen));
    }
}

TEST(Konfiguration, StoredKopfmacherColoursAreKeptAsTheyStand)
{
    // White on white, as folders set up before black became the Kopfmacher text have it: read and written back as
    // stored, only the drawing makes the number readable.
    TestOrdner t("15.12.2026 09:00");
    const Einstellungen e = lesen(t, "Version2\r\nStellwerk=Adorf\r\nHintergrundfarbeKopf=FFFFFF\r\n"
                                     "SchriftfarbeKopf=FFFFFF\r\n");
    EXPECT_EQ(e.SchriftfarbeKopf, Weiss);
    EXPECT_EQ(e.HintergrundfarbeKopf, Weiss);
    // Writes the settings held by the environment, the ones just read, and not the copy in e.
    ASSERT_TRUE(KonfigurationSchreiben(t.umgebung));
    EXPECT_TRUE(Enthaelt(t.Lesen("Tagesweiser.cfg"), "\r\nSchriftfarbeKopf=FFFFFF\r\n"));
    EXPECT_TRUE(Enthaelt(t.Lesen("Tagesweiser.cfg"), "\r\nHintergrundfarbeKopf=FFFFFF\r\n"));
}

TEST(Konfiguration, TheSecondBackupsFolderSurvivesReadAndWriteWhileItsStickIsOut)
{
    NurWechsellaufwerk laufwerke; // "/media/weg" is not plugged in
    TestOrdner t("15.12.2026 09:00");
    Umgebung umgebung(t.Ordner(), t.uhr, t.meldungen, laufwerke);
    // The same folder in both forms: behind its key, and as the third line of the form without a
    // header, after the name and the retention.
    for (const char* kopf : {"Version2\r\nStellwerk=Adorf Af\r\nBackupverzeichniss=", "Adorf Af\r\n40\r\n"}) {
        SCOPED_TRACE(kopf);
        t.Schreiben("Tagesweiser.cfg", std::string(kopf) + "/media/weg/Backup\r\n");
        KonfigurationLesen(umgebung);
        EXPECT_EQ(umgebung.einstellungen.Backupverzeichniss, "/media/weg/Backup");
        // Any other setting changed and written keeps the folder in the file.
        umgebung.einstellungen.Sound = false;
        ASSERT_TRUE(KonfigurationSchreiben(umgebung));
        // The key is found in both rounds, because writing always gives the form with keys, even
        // if the file was read without a header.
        EXPECT_NE(t.Lesen("Tagesweiser.cfg").find("\r\nBackupverzeichniss=/media/weg/Backup\r\n"), std::string::npos);
    }
}

TEST(Konfiguration, HeaderlessFormReadsValuesByLine)
{
    TestOrdner t("15.12.2026 09:00");
    // Two lines are enough: settings whose line is not there keep their defaults, here 365 preview
    // days and both flags on.
    Einstellungen e = lesen(t, "Eschenau Ef\r\n50\r\n");
    EXPECT_EQ(e.Stellwerk, "Eschenau Ef");
    EXPECT_EQ(e.Aufbewahrung, 50);
    EXPECT_EQ(e.Vorschautage, 365);
    EXPECT_TRUE(e.mitKopf && e.Sound);

    // The lines in order: name, retention, second backup folder (empty), end of the
    // Fahrplanperiode, Kopfmacherblau (empty, so off), Kopfmacherunterstreichen, background of the
    // Kopfmacher, FahrzeugvorZugnummer, auSendSpalte2 (off), auSendZugnummerrot, mitKopf (off),
    // Sound, preview days, font size and sort order. An empty line still takes up its place;
    // dropping one would shift everything after it.
    e = lesen(t, "Adorf\r\n60\r\n\r\n01.01.2030\r\n\r\nja\r\n00FF00\r\nja\r\n\r\nja\r\n\r\nja\r\n7\r\n120\r\n"
                 "nachAnkunft\r\nSortierung=nachAbfahrt\r\n");
    EXPECT_EQ(e.Stellwerk, "Adorf");
    EXPECT_EQ(e.Aufbewahrung, 60);
    EXPECT_EQ(e.Fahrplanperiode.Format("%d.%m.%Y"), "01.01.2030");
    EXPECT_FALSE(e.Kopfmacherblau);
    EXPECT_TRUE(e.Kopfmacherunterstreichen);
    EXPECT_EQ(e.HintergrundfarbeKopf, (Farbe{0, 255, 0}));
    EXPECT_TRUE(e.FahrzeugvorZugnummer && e.auSendZugnummerrot && e.Sound);
    EXPECT_FALSE(e.auSendSpalte2 || e.mitKopf);
    EXPECT_EQ(e.Vorschautage, 7);
    EXPECT_EQ(e.Schriftgroesse, 120);
    // The sixteenth line looks like a key but has no effect in this form; the sort order from the
    // fifteenth stays.
    EXPECT_EQ(e.sortierung, Sortierung::nachAnkunft);

    // An empty file is not treated like no file: the name comes out empty instead of as the marker
    // "Konfiguration fehlerhaft".
    e = lesen(t, "");
    EXPECT_EQ(e.Stellwerk, "");
}

TEST(Konfiguration, FailedWriteIsLoggedToldAndLeavesTheFile)
{
    TestOrdner t("15.12.2026 09:00");
    t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Alt\r\n");
    KonfigurationLesen(t.umgebung);
    // A folder in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(t.Ordner() / "Tagesweiser.cfg.tmp");
    // The inner folder makes the outer one non-empty, so that it cannot simply be removed like an
    // empty folder or a leftover file to make room for the temporary file.
    std::filesystem::create_directory(t.Ordner() / "Tagesweiser.cfg.tmp" / "x");
    t.umgebung.einstellungen.Stellwerk = "Neu";
    EXPECT_FALSE(KonfigurationSchreiben(t.umgebung));
    // The old content survives because the new text goes to the .tmp file first, and the real file
    // is not touched when that fails.
    EXPECT_EQ(t.Lesen("Tagesweiser.cfg"), "Version2\r\nStellwerk=Alt\r\n");
    ASSERT_EQ(t.meldungen.nachrichten.size(), 1u);
    EXPECT_EQ(t.meldungen.nachrichten[0].titel, "Fehler");
    EXPECT_TRUE(t.meldungen.nachrichten[0].ohneBesitzer);
    // rfind with start position 0 can match only at the very beginning, so this checks how the
    // text starts.
    EXPECT_EQ(t.meldungen.nachrichten[0].text.rfind("Die Configuration konnte nicht gespeichert werden!\n", 0), 0u);
    // The entry goes to the log of the name in memory, "Neu", although the file still says "Alt".
    EXPECT_NE(t.Lesen("Neu.log").find("Tagesweiser.cfg Fehlercode: 0"), std::string::npos);
}

} // namespace
