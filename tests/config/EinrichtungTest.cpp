#include <gtest/gtest.h>

#include <filesystem>

#include "common/Latin1.h"
#include "config/Einrichtung.h"
#include "config/Einstellungsdialoge.h"
#include "platform/FakeLaufwerksabfrage.h"
#include "platform/WindowsLaufwerke.h"
#include "support/TestUmgebung.h"

namespace {

// A stick mounted at /media/stick; the program folder lies on the internal disk.
class StickLaufwerke : public Laufwerke {
public:
    bool IstWechsellaufwerk(const std::string& ordner) const override { return BeginntMit(ordner, "/media/stick"); }
    bool GleichesLaufwerk(const std::string& a, const std::string& b) const override
    {
        return IstWechsellaufwerk(a) == IstWechsellaufwerk(b);
    }
};

// A stick that the program itself runs from: removable, and the same drive as every folder.
class ProgrammAufStick : public StickLaufwerke {
public:
    bool GleichesLaufwerk(const std::string&, const std::string&) const override { return true; }
};

// Answers the set-up dialog with set values and remembers what it was shown.
class FakeEinrichtung : public Einrichtungsdialog {
public:
    std::optional<Einrichtungswerte> Oeffnen(const Einrichtungswerte& vorschlag) override
    {
        ++geoeffnet;
        gezeigt = vorschlag;
        if (waehrenddessen)
            waehrenddessen();
        return antwort;
    }
    int geoeffnet = 0;
    Einrichtungswerte gezeigt;
    std::optional<Einrichtungswerte> antwort;
    std::function<void()> waehrenddessen;
};

class Einrichtung : public ::testing::Test {
protected:
    Einrichtungswerte Werte(const std::string& name, const char* ende, const std::string& ordner, bool keins) const
    {
        return {name, COleDateTime::Parse(ende), ordner, keins};
    }

    TestOrdner t{"15.12.2026 09:00"};
    StickLaufwerke stick;
    Umgebung umgebung{t.Ordner(), t.uhr, t.meldungen, stick};
    FakeEinrichtung dialog;
};

TEST(FahrplanperiodenendeVorschlag, SamstagVorDemZweitenDezembersonntag)
{
    const struct {
        const char* heute;
        const char* ende;
    } faelle[] = {
        {"15.06.2026 09:00", "12.12.2026"}, // 1 December 2026 is a Tuesday
        {"09.12.2026 23:59", "12.12.2026"}, // three days ahead: the reminder would not come yet
        {"10.12.2026 00:00", "11.12.2027"}, // two days ahead: next year's
        {"11.12.2026 09:00", "11.12.2027"}, {"31.12.2026 09:00", "11.12.2027"},
        {"01.01.2024 09:00", "07.12.2024"}, // 1 December 2024 is a Sunday
        {"01.01.2025 09:00", "13.12.2025"}, // a Monday
        {"28.02.2028 09:00", "09.12.2028"}, // a Friday, in a leap year
    };
    for (const auto& f : faelle) {
        const COleDateTime ende = FahrplanperiodenendeVorschlag(COleDateTime::Parse(f.heute));
        EXPECT_EQ(ende.Format("%d.%m.%Y %H:%M"), std::string(f.ende) + " 00:00") << f.heute;
        EXPECT_EQ(ende.Wochentag(), 6) << f.heute;
    }
}

TEST_F(Einrichtung, NurEinOrdnerOhneKonfigurationWirdEingerichtet)
{
    EXPECT_TRUE(EinrichtungNoetig(umgebung));
    // A damaged, unreadable or dangling configuration is not a new folder.
    t.Schreiben("Tagesweiser.cfg", "");
    EXPECT_FALSE(EinrichtungNoetig(umgebung));
#ifndef _WIN32 // Windows makes symbolic links for administrators only
    std::filesystem::remove(t.Ordner() / "Tagesweiser.cfg");
    std::filesystem::create_symlink(t.Ordner() / "fehlt.cfg", t.Ordner() / "Tagesweiser.cfg");
    EXPECT_FALSE(EinrichtungNoetig(umgebung));
#endif

    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::nichtNoetig);
    EXPECT_EQ(dialog.geoeffnet, 0);
}

TEST_F(Einrichtung, PruefungNenntDenGrundJedesFeldes)
{
    const std::string leer;
    const struct {
        Einrichtungswerte werte;
        bool stellwerkFalsch, endeFalsch, ordnerFalsch;
    } faelle[] = {
        {Werte("Eschenau Ef", "18.12.2026", "/media/stick/Backup", false), false, false, false},
        {Werte(L1("Großenhain Süd"), "11.12.2027", "", true), false, false, false},
        {Werte("", "18.12.2026", "", true), true, false, false},
        {Werte("   ", "18.12.2026", "", true), true, false, false},
        {Werte(" Eschenau Ef ", "18.12.2026", "", true), false, false, false},
        // Blanks at the ends do not count for the length either.
        {Werte(std::string(200, 'x') + "  ", "18.12.2026", "", true), false, false, false},
        {Werte("A/B", "18.12.2026", "", true), true, false, false},
        {Werte("..", "18.12.2026", "", true), true, false, false},
        {Werte("Eschenau Ef", "17.12.2026", "", true), false, true, false},
        {Werte("Eschenau Ef", "15.12.2026", "", true), false, true, false},
        {Werte("Eschenau Ef", "kein Datum", "", true), false, true, false},
        {Werte("Eschenau Ef", "18.12.2026", "", false), false, false, true},
        {Werte("Eschenau Ef", "18.12.2026", "/home/fdl/Backup", false), false, false, true},
        // A folder that is refused counts for nothing once no second backup is wanted.
        {Werte("Eschenau Ef", "18.12.2026", "/home/fdl/Backup", true), false, false, false},
    };
    for (const auto& f : faelle) {
        // The name is typed text (UTF-8); the table holds Latin-1 literals for readability.
        Einrichtungswerte w = f.werte;
        w.stellwerk = Utf8AusLatin1(w.stellwerk);
        const Einrichtungspruefung p = EinrichtungPruefen(umgebung, w);
        EXPECT_EQ(!p.stellwerk.empty(), f.stellwerkFalsch) << f.werte.stellwerk << p.stellwerk;
        EXPECT_EQ(!p.fahrplanende.empty(), f.endeFalsch) << f.werte.fahrplanende.Format("%d.%m.%Y");
        EXPECT_EQ(!p.backupordner.empty(), f.ordnerFalsch) << f.werte.backupordner;
        EXPECT_EQ(p.Zulaessig(), !f.stellwerkFalsch && !f.endeFalsch && !f.ordnerFalsch);
    }
    // The name's reason is the one "Stellwerk angeben" gives.
    EXPECT_EQ(EinrichtungPruefen(umgebung, Werte("A/B", "18.12.2026", "", true)).stellwerk,
              *StellwerksnameFehler("A/B"));
    EXPECT_EQ(EinrichtungPruefen(umgebung, Werte("Con.Bf", "18.12.2026", "", true)).stellwerk,
              *StellwerksnameFehler("Con.Bf"));
    // An end close to today and one in the past are told as what they are.
    EXPECT_EQ(EinrichtungPruefen(umgebung, Werte("X", "17.12.2026", "", true)).fahrplanende,
              "Das Ende der Fahrplanperiode liegt dicht am aktuellen Datum. Bitte geben Sie einen Tag ab dem "
              "18.12.2026 an.");
    EXPECT_EQ(EinrichtungPruefen(umgebung, Werte("X", "01.01.2020", "", true)).fahrplanende,
              "Das Ende der Fahrplanperiode liegt in der Vergangenheit. Bitte geben Sie einen Tag ab dem "
              "18.12.2026 an.");

    // A stick that holds the program itself would lose both copies at once.
    ProgrammAufStick aufStick;
    Umgebung vomStick{t.Ordner(), t.uhr, t.meldungen, aufStick};
    EXPECT_NE(EinrichtungPruefen(vomStick, Werte("X", "18.12.2026", "/media/stick/Backup", false))
                  .backupordner.find("demselben Laufwerk"),
              std::string::npos);
}

TEST_F(Einrichtung, OkSchreibtDieAntwortenUndSonstAlleVorgaben)
{
    dialog.antwort = Werte(Utf8AusLatin1(L1("Großenhain Süd")), "11.12.2027", "", true);

    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::eingerichtet);

    EXPECT_EQ(dialog.geoeffnet, 1);
    EXPECT_EQ(dialog.gezeigt.stellwerk, "");
    EXPECT_EQ(dialog.gezeigt.fahrplanende.Format("%d.%m.%Y"), "11.12.2027");
    EXPECT_FALSE(dialog.gezeigt.keinZweitesBackup);
    EXPECT_EQ(t.Lesen("Tagesweiser.cfg"),
              L1("Version2\r\nStellwerk=Großenhain Süd\r\nAufbewahrung=34\r\nZeites Backup=\r\nBackupverzeichniss=\r\n"
                 "Fahrplanperiode=11.12.2027\r\nKopfmacherblau=\r\nKopfüberschreibtVia=\r\nAuSendüberschreibtVia=\r\n"
                 "AuSendüberschreibtKopfmacher=\r\nVia-Farben drucken=\r\nKopfmacherunterstreichen=\r\n"
                 "HintergrundfarbeKopf=FFFFFF\r\nFahrzeugvorZugnummer=\r\nauSendSpalte2=\r\nauSendZugnummerrot=\r\n"
                 "mitKopf=mitKopf\r\nSound=sound\r\nVorschautage=365\r\nSchriftgroesse=100\r\n"
                 "Sortierung=nachZugnummern\r\nHintergrundfarbeVia1=FFFFFF\r\nHintergrundfarbeVia2=FFFFFF\r\n"
                 "HintergrundfarbeVia3=FFFFFF\r\nHintergrundfarbeVia4=FFFFFF\r\nSchriftfarbeKopf=000000\r\n"
                 "SchriftfarbeVia1=000000\r\nSchriftfarbeVia2=000000\r\nSchriftfarbeVia3=000000\r\n"
                 "SchriftfarbeVia4=000000\r\nKeyVia1=\r\nKeyVia2=\r\nKeyVia3=\r\nKeyVia4=\r\n"));
    EXPECT_EQ(umgebung.einstellungen.Stellwerk, L1("Großenhain Süd"));
    EXPECT_FALSE(umgebung.einstellungen.ZeitesBackup);
    // The register starts empty, so that the first backups have a file to copy.
    EXPECT_TRUE(t.Existiert(L1("Großenhain SüdTagesweiser.dat")));
    EXPECT_EQ(t.Lesen(L1("Großenhain SüdTagesweiser.dat")), "");
    EXPECT_TRUE(t.meldungen.nachrichten.empty());
}

TEST_F(Einrichtung, DerNameWirdOhneLeerzeichenAnDenEndenGenommen)
{
    // The files carry the name as it is seen, so a later set-up with "Ölbach Süd" finds them.
    dialog.antwort = Werte(" Ölbach Süd ", "11.12.2027", "", true);

    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::eingerichtet);
    EXPECT_EQ(umgebung.einstellungen.Stellwerk, L1("Ölbach Süd"));
    EXPECT_NE(t.Lesen("Tagesweiser.cfg").find(L1("\r\nStellwerk=Ölbach Süd\r\n")), std::string::npos);
    EXPECT_TRUE(t.Existiert(L1("Ölbach SüdTagesweiser.dat")));
}

TEST_F(Einrichtung, OrdnerAufDemStickWirdMitTrennerGespeichert)
{
    dialog.antwort = Werte("Eschenau Ef", "11.12.2027", "/media/stick/Backup", false);
    // The register of a folder copied without its configuration stays.
    t.Schreiben("Eschenau EfTagesweiser.dat", "4711#...\r\n");

    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::eingerichtet);
    EXPECT_EQ(t.Lesen("Eschenau EfTagesweiser.dat"), "4711#...\r\n");

    // The system's separator ends the folder.
#ifdef _WIN32
    const std::string ordner = "/media/stick/Backup\\";
#else
    const std::string ordner = "/media/stick/Backup/";
#endif
    const std::string cfg = t.Lesen("Tagesweiser.cfg");
    EXPECT_NE(cfg.find("\r\nZeites Backup=ja\r\nBackupverzeichniss=" + ordner + "\r\n"), std::string::npos);
    EXPECT_EQ(umgebung.einstellungen.Backupverzeichniss, ordner);
}

TEST_F(Einrichtung, DasAngeboteneLaufwerkWirdUnterWindowsSoGespeichertWieEsHeisst)
{
    TW_NUR_UNTER_WINDOWS("a backslash ends a folder on Windows only; elsewhere it is part of a name");
    auto abfrage = std::make_unique<FakeLaufwerksabfrage>();
    abfrage->laufwerke['E'] = {Laufwerksart::wechselbar, true, std::string("STICK")};
    const WindowsLaufwerke laufwerke(std::move(abfrage));
    Umgebung aufWindows(t.Ordner(), t.uhr, t.meldungen, laufwerke);
    // The stick's root as the drive list offers it.
    dialog.antwort = Werte("Eschenau Ef", "11.12.2027", laufwerke.Eingesteckte().at(0).ordner, false);

    EXPECT_EQ(EinrichtungAusfuehren(aufWindows, dialog), Einrichtungsergebnis::eingerichtet);
    EXPECT_NE(t.Lesen("Tagesweiser.cfg").find("\r\nBackupverzeichniss=E:\\\r\n"), std::string::npos);
}

TEST_F(Einrichtung, AbbrechenUndUnzulaessigeAntwortenLassenDenOrdnerWieErWar)
{
    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::abgebrochen);
    // A dialog that lets a refused name through still writes nothing.
    dialog.antwort = Werte("A/B", "11.12.2027", "", true);
    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::abgebrochen);
    EXPECT_EQ(dialog.geoeffnet, 2);
    EXPECT_FALSE(t.Existiert("Tagesweiser.cfg"));
    EXPECT_EQ(umgebung.einstellungen.Stellwerk, "");
}

TEST_F(Einrichtung, EineInzwischenAngelegteKonfigurationBleibt)
{
    dialog.antwort = Werte("Eschenau Ef", "11.12.2027", "", true);
    dialog.waehrenddessen = [this] { t.Schreiben("Tagesweiser.cfg", "Version2\r\nStellwerk=Bedorf Bf\r\n"); };

    EXPECT_EQ(EinrichtungAusfuehren(umgebung, dialog), Einrichtungsergebnis::nichtNoetig);
    EXPECT_EQ(t.Lesen("Tagesweiser.cfg"), "Version2\r\nStellwerk=Bedorf Bf\r\n");
}

TEST_F(Einrichtung, HinweisNenntDenProgrammordner)
{
    const std::string hinweis = Einrichtungshinweis(umgebung);
    EXPECT_NE(hinweis.find(PfadText(t.Ordner())), std::string::npos);
    EXPECT_NE(hinweis.find("USB-Stick"), std::string::npos);
}

} // namespace
