/*
 * Exercises the logic behind the settings dialogs: reading and stepping typed numbers, checking
 * Stellwerk names, and carrying a confirmed value into the settings and Tagesweiser.cfg. Dialogs
 * are replaced by queues of answers and the register move by a recorder, so a test scripts the
 * user first, calls the function, then looks at what was shown, told, moved and written. Tests
 * that write use a TestOrdner, whose umgebung holds the settings and whose meldungen collects
 * messages and choice questions. The text dialog speaks UTF-8 while settings and configuration
 * hold Latin-1, which is why expected names with umlauts go through L1.
 */
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "config/Einstellungsdialoge.h"
#include "support/TestUmgebung.h"

namespace {

// The move of a register recorded instead of done; it refuses when told to.
class FakeUebernahme : public Registeruebernahme {
public:
    // The call is recorded before the answer is given, so a refused move still counts as one
    // attempt. The test with gelingt = false relies on this and expects one entry although the
    // name stays.
    bool Uebernehmen(const std::string& alt, const std::string& neu) override
    {
        uebernommen.emplace_back(alt, neu);
        return gelingt;
    }
    // Counts separately and leaves uebernommen alone, so a test can tell a move that was undone
    // from one that never took place.
    void Zuruecknehmen() override { ++zurueckgenommen; }
    // Has to be set before the function under test runs, as Uebernehmen reads it at the moment of
    // the call.
    bool gelingt = true;
    std::vector<std::pair<std::string, std::string>> uebernommen;
    int zurueckgenommen = 0;
};

// A settings dialog answered from a queue: a number is OK with that number, nothing is "Abbrechen". Records the
// value each opening showed.
template <class T, class Basis> class Antwortdialog : public Basis {
public:
    // The value is recorded on entry, before an answer can overwrite it, so gezeigt holds what the
    // user would have seen and not what was typed. An empty queue acts like "Abbrechen" instead of
    // failing, which means an unexpected extra opening shows up only in gezeigt.
    bool Oeffnen(T& wert) override
    {
        gezeigt.push_back(wert);
        if (antworten.empty())
            return false;
        // Copied, not bound by reference: the erase below destroys the front element, and a
        // reference to it would dangle.
        const std::optional<T> a = antworten.front();
        antworten.erase(antworten.begin());
        // The answer has been taken from the queue by now, and wert stays untouched, as the caller
        // of a cancelled dialog expects.
        if (!a)
            return false;
        wert = *a;
        return true;
    }
    std::vector<std::optional<T>> antworten;
    std::vector<T> gezeigt;
};
using FakeZahlendialog = Antwortdialog<int, Zahlendialog>;
using FakeTextdialog = Antwortdialog<std::string, Textdialog>;

// Matches a whole line because the line ends on both sides are part of the search:
// "Aufbewahrung=40" is not found in "Aufbewahrung=400". The first line of a file can never match,
// as no line end stands before it; the settings looked up here follow the Version2 header.
bool enthaeltZeile(const std::string& datei, const std::string& zeile)
{
    return datei.find("\r\n" + zeile + "\r\n") != std::string::npos;
}

} // namespace

TEST(Ganzzahl, LesenNimmtNurGanzeZahlenImBereichVonInt)
{
    // Blanks around the number and a sign are accepted, but the rest of the text must be digits:
    // "4a" and "1 2" give no value instead of 4 or 1. The last four rows sit on the limits of a
    // 32-bit int, where 2147483647 passes and one more is refused, not wrapped. The twenty-digit
    // number would not fit into 64 bits either, so a reader that goes through a wider type still
    // has to notice the overflow.
    const std::pair<const char*, std::optional<int>> faelle[] = {{"40", 40},
                                                                 {" 40 ", 40},
                                                                 {"+7", 7},
                                                                 {"-5", -5},
                                                                 {"007", 7},
                                                                 {"", {}},
                                                                 {"abc", {}},
                                                                 {"4a", {}},
                                                                 {"1 2", {}},
                                                                 {"-", {}},
                                                                 {"3.5", {}},
                                                                 {"2147483647", INT_MAX},
                                                                 {"2147483648", {}},
                                                                 {"-2147483648", INT_MIN},
                                                                 {"99999999999999999999", {}}};
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(GanzzahlLesen(text), erwartet) << text;
}

// A step starts from the typed text if it is a number, otherwise from the value before it, and the
// result is then pulled into the range.
TEST(Ganzzahl, DrehschrittBleibtImBereichUndGehtVomGezeigtenWertAus)
{
    struct Fall {
        const char* text;
        int bisher;
        int schritt;
        int erwartet;
    };
    // With limits 34 and 366, "20" plus 1 is 21 and comes up to 34, while "500" minus 1 is 499 and
    // comes down to 366. "abc" cannot be read, so 50 minus 1 gives 49. In the last row the typed
    // 77 wins over the earlier 40 and gives 78.
    const Fall faelle[] = {{"40", 40, 1, 41},    {"40", 40, -1, 39},  {"20", 20, 1, 34},  {"366", 366, 1, 366},
                           {"500", 34, -1, 366}, {"abc", 50, -1, 49}, {"34", 34, -1, 34}, {"77", 40, 1, 78}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Drehschritt(f.text, f.bisher, f.schritt, AufbewahrungBereich), f.erwartet) << f.text;
    // The same rule with the limits 30 and 300: 301 falls back to 300, and 11 rises to 30.
    EXPECT_EQ(Drehschritt("300", 300, 1, SchriftgroesseBereich), 300);
    EXPECT_EQ(Drehschritt("10", 10, 1, SchriftgroesseBereich), 30);
}

TEST(Ganzzahl, EingabeMitBereichNenntIhnWennDieZahlDraussenLiegt)
{
    const std::string bereich = "Geben Sie eine ganze Zahl zwischen 30 und 300 ein.";
    // Two different hints are told apart. "29", "999" and "-5" are whole numbers outside the range
    // and get the text with the limits, while "9x" is no number at all and gets the general
    // GanzzahlHinweis. Accepted input must leave the hint empty; both limits, 30 and 300, belong
    // to the range.
    const struct {
        const char* text;
        std::optional<int> zahl;
        std::string hinweis;
    } faelle[] = {{"30", 30, ""},       {" 300 ", 300, ""},     {"29", {}, bereich},
                  {"999", {}, bereich}, {"-5", {}, bereich},    {"9x", {}, GanzzahlHinweis}};
    for (const auto& f : faelle) {
        const Zahleingabe e = ZahleingabePruefen(f.text, SchriftgroesseBereich);
        EXPECT_EQ(e.zahl, f.zahl) << f.text;
        EXPECT_EQ(e.hinweis, f.hinweis) << f.text;
    }
    // Without a range any integer is taken, as the retention dialog does before its own warning.
    EXPECT_EQ(ZahleingabePruefen("999", std::nullopt).zahl, 999);
}

// The absence of Tagesweiser.cfg is the proof that nothing was written, since a new TestOrdner
// starts without one.
TEST(Aufbewahrungsdauer, UnveraendertOderAbgebrochenSchreibtNichts)
{
    TestOrdner o;
    o.umgebung.einstellungen.Aufbewahrung = 50;
    // The dialog value is kept by the caller beside the setting and passed by reference, so both
    // must start out equal for a confirmed 50 to count as unchanged.
    int dialogwert = 50;
    FakeZahlendialog dialog;
    // One answer for each of the two calls below: first OK with the same number, then "Abbrechen".
    dialog.antworten = {50, std::nullopt};
    AufbewahrungsdauerAendern(o.umgebung, dialog, dialogwert);
    AufbewahrungsdauerAendern(o.umgebung, dialog, dialogwert);
    EXPECT_EQ(dialog.gezeigt, (std::vector<int>{50, 50}));
    EXPECT_TRUE(o.meldungen.nachrichten.empty());
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));
    EXPECT_EQ(o.umgebung.einstellungen.Aufbewahrung, 50);
}

// A confirmed value under 34 does not end the dialog: the warning comes and the dialog opens
// again, until the value is high enough.
TEST(Aufbewahrungsdauer, UnterVierunddreissigKommtDieWarnungBisEinGueltigerWertBestaetigtIst)
{
    TestOrdner o;
    int dialogwert = 34;
    FakeZahlendialog dialog;
    // Trace: 34 is shown and 20 confirmed, warning; 20 is shown and cancelled, warning again,
    // because the value is still 20; 20 is shown and 33 confirmed, warning; 33 is shown and 40
    // confirmed, which ends it. The queue has to close with a value of at least 34, as cancelling
    // at a lower one only brings the next round.
    dialog.antworten = {20, std::nullopt, 33, 40};
    AufbewahrungsdauerAendern(o.umgebung, dialog, dialogwert);

    // The reopened dialog shows the value last confirmed, also after "Abbrechen".
    EXPECT_EQ(dialog.gezeigt, (std::vector<int>{34, 20, 20, 33}));
    // Three warnings for the low values and one note on the deletion that the new duration brings.
    // ASSERT stops the test here if the count is off, so the indexes below stay inside the vector.
    ASSERT_EQ(o.meldungen.nachrichten.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(BeginntMit(o.meldungen.nachrichten[i].text,
                               L1("ACHTUNG!\nAnordnungen über den Zugverkehr sind bis zum Ablauf")));
    EXPECT_EQ(o.meldungen.nachrichten[3].text,
              L1("ACHTUNG!\nMit der nächsten vorgenommenen Eintragung werden ALLE Eintragungen, deren\nGültigkeit mehr "
                 "als 40 Tage abgelaufen ist unwiderruflich gelöscht!(Ausgenommen Backups)\nGgf. die "
                 "Aufbedwahrungsdauer ändern!"));
    EXPECT_EQ(o.meldungen.nachrichten[3].titel, "Tagesweiser");
    EXPECT_EQ(o.umgebung.einstellungen.Aufbewahrung, 40);
    // The caller's value follows the setting, so the next opening starts from 40.
    EXPECT_EQ(dialogwert, 40);
    EXPECT_TRUE(enthaeltZeile(o.Lesen("Tagesweiser.cfg"), "Aufbewahrung=40"));
}

// The range 34 to 366 limits what the arrows can reach, not what may be typed: 400 is taken, saved
// and named in the note on deletion, with no correction to 366.
TEST(Aufbewahrungsdauer, WerteUeberDemBereichDerPfeileGeltenWieGetippt)
{
    TestOrdner o;
    int dialogwert = 34;
    FakeZahlendialog dialog;
    dialog.antworten = {400};
    AufbewahrungsdauerAendern(o.umgebung, dialog, dialogwert);
    EXPECT_EQ(o.umgebung.einstellungen.Aufbewahrung, 400);
    ASSERT_EQ(o.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[0].text, "mehr als 400 Tage"));
}

TEST(Stellwerksname, DateinamenSicherWirdAbgewiesenAllesAndereAngenommen)
{
    // The name becomes the front part of file names such as "Adorf AfTagesweiser.dat", so
    // separators, control characters and the folder names "." and ".." are refused, while "..." is
    // an ordinary name. The names are UTF-8: \xe2\x82\xac is the euro sign, which Latin-1 lacks,
    // and \xc2\x85 is a control character that Latin-1 does have but that is refused all the same.
    // A length of 200 is still taken, 201 is not. "A=B" is harmless, because the configuration
    // splits a line at its first equals sign.
    const std::pair<std::string, bool> faelle[] = {{"Adorf Af", true},
                                                   {"", true},
                                                   {"Bf. Süd (alt)", true},
                                                   {"A=B", true},
                                                   {"...", true},
                                                   {" ", true},
                                                   {"a/b", false},
                                                   {"a\\b", false},
                                                   {"a\tb", false},
                                                   {"a\nb", false},
                                                   {"a\x7f", false},
                                                   {".", false},
                                                   {"..", false},
                                                   {"Zug \xe2\x82\xac", false},
                                                   {std::string(200, 'x'), true},
                                                   {std::string(201, 'x'), false},
                                                   {"\xc2\x85", false}};
    for (const auto& [name, erlaubt] : faelle) {
        const auto fehler = StellwerksnameFehler(name);
        EXPECT_EQ(!fehler.has_value(), erlaubt) << name;
        if (fehler) {
            EXPECT_TRUE(BeginntMit(*fehler, "Diese Stellwerksbezeichnung kann nicht verwendet werden.")) << name;
        }
    }
}

// Names that Windows cannot carry in a file name are refused on every system, with the reason; names that only look
// alike are taken.
TEST(Stellwerksname, WasWindowsNichtAlsDateinamenTraegtWirdAbgewiesen)
{
    // Device names count in upper and lower case alike, and an extension does not help: "CON.txt"
    // and "NUL .x" are refused because the part before the dot, without its blank, is a device.
    // "Adorf.CON" passes since its first part is not one. The digits 1 to 9 make COM and LPT a
    // device, and so does a superscript one, here \xc2\xb9; "COM0", "COM10" and a bare "LPT" are
    // free.
    const std::pair<std::string, bool> faelle[] = {
        {"A:B", false},      {"D:", false},     {"Bf*", false},    {"Bf?", false},     {"\"Af\"", false},
        {"<Af>", false},     {"A|B", false},    {"CON", false},    {"con", false},     {"Nul", false},
        {"PRN", false},      {"aux", false},    {"COM1", false},   {"lpt9", false},    {"COM\xc2\xb9", false},
        {"CON.txt", false},  {"NUL .x", false}, {"CONIN$", false}, {"conout$", false}, {"Con Bf", true},
        {"Conz", true},      {"COM0", true},    {"COM10", true},   {"LPT", true},      {"Aux Af", true},
        {"Adorf.CON", true}, {"Bf.", true},     {"Bf. Süd", true},
    };
    for (const auto& [name, erlaubt] : faelle) {
        const auto fehler = StellwerksnameFehler(name);
        EXPECT_EQ(!fehler.has_value(), erlaubt) << name;
        if (fehler) {
            EXPECT_TRUE(BeginntMit(*fehler, "Diese Stellwerksbezeichnung kann nicht verwendet werden.")) << name;
        }
    }
    // The result is dereferenced without a check, so both names used here must be ones that the
    // table's rules refuse.
    EXPECT_TRUE(Enthaelt(*StellwerksnameFehler("A:B"), L1("\"|\" und kein Anführungszeichen (\") enthalten.")));
    // The message quotes the device part as typed, in lower case and without ".txt", so the user
    // sees which piece of the name is at fault.
    EXPECT_TRUE(Enthaelt(*StellwerksnameFehler("nul.txt"), L1("\"nul\" ist unter Windows der Name eines Geräts")));
}

TEST(Stellwerksname, LeerzeichenAnDenEndenFallenWeg)
{
    const std::string nbsp = "\xC2\xA0"; // the no-break space, as typed
    // Blanks are removed at the two ends only; the double blank inside "Adorf  Af" stays. The
    // no-break space takes two bytes in UTF-8 and has to go as a pair, also when mixed with
    // ordinary blanks. A name of nothing but blanks becomes empty.
    const std::pair<std::string, std::string> faelle[] = {{"Ölbach Süd ", "Ölbach Süd"},
                                                          {"  Adorf  Af  ", "Adorf  Af"},
                                                          {nbsp + "Adorf" + nbsp + " ", "Adorf"},
                                                          {"   ", ""},
                                                          {"", ""},
                                                          {"Adorf", "Adorf"}};
    for (const auto& [getippt, name] : faelle)
        EXPECT_EQ(StellwerksnameBereinigen(getippt), name) << getippt;
}

TEST(Stellwerksname, NeuerNameOhneLeerzeichenAnDenEndenDerNameInGebrauchBleibtWieErIst)
{
    TestOrdner o;
    o.umgebung.einstellungen.Stellwerk = "Eschenau Ef";
    FakeTextdialog dialog;
    FakeUebernahme uebernahme;
    // The same name with blanks is no new name; a new one is taken without them, for the files and the caption.
    dialog.antworten = {std::string(" Eschenau Ef "), std::string("Ölbach Süd ")};
    std::vector<std::string> gezeigt;
    // Notes the name found in the settings at the moment of the call, which shows that the new
    // name is in place before the display is refreshed.
    auto zeigen = [&] { gezeigt.push_back(o.umgebung.einstellungen.Stellwerk); };
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, zeigen), Stellwerkergebnis::unveraendert);
    // Has to be checked between the two calls, as the second one writes the file.
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, zeigen), Stellwerkergebnis::neuinitialisieren);
    EXPECT_EQ(o.umgebung.einstellungen.Stellwerk, L1("Ölbach Süd"));
    // A single entry also covers the first call: an unchanged name must not refresh the display.
    EXPECT_EQ(gezeigt, std::vector<std::string>{L1("Ölbach Süd")});
    EXPECT_TRUE(enthaeltZeile(o.Lesen("Tagesweiser.cfg"), L1("Stellwerk=Ölbach Süd")));

    // A name with blanks from an existing configuration, confirmed as it stands, keeps its files.
    o.umgebung.einstellungen.Stellwerk = L1("Ölbach Süd ");
    // The file from the rename above is removed so that its absence further down proves that this
    // call wrote nothing.
    std::filesystem::remove(o.Ordner() / "Tagesweiser.cfg");
    dialog.antworten = {std::string("Ölbach Süd ")};
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, zeigen), Stellwerkergebnis::unveraendert);
    // The dialog gets the stored name back as UTF-8 and with its blank at the end, so confirming
    // it yields the very same name.
    EXPECT_EQ(dialog.gezeigt.back(), "Ölbach Süd ");
    EXPECT_EQ(o.umgebung.einstellungen.Stellwerk, L1("Ölbach Süd "));
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));
}

TEST(Fahrplanperiode, EinVergangenesEndeWirdAlsVergangenGenannt)
{
    const COleDateTime heute = COleDateTime::Parse("15.12.2026 09:00");
    // The comparison goes by days, not by the time. An end on 15.12.2026 without a time means
    // midnight, nine hours before heute, yet it counts as close and not as past. 14.12.2026 23:59
    // lies on the day before and is past.
    const std::pair<const char*, const char*> faelle[] = {
        {"01.01.2020", "liegt in der Vergangenheit."},
        {"14.12.2026 23:59", "liegt in der Vergangenheit."},
        {"15.12.2026", "liegt dicht am aktuellen Datum."},
        {"17.12.2026", "liegt dicht am aktuellen Datum."},
    };
    for (const auto& [ende, lage] : faelle)
        EXPECT_EQ(FahrplanperiodeLage(COleDateTime::Parse(ende), heute), lage) << ende;
}

TEST(Stellwerksname, UngueltigerNameWirdErklaertUndDerDialogOeffnetMitDemGetipptenText)
{
    TestOrdner o;
    o.umgebung.einstellungen.Stellwerk = "Eschenau Ef";
    FakeTextdialog dialog;
    FakeUebernahme uebernahme;
    // The slash makes the first answer invalid; the second opening must show "../Adorf" and not
    // the stored name, so the user can correct the typing.
    dialog.antworten = {std::string("../Adorf"), std::string("Adorf Süd")};
    int gezeigt = 0;
    const Stellwerkergebnis ergebnis = StellwerkAendern(o.umgebung, dialog, uebernahme, [&] { ++gezeigt; });

    EXPECT_EQ(ergebnis, Stellwerkergebnis::neuinitialisieren);
    EXPECT_EQ(dialog.gezeigt, (std::vector<std::string>{"Eschenau Ef", "../Adorf"}));
    ASSERT_EQ(o.meldungen.nachrichten.size(), 1u);
    EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten[0].text, "\"/\""));
    EXPECT_EQ(o.umgebung.einstellungen.Stellwerk, L1("Adorf Süd"));
    // The display is refreshed once, for the accepted name, and not for the refused attempt.
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(enthaeltZeile(o.Lesen("Tagesweiser.cfg"), L1("Stellwerk=Adorf Süd")));
}

TEST(Stellwerksname, GleicherNameOderAbbrechenAendertNichts)
{
    TestOrdner o;
    // A name of an older version is kept when it is confirmed unchanged, even one that would now be refused.
    o.umgebung.einstellungen.Stellwerk = "a/b";
    FakeTextdialog dialog;
    FakeUebernahme uebernahme;
    // The first call confirms the stored name, which must be compared before the name check, or
    // the slash would bring a message. The second call cancels.
    dialog.antworten = {std::string("a/b"), std::nullopt};
    int gezeigt = 0;
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, [&] { ++gezeigt; }), Stellwerkergebnis::unveraendert);
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, [&] { ++gezeigt; }), Stellwerkergebnis::unveraendert);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_TRUE(o.meldungen.nachrichten.empty());
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));
}

TEST(Stellwerksname, DieStatuszeileNenntDenNeuenNamenNichtsWennNichtsGeschah)
{
    Einstellungen e;
    e.Stellwerk = L1("Adorf Süd");
    EXPECT_EQ(Stellwerksmeldung(Stellwerkergebnis::neuinitialisieren, e), L1("Neue Stellwerksbezeichnung: Adorf Süd"));
    EXPECT_EQ(Stellwerksmeldung(Stellwerkergebnis::nichtGespeichert, e), ""); // the message box said it
    // No text at all is a different answer from an empty one: an empty string would not compare
    // equal to std::nullopt, so the caller can tell "nothing happened" from a message it should
    // leave blank.
    EXPECT_EQ(Stellwerksmeldung(Stellwerkergebnis::unveraendert, e), std::nullopt);
}

TEST(Stellwerksname, NichtGeschriebeneKonfigurationWirdGemeldetUndDerNameGiltWeiter)
{
    TestOrdner o;
    o.umgebung.einstellungen.Stellwerk = "Eschenau Ef";
    // A folder in the place of the configuration file cannot be replaced.
    std::filesystem::create_directory(o.Ordner() / "Tagesweiser.cfg");
    FakeTextdialog dialog;
    FakeUebernahme uebernahme;
    dialog.antworten = {std::string("Adorf")};
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, [] {}), Stellwerkergebnis::nichtGespeichert);
    EXPECT_EQ(o.umgebung.einstellungen.Stellwerk, "Adorf");
    // The first message comes from writing the configuration, the second from the renaming that
    // called it. The new name stays in force in memory, because no register was moved that would
    // have to go back.
    ASSERT_EQ(o.meldungen.nachrichten.size(), 2u);
    EXPECT_EQ(o.meldungen.nachrichten[0].titel, "Fehler");
    EXPECT_EQ(o.meldungen.nachrichten[1].text, "Achtung!\nKonfiguration konnte nicht aktualisiert werden!");
}

TEST(Schriftgroesse, OkSchreibtDenWertAbbrechenNicht)
{
    TestOrdner o;
    FakeZahlendialog dialog;
    // The queue serves three calls: cancel, 150 and 10. The shown values checked at the end follow
    // from it: 100 is the default, seen twice because cancelling keeps it, and 150 is the value
    // the second call saved.
    dialog.antworten = {std::nullopt, 150, 10};
    EXPECT_FALSE(SchriftgroesseAendern(o.umgebung, dialog));
    EXPECT_FALSE(o.Existiert("Tagesweiser.cfg"));
    EXPECT_TRUE(SchriftgroesseAendern(o.umgebung, dialog));
    EXPECT_TRUE(enthaeltZeile(o.Lesen("Tagesweiser.cfg"), "Schriftgroesse=150"));
    // Below 30 is accepted here; reading the configuration again makes it 30.
    EXPECT_TRUE(SchriftgroesseAendern(o.umgebung, dialog));
    EXPECT_TRUE(enthaeltZeile(o.Lesen("Tagesweiser.cfg"), "Schriftgroesse=10"));
    EXPECT_EQ(dialog.gezeigt, (std::vector<int>{100, 100, 150}));
}

TEST(Fahrplanende, DerGewaehlteTagWirdGeschrieben)
{
    TestOrdner o;
    // Year, month and day go in, followed by the time; the file holds day, month and year without
    // the time.
    FahrplanendeUebernehmen(o.umgebung, COleDateTime::Datum(2027, 6, 12, 0, 0, 0));
    EXPECT_TRUE(enthaeltZeile(o.Lesen("Tagesweiser.cfg"), "Fahrplanperiode=12.06.2027"));
}

TEST(Stellwerksname, NeuerNameOhneRegisterFragtUndJedeAntwortWirkt)
{
    struct Fall {
        // Index of the button chosen in the question, counted from 0 in the order of the button
        // texts checked below.
        std::size_t antwort;
        bool gelingt;
        Stellwerkergebnis ergebnis;
        const char* name;
        // Expected number of attempted moves, so it is 1 for the refused one too.
        std::size_t uebernommen;
    };
    // "Register ... übernehmen", the same refused by the move, "Neues leeres Register", "Abbrechen".
    const Fall faelle[] = {{0, true, Stellwerkergebnis::neuinitialisieren, "Adorf Stw", 1},
                           {0, false, Stellwerkergebnis::unveraendert, "Adorf Af", 1},
                           {1, true, Stellwerkergebnis::neuinitialisieren, "Adorf Stw", 0},
                           {2, true, Stellwerkergebnis::unveraendert, "Adorf Af", 0}};
    for (const Fall& f : faelle) {
        TestOrdner o;
        o.umgebung.einstellungen.Stellwerk = "Adorf Af";
        // This entries file is what gives the old name a register; without it no question would be
        // asked.
        o.Schreiben("Adorf AfTagesweiser.dat", "4711#15.12.2026#15.12.2026\r\n");
        FakeTextdialog dialog;
        dialog.antworten = {std::string("Adorf Stw")};
        FakeUebernahme uebernahme;
        uebernahme.gelingt = f.gelingt;
        o.meldungen.auswahlantworten = {f.antwort};
        EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, [] {}), f.ergebnis) << f.antwort;
        ASSERT_EQ(o.meldungen.auswahlfragen.size(), 1u);
        EXPECT_EQ(o.meldungen.auswahlfragen[0].text, L1("Für \"Adorf Stw\" gibt es noch kein Register."));
        EXPECT_EQ(o.meldungen.auswahlknoepfe[0],
                  (std::vector<std::string>{L1("Register von \"Adorf Af\" übernehmen"), "Neues leeres Register",
                                            "Abbrechen"}));
        EXPECT_EQ(o.umgebung.einstellungen.Stellwerk, f.name);
        EXPECT_EQ(uebernahme.uebernommen.size(), f.uebernommen);
        // Guards the index: with "Neues leeres Register" and "Abbrechen" no move is recorded and
        // the vector is empty.
        if (f.uebernommen > 0) {
            EXPECT_EQ(uebernahme.uebernommen[0], (std::pair<std::string, std::string>{"Adorf Af", "Adorf Stw"}));
        }
        // The configuration may appear only when the new name was accepted. After a refused move
        // or "Abbrechen" the old name is back in the settings and nothing has been written.
        EXPECT_EQ(o.Existiert("Tagesweiser.cfg"), f.ergebnis == Stellwerkergebnis::neuinitialisieren);
    }
}

TEST(Stellwerksname, OhneFrageWennDerNeueNameSeinRegisterHatOderDerAlteKeines)
{
    // The old name with an entries file and the new one with its own; the old name without one.
    const std::vector<std::vector<std::string>> faelle = {{"Adorf AfTagesweiser.dat", "Adorf StwTagesweiser.dat"},
                                                          {"Adorf AfBedarfszug.dat"}};
    for (const auto& dateien : faelle) {
        TestOrdner o;
        o.umgebung.einstellungen.Stellwerk = "Adorf Af";
        // Empty files are enough, as the decision depends on whether they exist and not on what
        // they hold.
        for (const std::string& datei : dateien)
            o.Schreiben(datei, "");
        FakeTextdialog dialog;
        dialog.antworten = {std::string("Adorf Stw")};
        FakeUebernahme uebernahme;
        EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme, [] {}), Stellwerkergebnis::neuinitialisieren);
        EXPECT_TRUE(o.meldungen.auswahlfragen.empty()) << dateien.size();
        EXPECT_TRUE(uebernahme.uebernommen.empty());
    }
}

// Unlike a rename without a register, a failed write here undoes the whole step. Keeping the new
// name would leave the register under "Adorf Stw" while the next start reads "Adorf Af" or no name
// from the configuration.
TEST(Stellwerksname, UebernommenesRegisterGehtZurueckWennDieKonfigurationNichtGeschriebenWird)
{
    TestOrdner o;
    o.umgebung.einstellungen.Stellwerk = "Adorf Af";
    o.Schreiben("Adorf AfTagesweiser.dat", "");
    std::filesystem::create_directory(o.Ordner() / "Tagesweiser.cfg");
    FakeTextdialog dialog;
    dialog.antworten = {std::string("Adorf Stw")};
    FakeUebernahme uebernahme;
    o.meldungen.auswahlantworten = {0};
    std::vector<std::string> gezeigt;
    EXPECT_EQ(StellwerkAendern(o.umgebung, dialog, uebernahme,
                               [&] { gezeigt.push_back(o.umgebung.einstellungen.Stellwerk); }),
              Stellwerkergebnis::unveraendert);
    EXPECT_EQ(uebernahme.zurueckgenommen, 1);
    EXPECT_EQ(o.umgebung.einstellungen.Stellwerk, "Adorf Af");
    // The display is refreshed twice, first with the new name and then with the old one, so the
    // caption does not keep a name that was given up.
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Adorf Stw", "Adorf Af"}));
    ASSERT_FALSE(o.meldungen.nachrichten.empty());
    EXPECT_TRUE(Enthaelt(o.meldungen.nachrichten.back().text, L1("Das Register behält seinen bisherigen Namen.")));
}
