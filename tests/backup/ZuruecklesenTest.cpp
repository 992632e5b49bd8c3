#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "backup/GepruefteKopie.h"
#include "backup/SicherungHilfen.h"
#include "backup/Sicherungsnamen.h"
#include "backup/Zuruecklesen.h"
#include "common/Datei.h"
#include "store/Datenbank.h"
#include "store/DatenbankHilfen.h"

using namespace sicherungstest;
using datenbanktest::Datei;
using datenbanktest::LogTexte;
using datenbanktest::R;

namespace {

using Namen = std::vector<std::string>;

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// The names in the program folder of the registers kept by restores.
Namen Aufbewahrte(const TestOrdner& t)
{
    Namen namen;
    for (const std::string& n : Backups(t.Ordner()))
        if (Enthaelt(n, L1("_vor Zurücklesen_")))
            namen.push_back(n);
    return namen;
}

TEST(Zuruecklesen, TheReplacedRegisterIsKeptAndOutlivesTheRebuildAndAWeekOfRotations)
{
    // Sunday 27.12.2026, no second folder: an order is saved, the daily backup made at once, then the backup of
    // 19.12. is restored.
    Sicherungsordner s("27.12.2026 09:14:05");
    s.umgebung.einstellungen.Backupverzeichniss.clear();
    s.t.Schreiben("Adorf AfTagesweiser.dat",
                  Datei({R("100", "01.12.2026", "31.12.2026", "a"), R("200", "01.12.2026", "31.12.2026", "b")}));
    s.t.Schreiben("Backup_Adorf Af_t5Freitag19.12.2026.bak", Datei({R("815", "01.12.2026", "31.12.2026", "alt")}));
    s.Register("26.12.2026", "20.12.2026", "01.12.2026");
    s.sicherung.RegisterLesen();
    s.sicherung.SicherungenPruefen();
    ASSERT_EQ(
        DatenbankAktualisieren(s.umgebung, Aktualisierung::Schreiben, R("4711", "27.12.2026", "27.12.2026", "neu")),
        DatenbankErgebnis::EinlegungenGeschrieben);
    s.sicherung.TagesbackupErstellen();
    const std::string mitAuftrag = s.t.Lesen("Adorf AfTagesweiser.dat");
    ASSERT_TRUE(Enthaelt(mitAuftrag, "4711#"));
    EXPECT_EQ(s.t.Lesen("Backup_Adorf Af_t6Samstag27.12.2026.bak"), mitAuftrag);

    // "Abbrechen" in the warning ends the restore before the file dialog.
    s.t.meldungen.hinweisAntworten = {false};
    const Zuruecklesebericht abgebrochen = s.sicherung.Zuruecklesen();
    EXPECT_FALSE(abgebrochen.eintraegeGeaendert);
    EXPECT_EQ(abgebrochen.status, "");
    EXPECT_TRUE(s.auswahl.dateiGefragt.empty());
    EXPECT_TRUE(BeginntMit(s.t.meldungen.nachrichten.back().text, "ACHTUNG!"));
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), mitAuftrag);

    // "Nein" in the question changes nothing.
    s.auswahl.datei = s.t.Ordner() / "Backup_Adorf Af_t5Freitag19.12.2026.bak";
    s.t.meldungen.antworten = {false};
    EXPECT_FALSE(s.sicherung.Zuruecklesen().eintraegeGeaendert);
    EXPECT_EQ(s.t.meldungen.nachrichten.back().text, "Nichts passiert!");
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), mitAuftrag);
    EXPECT_TRUE(Aufbewahrte(s.t).empty());

    // "Ja": the question named the backup, its date and both counts; the register was kept byte for byte.
    s.t.meldungen.fragen.clear();
    const Zuruecklesebericht bericht = s.sicherung.Zuruecklesen();
    EXPECT_TRUE(bericht.eintraegeGeaendert);
    EXPECT_EQ(bericht.status, L1("Backup zurückgelesen."));
    ASSERT_EQ(s.t.meldungen.fragen.size(), 1u);
    const std::string frage = s.t.meldungen.fragen[0].text;
    EXPECT_TRUE(Enthaelt(frage, PfadText(*s.auswahl.datei) + "\nerstellt am 19.12.2026, 1 Anordnung(en)")) << frage;
    EXPECT_TRUE(Enthaelt(frage, "Die jetzigen Eintragungen: 3 Anordnung(en).")) << frage;
    const std::string kept = L1("Backup_Adorf Af_vor Zurücklesen_2026-12-27_09-14-05.bak");
    EXPECT_EQ(Aufbewahrte(s.t), Namen{kept});
    EXPECT_TRUE(PasstZuMuster(kept, Backupsatzmuster("Adorf Af")));
    EXPECT_EQ(s.t.Lesen(kept), mitAuftrag);
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), s.t.Lesen("Backup_Adorf Af_t5Freitag19.12.2026.bak"));
    const std::string meldung = s.t.meldungen.nachrichten.back().text;
    EXPECT_TRUE(Enthaelt(meldung, PfadText(*s.auswahl.datei))) << meldung;
    EXPECT_TRUE(Enthaelt(meldung, PfadText(s.umgebung.Pfad(kept)))) << meldung;
    EXPECT_EQ(LogTexte(s.t, "Adorf Af.log").back(),
              "Backup " + PfadText(*s.auswahl.datei) +
                  L1(" zurückgelesen, das bisherige Register ist aufbewahrt als ") + PfadText(s.umgebung.Pfad(kept)));

    // The rebuild copies the restored register over today's backups, and a week of rotations follows (without a
    // second folder every rebuild makes the backups anew).
    s.sicherung.SicherungenPruefen();
    for (int tag = 0; tag < 8; ++tag) {
        s.t.uhr.Vorstellen(1);
        s.sicherung.SicherungenPruefen();
    }
    EXPECT_FALSE(s.t.Existiert("Backup_Adorf Af_t6Samstag27.12.2026.bak"));
    EXPECT_TRUE(s.t.Existiert("Backup_Adorf Af_t6Samstag03.01.2027.bak"));
    EXPECT_TRUE(s.t.Existiert("Backup_Adorf Af_m12Dezember04.01.2027.bak"));
    EXPECT_EQ(Aufbewahrte(s.t), Namen{kept});
    EXPECT_EQ(s.t.Lesen(kept), mitAuftrag);

    // The kept register is restored the same way and brings the order back.
    s.auswahl.datei = s.umgebung.Pfad(kept);
    EXPECT_TRUE(s.sicherung.Zuruecklesen().eintraegeGeaendert);
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), mitAuftrag);
    EXPECT_EQ(Aufbewahrte(s.t).size(), 2u);
}

TEST(Zuruecklesen, AFailedCopyOrComparisonPutsTheRegisterBack)
{
    Sicherungsordner s;
    s.t.Schreiben("Backup_Adorf Af_t1Montag14.12.2026.bak", "815#alt\r\n");
    const std::filesystem::path backup = s.t.Ordner() / "Backup_Adorf Af_t1Montag14.12.2026.bak";
    // The copy came out different from the backup.
    const Rueckkopie abweichend = [](Umgebung&, const std::filesystem::path&, const std::filesystem::path& ziel) {
        DateiErsetzen(ziel, "halb\r\n");
        return Kopierergebnis::Abweichend;
    };
    Zuruecklesung z = BackupZuruecklesen(s.umgebung, backup, abweichend);
    EXPECT_FALSE(z.zurueckgelesen);
    EXPECT_FALSE(z.eintraegeGeaendert);
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), "eins\r\nzwei\r\n");
    EXPECT_EQ(s.t.Lesen(PfadText(z.aufbewahrt.filename())), "eins\r\nzwei\r\n");
    EXPECT_TRUE(Enthaelt(z.fehler, L1("konnte nicht vollständig zurückgelesen werden!"))) << z.fehler;
    EXPECT_TRUE(Enthaelt(z.fehler, L1("Die bisherigen Eintragungen sind wiederhergestellt."))) << z.fehler;

    // Without a register before, the half copy goes again.
    std::filesystem::remove(s.t.Ordner() / "Adorf AfTagesweiser.dat");
    z = BackupZuruecklesen(s.umgebung, backup, abweichend);
    EXPECT_FALSE(s.t.Existiert("Adorf AfTagesweiser.dat"));
    EXPECT_TRUE(z.aufbewahrt.empty());

    // A backup that cannot be read: nothing kept, nothing changed.
    s.t.Schreiben("Adorf AfTagesweiser.dat", "eins\r\n");
    const size_t vorher = Backups(s.t.Ordner()).size();
    z = BackupZuruecklesen(s.umgebung, s.t.Ordner() / "weg.bak");
    EXPECT_FALSE(z.zurueckgelesen);
    EXPECT_TRUE(Enthaelt(z.fehler, "weg.bak gibt es nicht.")) << z.fehler;
    EXPECT_EQ(Backups(s.t.Ordner()).size(), vorher);
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), "eins\r\n");
}

TEST(Zuruecklesen, AFullDiskKeepsNothingAndRestoresNothing)
{
    TestOrdner t;
    const std::filesystem::path voll = t.Ordner() / "voll";
    std::filesystem::create_directory(voll);
    TW_NUR_UNTER_LINUX("a full disk is a small tmpfs mounted as root");
    Stick platte(voll, "64k");
    if (!platte.Eingehaengt())
        GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root): die volle Platte bleibt ungeprüft";
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung(voll, t.uhr, t.meldungen, laufwerke);
    umgebung.einstellungen.Stellwerk = "Adorf Af";
    std::string gross;
    for (int i = 0; i < 600; ++i)
        gross += "4711#01.12.2026#31.12.2026#eine lange Zeile mit vielen Angaben#\r\n";
    ASSERT_TRUE(DateiErsetzen(voll / "Adorf AfTagesweiser.dat", gross));
    t.Schreiben("Backup_Adorf Af_t1Montag14.12.2026.bak", "815#alt\r\n");

    const Zuruecklesung z = BackupZuruecklesen(umgebung, t.Ordner() / "Backup_Adorf Af_t1Montag14.12.2026.bak");
    EXPECT_FALSE(z.zurueckgelesen);
    EXPECT_FALSE(z.eintraegeGeaendert);
    EXPECT_TRUE(Enthaelt(z.fehler, "konnten nicht aufbewahrt werden")) << z.fehler;
    EXPECT_TRUE(Enthaelt(z.fehler, L1("die Eintragungen sind unverändert"))) << z.fehler;
    std::string inhalt;
    ASSERT_TRUE(DateiLesen(voll / "Adorf AfTagesweiser.dat", inhalt));
    EXPECT_EQ(inhalt, gross);
    for (const std::string& name : Dateien(voll))
        EXPECT_TRUE(name == "Adorf AfTagesweiser.dat" || name == "Tagesweiser.schreibsperre" || name == "Adorf Af.log")
            << name;
}

TEST(Zuruecklesen, TheQuestionNamesTheDateOfAnyBackup)
{
    EXPECT_EQ(ZeitpunktAusName("Backup_Adorf Af_t1Montag14.12.2026.bak").Format("%d.%m.%Y %H:%M"), "14.12.2026 00:00");
    EXPECT_EQ(ZeitpunktAusName(L1("Backup_A_vor Zurücklesen_2026-12-27_09-14-05.bak")).Format("%d.%m.%Y %H:%M:%S"),
              "27.12.2026 09:14:05");
    EXPECT_FALSE(ZeitpunktAusName("irgendwas.bak").IstGueltig());
    EXPECT_EQ(AnordnungenZaehlen("4711#01.12.2026\r\n\r\nkein Eintrag\r\n#ohne Zugnummer\r\n815#x"), 2u);

    // A file without a date in its name is dated by its last change.
    Sicherungsordner s;
    s.t.Schreiben("eigenes.bak", "4711#01.12.2026\r\n");
    const Zuruecklesevorschau v = ZuruecklesenVorschau(s.umgebung, s.t.Ordner() / "eigenes.bak");
    EXPECT_TRUE(v.lesbar);
    EXPECT_TRUE(v.erstellt.IstGueltig());
    EXPECT_EQ(v.imBackup, 1u);
    EXPECT_EQ(v.imRegister, 0u);
    EXPECT_TRUE(v.registerVorhanden);
}

// 5,000 bytes as a file of another program would hold them: NUL bytes and lines without an entry among them.
std::string Zufallsbytes()
{
    std::mt19937 zufall(21);
    std::string bytes(5000, '\0');
    for (char& b : bytes)
        b = static_cast<char>(zufall() & 0xFF);
    return bytes;
}

TEST(Zuruecklesen, AFileThatIsNoRegisterIsRefusedWithItsReasonAndNothingChanges)
{
    const std::string eintrag = "4711#01.12.2026#31.12.2026###Adorf#Bedorf\r\n";
    const struct Fall {
        const char* name;
        std::string inhalt; // the file's bytes; "/" makes it a folder, "-" leaves it missing
        std::string grund;  // what the message says after the file's path
    } faelle[] = {
        {"leer.bak", "", " ist leer."},
        {"leerzeilen.bak", "\r\n\r\n", L1(" enthält keine Eintragung, nur Leerzeilen.")},
        {"zufall.bak", Zufallsbytes(), " ist kein Backup der Anordnungen: Zeile "},
        {"nullbyte.bak", eintrag + std::string("815#01.12.2026\0#", 16) + "\r\n",
         L1(" ist kein Backup der Anordnungen: Zeile 2 enthält Binärdaten.")},
        {"eine Zeile.bak", eintrag + eintrag + "kein Eintrag\r\n" + eintrag,
         " ist kein Backup der Anordnungen: Zeile 3 ist keine Eintragung."},
        {"ohne Zugnummer.bak", "#01.12.2026#31.12.2026\r\n" + eintrag,
         " ist kein Backup der Anordnungen: Zeile 1 ist keine Eintragung."},
        {"ordner.bak", "/", " ist ein Ordner, keine Datei."},
        {"weg.bak", "-", " gibt es nicht."},
    };
    for (const Fall& f : faelle) {
        Sicherungsordner s;
        const std::filesystem::path datei = s.t.Ordner() / f.name;
        if (f.inhalt == "/")
            std::filesystem::create_directory(datei);
        else if (f.inhalt != "-")
            s.t.Schreiben(f.name, f.inhalt);
        const std::vector<std::string> vorher = Dateien(s.t.Ordner());
        const std::string erwartet = PfadText(datei) + f.grund;

        // The companion's restore: the reason, and the register as it was.
        const Zuruecklesung z = BackupZuruecklesen(s.umgebung, datei);
        EXPECT_FALSE(z.zurueckgelesen) << f.name;
        EXPECT_FALSE(z.eintraegeGeaendert) << f.name;
        EXPECT_TRUE(Enthaelt(z.fehler, erwartet)) << z.fehler;
        EXPECT_TRUE(Enthaelt(z.fehler, L1("die Eintragungen sind unverändert"))) << z.fehler;

        // The window's: refused before the question, told through the message boxes.
        s.auswahl.datei = datei;
        EXPECT_FALSE(s.sicherung.Zuruecklesen().eintraegeGeaendert) << f.name;
        EXPECT_TRUE(s.t.meldungen.fragen.empty()) << f.name;
        ASSERT_EQ(s.t.meldungen.nachrichten.size(), 2u) << f.name; // the warning before the dialog, then:
        EXPECT_TRUE(Enthaelt(s.t.meldungen.nachrichten[1].text, erwartet)) << s.t.meldungen.nachrichten[1].text;
        EXPECT_TRUE(Enthaelt(s.t.meldungen.nachrichten[1].text, "\nNichts passiert!")) << f.name;

        // Nothing kept, nothing written but the lock file.
        EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), "eins\r\nzwei\r\n") << f.name;
        std::vector<std::string> danach = Dateien(s.t.Ordner());
        danach.erase(std::remove(danach.begin(), danach.end(), "Tagesweiser.schreibsperre"), danach.end());
        EXPECT_EQ(danach, vorher) << f.name;
    }
}

TEST(Zuruecklesen, ARegisterIsRestoredByteForByteWhateverItsLineEnds)
{
    // LF and CR LF mixed, an empty line, and a last line without a line end: the readers take all of them.
    const std::string register_ = "4711#01.12.2026#31.12.2026#0610\n"
                                  "815#01.12.2026#31.12.2026#0700\r\n"
                                  "\r\n"
                                  "4712#02.12.2026#02.12.2026###Adorf#Bedorf##########Lok 218#";
    Sicherungsordner s;
    s.t.Schreiben("eigenes.bak", register_);
    s.auswahl.datei = s.t.Ordner() / "eigenes.bak";
    EXPECT_TRUE(s.sicherung.Zuruecklesen().eintraegeGeaendert);
    ASSERT_EQ(s.t.meldungen.fragen.size(), 1u);
    EXPECT_TRUE(Enthaelt(s.t.meldungen.fragen[0].text, ", 3 Anordnung(en)")) << s.t.meldungen.fragen[0].text;
    EXPECT_EQ(s.t.Lesen("Adorf AfTagesweiser.dat"), register_);
    EXPECT_FALSE(s.t.Existiert("tempfile.bak"));
    // The kept register is restored byte for byte as well.
    const Namen aufbewahrt = Aufbewahrte(s.t);
    ASSERT_EQ(aufbewahrt.size(), 1u);
    EXPECT_EQ(s.t.Lesen(aufbewahrt[0]), "eins\r\nzwei\r\n");
}

} // namespace
