#include <filesystem>
#include <string>

#include <QLabel>
#include <QTimer>

#include "backup/Nachweiszeugen.h"
#include "backup/Warnzeile.h"
#include "common/Latin1.h"
#include "qt/Hauptfenster.h"
#include "store/DatenbankHilfen.h"

namespace {

const char* const eintraege = "Bedorf BfTagesweiser.dat";
const char* const nachweis = "Bedorf BfAenderungsnachweis.dat";

// "Bedorf Bf" without a second backup folder: the warning line always carries the backups' "no folder" warning, so
// the record's warning is seen beside it.
class NachweisImFenster : public Hauptfenster {
protected:
    NachweisImFenster()
    {
        Konfiguration("Fahrplanperiode=01.01.2100\r\n");
        ordner.Schreiben(eintraege, datenbanktest::Datei({datenbanktest::R("4711", "15.12.2026", "15.12.2026", "A")}));
    }
    // The window opened anew, as at a start of the program.
    void Neustart()
    {
        m_fenster.reset();
        Oeffnen();
    }
    QLabel* Warnzeile() const { return Element<QLabel>("1062"); }
    std::string Text() const { return Latin1AusUtf8(Warnzeile()->text().toStdString()); }
    bool Sichtbar() const { return !Warnzeile()->isHidden() && Element<QLabel>("1061")->isHidden(); }

    const std::string sicherung = warntext::KeinOrdner();
};

} // namespace

TEST_F(NachweisImFenster, ARegisterEditedBetweenTwoStartsIsRecordedAndWarnedOfForTheDay)
{
    Oeffnen();
    EXPECT_EQ(Text(), sicherung);
    EXPECT_TRUE(ordner.Existiert(nachweis));

    // A text editor adds a line while the program is not running.
    m_fenster.reset();
    ordner.Schreiben(eintraege, ordner.Lesen(eintraege) + "4712#15.12.2026#15.12.2026########################\r\n");
    ordner.uhr.Stellen(COleDateTime::Parse("15.12.2026 10:42"));
    Oeffnen();
    const std::string warnung =
        L1("Register außerhalb des Tagesweisers geändert am 15.12.2026 10:42, im Änderungsnachweis vermerkt");
    EXPECT_TRUE(Sichtbar());
    EXPECT_EQ(Text(), warnung + "\n" + sicherung);
    EXPECT_TRUE(Enthaelt(ordner.Lesen(nachweis), L1("Vorgang außerhalb geändert\r\nDatei Tagesweiser.dat\r\n+ 4712#")));
    EXPECT_EQ(Warnzeile()->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));

    // Another start that day still warns; the hourly rebuild after midnight is quiet, and so is the next start.
    Neustart();
    EXPECT_EQ(Text(), warnung + "\n" + sicherung);
    ordner.uhr.Stellen(COleDateTime::Parse("16.12.2026 00:42"));
    QMetaObject::invokeMethod(m_fenster->findChild<QTimer*>(QStringLiteral("Stundentakt")), "timeout");
    EXPECT_EQ(Text(), sicherung);
    Neustart();
    EXPECT_EQ(Text(), sicherung);
}

TEST_F(NachweisImFenster, ABrokenChainWarnsWithWhereTheRecordIsKeptUntilItIsTakenAway)
{
    Oeffnen();
    m_fenster.reset();
    std::string inhalt = ordner.Lesen(nachweis);
    inhalt[inhalt.find("4711")] = '5';
    ordner.Schreiben(nachweis, inhalt);

    Oeffnen();
    const auto kept = BeschaedigteNachweise(m_fenster->umgebung());
    ASSERT_EQ(kept.size(), 1u);
    const std::string warnung = L1("Änderungsnachweis ab Eintrag 1 verändert, aufbewahrt als ") +
                                PfadText(kept[0].filename()) + L1(" im Programmordner");
    EXPECT_TRUE(Sichtbar());
    EXPECT_EQ(Text(), warnung + "\n" + sicherung);
    EXPECT_EQ(ordner.Lesen(PfadText(kept[0].filename())), inhalt);

    // It stays across starts and days until a person takes the kept record out of the folder.
    ordner.uhr.Stellen(COleDateTime::Parse("17.12.2026 09:00"));
    Neustart();
    EXPECT_EQ(Text(), warnung + "\n" + sicherung);
    m_fenster.reset();
    std::filesystem::remove(kept[0]);
    Oeffnen();
    EXPECT_EQ(Text(), sicherung);
}
