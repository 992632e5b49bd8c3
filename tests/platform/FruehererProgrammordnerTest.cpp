/*
 * Checks that a program folder written by an earlier Windows version is read as it stands, that
 * starting on it changes no file, and that the state of the second backup folder follows the
 * drives. Anlegen writes the folder and remembers the bytes and times of its files, Starten runs
 * the reading steps, and Unveraendert compares afterwards. The drive table is shared: a test
 * changes it through abfrage, and the WindowsLaufwerke under test asks the same object. A test
 * therefore sets up the drives before Starten, or changes them later to play a stick being plugged
 * in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "backup/Datensicherung.h"
#include "backup/SicherungHilfen.h"
#include "backup/Warnzeile.h"
#include "config/Einrichtung.h"
#include "daylist/Einlegungsregister.h"
#include "masterlists/Stammlisten.h"
#include "platform/FakeLaufwerksabfrage.h"
#include "platform/WindowsLaufwerke.h"

namespace fs = std::filesystem;

namespace {

using Art = Laufwerksart;

// A program folder as an earlier Windows version left it: ISO 8859-1, CR LF, the second folder on the stick E: in
// the form "E:\...\", a signal-box name with an umlaut in the file names, backups and their register, log and
// error file. The drives are a fake Windows machine: the system disk C: and, as a test says, the stick in E:.
class FruehererOrdner : public ::testing::Test {
protected:
    FruehererOrdner()
    {
        auto fake = std::make_unique<FakeLaufwerksabfrage>();
        // The plain pointer is taken before the move, as the unique_ptr is empty afterwards.
        // WindowsLaufwerke then owns the fake, and the pointer is good as long as that object
        // lives.
        abfrage = fake.get();
        abfrage->laufwerke['C'] = {Art::fest, false, std::string("System")};
        laufwerke = std::make_unique<WindowsLaufwerke>(std::move(fake));
        // An environment of its own, since this test needs the Windows drives in it. Folder, clock
        // and messages are those of t, so t.Schreiben and t.meldungen work on the same things the
        // program sees.
        umgebung = std::make_unique<Umgebung>(t.Ordner(), t.uhr, t.meldungen, *laufwerke);
        sicherung = std::make_unique<Datensicherung>(*umgebung, auswahl);
    }

    // A line of the entries file: 27 fields joined by "#", ended by CR LF.
    static std::string zeile(const std::vector<std::string>& felder)
    {
        // Catches a miscounted literal in the tables below, where one missing empty string would
        // shift every later field.
        EXPECT_EQ(felder.size(), 27u);
        std::string z = felder.front();
        for (size_t i = 1; i < felder.size(); ++i)
            z += "#" + felder[i];
        return z + "\r\n";
    }

    // Replaces whatever the table holds for E:, an empty card slot as well as nothing.
    void StickEinstecken() { abfrage->laufwerke['E'] = {Art::wechselbar, true, std::string("BACKUP")}; }

    void Anlegen(const std::string& backupverzeichniss)
    {
        // Assigned as a whole, so a second call in the same test starts again from the same files.
        // The second backup folder is the only part that changes from test to test.
        dateien = {
            {"Tagesweiser.cfg",
             L1("Version2\r\nStellwerk=Süddorf Sf\r\nAufbewahrung=40\r\nZeites Backup=ja\r\nBackupverzeichniss=") +
                 backupverzeichniss +
                 L1("\r\nFahrplanperiode=12.12.2027\r\nKopfmacherblau=\r\nKopfüberschreibtVia=überschreiben\r\n"
                    "AuSendüberschreibtVia=\r\nAuSendüberschreibtKopfmacher=\r\nVia-Farben drucken=\r\n"
                    "Kopfmacherunterstreichen=unterstreichen\r\nHintergrundfarbeKopf=FF8000\r\n"
                    "FahrzeugvorZugnummer=\r\nauSendSpalte2=\r\nauSendZugnummerrot=\r\nmitKopf=mitKopf\r\nSound=\r\n"
                    "Vorschautage=7\r\nSchriftgroesse=120\r\nSortierung=nachAnkunft\r\nHintergrundfarbeVia1=B0E0FF\r\n"
                    "HintergrundfarbeVia2=FFFFFF\r\nHintergrundfarbeVia3=FFFFFF\r\nHintergrundfarbeVia4=FFFFFF\r\n"
                    "SchriftfarbeKopf=000000\r\nSchriftfarbeVia1=000000\r\nSchriftfarbeVia2=000000\r\n"
                    "SchriftfarbeVia3=000000\r\nSchriftfarbeVia4=000000\r\nKeyVia1=Großheim\r\nKeyVia2=\r\n"
                    "KeyVia3=\r\nKeyVia4=\r\n")},
            {L1("Süddorf SfTagesweiser.dat"),
             zeile({"4711",
                    "14.12.2026",
                    "20.12.2026",
                    "",
                    "12:10",
                    "Adorf",
                    L1("Großheim"),
                    "Ostkurve",
                    "3",
                    "",
                    "",
                    "",
                    "Montag",
                    "Dienstag",
                    "Mittwoch",
                    "Donnerstag",
                    "Freitag",
                    "",
                    "",
                    "80",
                    L1("Lü wg. Bauarbeiten"),
                    L1("Werkbahn Süd"),
                    "",
                    "",
                    L1("Baugerät"),
                    "",
                    "14.12.2026|"}) +
                 zeile({"B 7", "15.12.2026", "15.12.2026",   "", "",         "", "", "", "2",
                        "",    "",           "Betra",        "", "Dienstag", "", "", "", "",
                        "",    "",           "La 12 km 3,4", "", "",         "", "", "", ""})},
            {L1("Süddorf SfBedarfszug.dat"), zeile({"61234",
                                                    "01.01.2026",
                                                    "31.12.2026",
                                                    "08:15",
                                                    "08:20",
                                                    "Adorf",
                                                    L1("Großheim"),
                                                    "",
                                                    "",
                                                    "Auslegung",
                                                    "Bedarfszug",
                                                    "",
                                                    "Montag",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "Kesselwagen",
                                                    "",
                                                    ""})},
            {"Zugmeldestellen.dat", L1("Großheim\r\nAdorf\r\n\r\nBedorf\r\n")},
            {"VIA.dat", "Ostkurve\r\n"},
            {"Fahrzeuge.dat", L1("Baugerät\r\n")},
            {"Firma.dat", L1("Werkbahn Süd\r\n")},
            {L1("Süddorf SfBackup.dat"), "14.12.2026\r\n13.12.2026\r\n01.12.2026"},
            {L1("Süddorf Sf.log"), L1("01.12.2026 08:00 C:\\Tagesweiser\\Süddorf Sf.log Logfile angelegt\r\n")},
            {L1("Backup_Süddorf Sf_t1Montag14.12.2026.bak"), L1("4711#14.12.2026#20.12.2026##12:10#Adorf\r\n")},
            {L1("Backup_Süddorf Sf_m11November01.12.2026.bak"), "4711#01.11.2026\r\n"},
            {"Backupfehler.dat", ""},
        };
        // Their time stamps lie back a week, so that a rewrite with the same bytes shows too.
        const fs::file_time_type damals = fs::file_time_type::clock::now() - std::chrono::hours(24 * 7);
        for (const auto& [name, inhalt] : dateien) {
            t.Schreiben(name, inhalt);
            // Set after the writing, which would otherwise leave the current time on the file.
            fs::last_write_time(t.umgebung.Pfad(name), damals);
            // Read back from the file and not taken from damals, because a file system may store
            // times more coarsely. The later comparison is exact and needs the stored value.
            zeiten[name] = fs::last_write_time(t.umgebung.Pfad(name));
        }
    }

    // What the window's start reads before its first list rebuild, which makes the day's backups.
    void Starten()
    {
        // The folder already has its settings, so the first-time setup must not be asked for.
        EXPECT_FALSE(EinrichtungNoetig(*umgebung));
        // Comes first because the signal-box name from the settings is part of the file names, as
        // in "Süddorf SfBackup.dat", and because the check of the second folder needs the folder
        // chosen there.
        KonfigurationLesen(*umgebung);
        sicherung->RegisterLesen();
        // Last of the three steps: it judges the chosen folder against the drives and sets the
        // warning that Anzeige returns.
        sicherung->Zweites().Startpruefung();
    }

    // Every file as it was written, and no other file.
    void Unveraendert() const
    {
        size_t anzahl = 0;
        for (const auto& eintrag : fs::directory_iterator(t.Ordner())) {
            // Gives the name in the encoding of the map's keys, so the files with an umlaut are
            // found there.
            const std::string name = PfadText(eintrag.path().filename());
            ++anzahl;
            // Ends the comparison at an unknown file, since the lookups with at() below would
            // throw for it.
            ASSERT_EQ(dateien.count(name), 1u) << "new file " << name;
            EXPECT_EQ(t.Lesen(name), dateien.at(name)) << name;
            EXPECT_TRUE(fs::last_write_time(eintrag.path()) == zeiten.at(name)) << "rewritten: " << name;
        }
        // Names in a folder are unique, and each one was found in the map. An equal count
        // therefore shows that no file is missing either.
        EXPECT_EQ(anzahl, dateien.size());
    }

    // Asks for the line anew at each call, so a test sees the state after the latest device
    // change.
    const Warnzeile& Anzeige() const { return sicherung->Zweites().Anzeige(); }

    TestOrdner t;
    // Not owned here; it points into laufwerke. Members are destroyed in reverse order, so the
    // backup object goes first, then the environment, then the drives it was built on.
    FakeLaufwerksabfrage* abfrage;
    std::unique_ptr<WindowsLaufwerke> laufwerke;
    std::unique_ptr<Umgebung> umgebung;
    sicherungstest::FakeDateiauswahl auswahl;
    std::unique_ptr<Datensicherung> sicherung;
    std::map<std::string, std::string> dateien;
    std::map<std::string, fs::file_time_type> zeiten;
};

TEST_F(FruehererOrdner, IsReadAsItStandsAndTheStickInEIsTheSecondBackup)
{
    // The stick has to be in before Starten, as the start check looks at the drives.
    StickEinstecken();
    Anlegen("E:\\Tagesweiser-Backup\\");
    Starten();

    const Einstellungen& e = umgebung->einstellungen;
    EXPECT_EQ(e.Stellwerk, L1("Süddorf Sf"));
    EXPECT_EQ(e.Backupverzeichniss, "E:\\Tagesweiser-Backup\\");
    EXPECT_TRUE(e.ZeitesBackup);
    EXPECT_EQ(e.Aufbewahrung, 40);
    EXPECT_TRUE(e.Fahrplanperiode == COleDateTime::Parse("12.12.2027"));
    // These switches are on when their key has a word behind it, here "überschreiben"; Sound has
    // nothing after the equals sign and is off.
    EXPECT_TRUE(e.KopfueberschreibtVia);
    EXPECT_FALSE(e.Sound);
    // The file writes colours as hex pairs for red, green and blue: FF8000 gives 255, 128 and 0.
    EXPECT_EQ(e.HintergrundfarbeKopf, (Farbe{255, 128, 0}));
    EXPECT_EQ(e.KeyVia[0], L1("Großheim"));
    EXPECT_EQ(e.Schriftgroesse, 120);
    EXPECT_EQ(e.sortierung, Sortierung::nachAnkunft);

    // The register file has one date per line for day, week and month in that order. Its last line
    // has no line end and must be read all the same. Joined into one string, a wrong date shows
    // together with the other two.
    const Backupregister& r = sicherung->Register();
    EXPECT_EQ(r.tagesbackup.Format("%d.%m.%Y") + r.wochenmarke.Format(" %d.%m.%Y") + r.monatsbackup.Format(" %d.%m.%Y"),
              "14.12.2026 13.12.2026 01.12.2026");
    // The stick is a drive of its own, no backup failed: the title shows, and nobody was asked for a folder.
    EXPECT_FALSE(Anzeige().sichtbar);
    EXPECT_TRUE(sicherung->Zweites().Korrekt());
    // A reachable folder must not lead to a folder dialog. The fake counts the requests.
    EXPECT_EQ(auswahl.ordnerGefragt, 0);
    EXPECT_TRUE(t.meldungen.nachrichten.empty());

    Einlegungsregister eintraege;
    // The path is built from the signal-box name just read, so this also shows that the umlaut in
    // it leads to the real file.
    ASSERT_TRUE(eintraege.Lesen(umgebung->StellwerkPfad("Tagesweiser.dat")));
    ASSERT_EQ(eintraege.Anzahl(), 2u);
    EXPECT_EQ(eintraege.Eintrag(0).Nach, L1("Großheim"));
    EXPECT_EQ(eintraege.Eintrag(0).Bemerkungen, L1("Lü wg. Bauarbeiten"));
    // "Betra" is the twelfth field of the second record, empty in the first one.
    EXPECT_TRUE(eintraege.Eintrag(1).Betra);
    Einlegungsregister bedarf;
    ASSERT_TRUE(bedarf.Lesen(umgebung->StellwerkPfad("Bedarfszug.dat")));
    ASSERT_EQ(bedarf.Anzahl(), 1u);
    // The vehicle is field 25 of 27, behind a long row of empty ones, so a reader that skipped
    // empty fields would miss it.
    EXPECT_EQ(bedarf.Eintrag(0).Fahrzeug, "Kesselwagen");
    // The file holds Großheim, Adorf, a blank line and Bedorf. The list comes back sorted and
    // without the blank line, but only in memory.
    EXPECT_EQ(StammlisteLesen(*umgebung, Stammliste::Zugmeldestellen),
              (std::vector<std::string>{"Adorf", "Bedorf", L1("Großheim")}));

    // Stands at the end so that the settings, register, entries and master list have all been read
    // before the files are compared.
    Unveraendert();
}

TEST_F(FruehererOrdner, WithoutAStickInETheFolderStaysChosenAndIsNotReachable)
{
    // E: missing altogether, and E: a card reader without a card.
    for (const bool leererSchacht : {false, true}) {
        SCOPED_TRACE(leererSchacht ? "empty slot" : "no drive");
        // Both rounds use the same fixture, and the first one ends with the stick in E:. The
        // drive, the count of dialogs and the messages therefore go back to their start here.
        abfrage->laufwerke.erase('E');
        if (leererSchacht)
            abfrage->laufwerke['E'] = {Art::wechselbar, false, std::nullopt};
        auswahl.ordnerGefragt = 0;
        t.meldungen.nachrichten.clear();
        Anlegen("E:\\Tagesweiser-Backup\\");
        Starten();
        // The folder stays chosen, but cannot be reached: nothing is asked, the warning says so.
        EXPECT_EQ(umgebung->einstellungen.Backupverzeichniss, "E:\\Tagesweiser-Backup\\");
        // An empty path is the answer for "not reachable now". The setting itself keeps the
        // folder, so nothing has to be chosen again when the stick returns.
        EXPECT_EQ(sicherung->Zweites().ErreichbarerOrdner(), "");
        EXPECT_TRUE(t.meldungen.nachrichten.empty());
        EXPECT_EQ(auswahl.ordnerGefragt, 0);
        EXPECT_EQ(Anzeige().text, warntext::NichtVerfuegbar());
        EXPECT_TRUE(Anzeige().sichtbar);
        Unveraendert();

        // The stick comes: the device notice finds the folder reachable again.
        StickEinstecken();
        // The device notice alone brings the folder back, without a second start check, and the
        // warning goes with it.
        EXPECT_TRUE(sicherung->Zweites().Geraetewechsel());
        EXPECT_EQ(sicherung->Zweites().ErreichbarerOrdner(), "E:\\Tagesweiser-Backup\\");
        EXPECT_FALSE(Anzeige().sichtbar);
        // The return of the stick must not write anything into the program folder either.
        Unveraendert();
    }
}

TEST_F(FruehererOrdner, ASecondFolderOnTheProgramsOwnDriveIsWarnedOf)
{
    TW_NUR_UNTER_WINDOWS("a program folder on Linux lies on no drive letter");
    // The program runs from a stick itself, and the second folder was set on that stick, written in other case and
    // with the other separator.
    const std::string programm = PfadText(t.Ordner());
    // The drive part must be a letter and a colon, like "C:", before its first character is used
    // as a key for the drive table.
    ASSERT_EQ(LaufwerkVon(programm).size(), 2u) << programm;
    const char buchstabe = LaufwerkVon(programm)[0];
    // Overwrites the entry of that letter, even if it is the system disk C: from the constructor.
    abfrage->laufwerke[buchstabe] = {Art::wechselbar, true, std::string("PROGRAMM")};
    // Shifts the capital to its small letter: from 'D', 'D' - 'A' is 3, and 3 + 'a' is 'd', which
    // gives "d:/Tagesweiser-Backup/". The comparison of the two drives has to ignore case and the
    // kind of separator, or this folder would pass as a drive of its own.
    Anlegen(std::string{static_cast<char>(buchstabe - 'A' + 'a'), ':', '/'} + "Tagesweiser-Backup/");
    Starten();
    // The stick is present and has a medium, so the warning is about sharing the drive and not
    // about reachability.
    EXPECT_EQ(Anzeige().text, warntext::GleichesLaufwerk());
    EXPECT_TRUE(Anzeige().sichtbar);
    Unveraendert();
}

} // namespace
