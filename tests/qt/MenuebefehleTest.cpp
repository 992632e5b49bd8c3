/*
 * Checks the commands of the menu that change settings, on two levels. The plain tests run
 * EinstellungsbefehlAusfuehren on an Einstellungen value and read the check marks back through
 * haken. The window tests trigger the same commands by number and expect setting, check mark, list
 * and configuration file to have followed by the time the trigger returns. The table umschalter
 * serves both levels, so a toggle is described once with its setting, the sense of its mark and
 * its two configuration lines.
 */
#include <string>

#include <QAction>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Menuebefehle.h"
#include "qt/Hauptfenster.h"

namespace {

using B = Menuebefehl;

// Looks the command up in the marks that MenuehakenBestimmen derives from the settings. A command
// without an entry is recorded as a failure, because the false returned for it would otherwise
// satisfy an EXPECT_FALSE.
bool haken(const Einstellungen& e, Menuebefehl befehl)
{
    for (const Menuehaken& h : MenuehakenBestimmen(e))
        if (h.befehl == befehl)
            return h.gesetzt;
    ADD_FAILURE() << "kein Haken für " << Befehlsnummer(befehl);
    return false;
}

struct Umschalter {
    Menuebefehl befehl;
    // A pointer to member lets one loop read, flip and compare different settings of the same
    // Einstellungen value.
    bool Einstellungen::*wert;
    bool hakenZeigtWert; // false: the check mark shows the opposite ("Spaltenüberschrift ausblenden")
    const char* zeileAn; // the configuration line with the setting on
    // With the setting off, the key stays in the file with nothing after the equals sign.
    const char* zeileAus;
};

// The window test below counts one list rebuild per row and compares with a fixed 5, so a new row
// needs that number changed too.
const Umschalter umschalter[] = {
    {B::AkustischeMeldungen, &Einstellungen::Sound, true, "Sound=sound", "Sound="},
    {B::KopfmacherUnterstreichen, &Einstellungen::Kopfmacherunterstreichen, true,
     "Kopfmacherunterstreichen=unterstreichen", "Kopfmacherunterstreichen="},
    {B::FahrzeugVorZugnummer, &Einstellungen::FahrzeugvorZugnummer, true, "FahrzeugvorZugnummer=FzVorSpalte1",
     "FahrzeugvorZugnummer="},
    {B::AuSendSpalte2, &Einstellungen::auSendSpalte2, true, "auSendSpalte2=auSendSpalte2", "auSendSpalte2="},
    {B::UeberschriftAusblenden, &Einstellungen::mitKopf, false, "mitKopf=mitKopf", "mitKopf="},
};

TEST(Menuebefehle, UmschalterKehrenGenauIhreEinstellungUm)
{
    for (const Umschalter& u : umschalter) {
        Einstellungen e;
        const Einstellungen vorher = e;
        // The first round must flip the setting and the second must bring it back. For mitKopf,
        // which starts true, round 1 gives false with the mark set, round 2 gives true with the
        // mark gone.
        for (int mal = 1; mal <= 2; ++mal) {
            const int nummer = Befehlsnummer(u.befehl);
            ASSERT_TRUE(EinstellungsbefehlAusfuehren(u.befehl, e)) << nummer;
            const bool wert = e.*u.wert;
            EXPECT_EQ(wert, mal == 1 ? !(vorher.*u.wert) : vorher.*u.wert) << nummer;
            EXPECT_EQ(haken(e, u.befehl), u.hakenZeigtWert ? wert : !wert) << nummer;
            // No other toggle moved.
            for (const Umschalter& andere : umschalter)
                if (andere.befehl != u.befehl) {
                    // Compared with the state before both rounds, so a command that drags another
                    // toggle along is caught in either round.
                    EXPECT_EQ(e.*andere.wert, vorher.*andere.wert) << nummer << " " << Befehlsnummer(andere.befehl);
                }
            EXPECT_EQ(e.sortierung, vorher.sortierung);
        }
    }
}

TEST(Menuebefehle, GenauEineSortierungIstAbgehakt)
{
    struct Fall {
        Menuebefehl befehl;
        Sortierung sortierung;
    };
    // The rows run in order on one shared Einstellungen value, each starting from the order the
    // row before has set; that is what makes the last row a repetition.
    const Fall faelle[] = {{B::NachAnkunft, Sortierung::nachAnkunft},
                           {B::NachAbfahrt, Sortierung::nachAbfahrt},
                           {B::NachZugnummer, Sortierung::nachZugnummern},
                           {B::NachZugnummer, Sortierung::nachZugnummern}}; // the same order again stays set
    const Menuebefehl sortierbefehle[] = {B::NachZugnummer, B::NachAnkunft, B::NachAbfahrt};
    Einstellungen e;
    for (const Fall& f : faelle) {
        ASSERT_TRUE(EinstellungsbefehlAusfuehren(f.befehl, e));
        EXPECT_EQ(e.sortierung, f.sortierung);
        // Checking all three marks after each command shows that the new mark is set and also that
        // the previous one has gone.
        for (const Menuebefehl b : sortierbefehle)
            EXPECT_EQ(haken(e, b), b == f.befehl) << Befehlsnummer(f.befehl) << " " << Befehlsnummer(b);
    }
    // Without a sort order none of the three commands may carry a mark; there is no fallback to
    // one of them.
    e.sortierung = Sortierung::keine;
    for (const Menuebefehl b : sortierbefehle)
        EXPECT_FALSE(haken(e, b));
}

TEST(Menuebefehle, AndereBefehleLassenDieEinstellungenStehen)
{
    Einstellungen e;
    // Set by hand, so that the checks at the end start from a known value: the command's mark is
    // the inverse of this setting, and false must show as checked.
    e.ZeitesBackup = false;
    // The return value false tells the caller that the command is not a settings command and that
    // the settings are unchanged. The value 0 stands for a number that belongs to none of them.
    for (const Menuebefehl befehl : {B::KeinZweitesBackup, B::Zugnummernfarben, B::Schriftgroesse,
                                     B::Stellwerksbezeichnung, B::UeberTagesweiser, Menuebefehl{0}}) {
        EXPECT_FALSE(EinstellungsbefehlAusfuehren(befehl, e)) << Befehlsnummer(befehl);
    }
    EXPECT_FALSE(e.ZeitesBackup);
    EXPECT_TRUE(haken(e, B::KeinZweitesBackup)); // "Kein zweites Backup"
    EXPECT_TRUE(e.mitKopf && e.Sound && !e.Kopfmacherunterstreichen);
}

TEST_F(Hauptfenster, UmschalterSetzenHakenBauenNeuUndSchreibenDieKonfiguration)
{
    Konfiguration("Sortierung=nachAnkunft\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    // The spy is attached after the window is open, so the first filling of the list is not
    // counted.
    QSignalSpy neuAufgebaut(Element<QTableView>("1034")->model(), &QAbstractItemModel::modelReset);
    for (const Umschalter& u : umschalter) {
        const int nummer = Befehlsnummer(u.befehl);
        const bool vorher = fenster.umgebung().einstellungen.*u.wert;
        Befehl(nummer)->trigger();
        const bool jetzt = fenster.umgebung().einstellungen.*u.wert;
        EXPECT_EQ(jetzt, !vorher) << nummer;
        EXPECT_EQ(Befehl(nummer)->isChecked(), u.hakenZeigtWert ? jetzt : !jetzt) << nummer;
        const std::string datei = ordner.Lesen("Tagesweiser.cfg");
        // The line breaks on both sides force a match of the whole line. Without the closing one,
        // "Sound=" would also be found in "Sound=sound", and a toggle that was not written as off
        // would go unnoticed.
        EXPECT_NE(datei.find(std::string("\r\n") + (jetzt ? u.zeileAn : u.zeileAus) + "\r\n"), std::string::npos)
            << nummer;
    }
    // One model reset per toggle: each of the five commands rebuilds the list exactly once.
    EXPECT_EQ(neuAufgebaut.count(), 5);
}

TEST_F(Hauptfenster, SortierbefehleHakenGenauIhreReihenfolgeAb)
{
    Konfiguration("Sortierung=nachAnkunft\r\n");
    CTagesweiserDlg& fenster = Oeffnen();
    QSignalSpy neuAufgebaut(Element<QTableView>("1034")->model(), &QAbstractItemModel::modelReset);
    Befehl(32820)->trigger();
    EXPECT_EQ(fenster.umgebung().einstellungen.sortierung, Sortierung::nachAbfahrt);
    EXPECT_FALSE(Befehl(32818)->isChecked());
    EXPECT_FALSE(Befehl(32819)->isChecked());
    EXPECT_TRUE(Befehl(32820)->isChecked());
    EXPECT_NE(ordner.Lesen("Tagesweiser.cfg").find("\r\nSortierung=nachAbfahrt\r\n"), std::string::npos);
    // A click on the order already set keeps its check mark.
    Befehl(32820)->trigger();
    // Outside an exclusive group a checkable QAction flips its own mark on each trigger, so a
    // second click could clear it although the sort order stays.
    EXPECT_TRUE(Befehl(32820)->isChecked());
    // The repeated click rebuilds the list as well, hence two resets for two triggers.
    EXPECT_EQ(neuAufgebaut.count(), 2);
}

TEST_F(Hauptfenster, UeberschriftAusblendenZweimalBringtDieListeZurueck)
{
    CTagesweiserDlg& fenster = Oeffnen();
    fenster.show();
    // The geometry is read only once the window is exposed, when its layout has settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* liste = Element<QTableView>("1034");
    const QRect anfang = liste->geometry();
    ASSERT_EQ(anfang.top(), 143);

    Befehl(32811)->trigger();
    EXPECT_TRUE(Befehl(32811)->isChecked());
    EXPECT_FALSE(fenster.umgebung().einstellungen.mitKopf);
    // Without the column heading the list starts 53 pixels higher, at 90 instead of 143. Its lower
    // edge stays, so it gains that height rather than moving up as a whole.
    EXPECT_EQ(liste->geometry().top(), 90);
    EXPECT_EQ(liste->geometry().bottom(), anfang.bottom());

    Befehl(32811)->trigger();
    EXPECT_FALSE(Befehl(32811)->isChecked());
    EXPECT_EQ(liste->geometry(), anfang);
    EXPECT_NE(ordner.Lesen("Tagesweiser.cfg").find("\r\nmitKopf=mitKopf\r\n"), std::string::npos);
}

} // namespace
