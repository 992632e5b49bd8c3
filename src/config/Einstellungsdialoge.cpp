/*
 * Changes single settings through small dialogs: retention period, signal-box name, font size and
 * end of the timetable period. The flows change the settings in memory first and then call
 * KonfigurationSchreiben, which gets the whole Umgebung. Dialogs, messages and the takeover of the
 * register come in as interfaces, so the flows themselves need no window. The helpers for numbers
 * and names only judge or convert text and leave the settings alone. The change of the signal-box
 * name is the one flow that undoes its steps when writing fails after a takeover.
 */
#include "config/Einstellungsdialoge.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/Konfiguration.h"
#include "store/Schreibsperre.h"

const char* const GanzzahlHinweis = "Geben Sie eine ganze Zahl ein.";

namespace {

// Bytes a signal-box name may take in a file name: the longest name it is part of is a monthly or daily backup,
// "Backup_" + name + "_t4Donnerstag" + date + ".bak" (34 bytes besides the name), and 255 bytes is the limit of
// the usual Linux file systems; some room is left for temporary names.
constexpr std::size_t MaxStellwerkBytes = 200;

// Covers the control ranges of ISO 8859-1 on both sides of the printable characters, and DEL. The
// no-break space 0xA0 lies just outside and is allowed inside a name.
bool istSteuerzeichen(unsigned char c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// Characters no file name may hold on Windows, the separators of both systems among them. A name is refused on every
// system: the program folder may be carried to Windows.
const char* const verboteneZeichen = "/\\:*?\"<>|";

// The device name that a name (ISO 8859-1) stands for on Windows, as typed: the part before the first dot, without
// blanks at its end, is CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9 or LPT1 to LPT9 (also with the superscript
// digits ¹ ² ³), in any case. "CON" becomes the file "CON.log", which Windows opens as the console. Empty for any
// other name.
std::string geraetename(const std::string& name)
{
    // Without a dot find gives npos and the whole name is taken. "con .alt" is cut to "con " and
    // then to "con", which matches CON; the spelling as typed is returned for the message.
    std::string teil = name.substr(0, name.find('.'));
    while (!teil.empty() && teil.back() == ' ')
        teil.pop_back();
    std::string gross = teil;
    for (char& c : gross)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const char* geraet : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (gross == geraet)
            return teil;
    const std::string ziffern = "123456789\xB9\xB2\xB3";
    // Each superscript digit is a single byte in ISO 8859-1, so the length of four holds for them
    // too. "COM10" has five bytes and "COM0" a digit not in the list, so both are allowed.
    if (gross.size() == 4 && (gross.compare(0, 3, "COM") == 0 || gross.compare(0, 3, "LPT") == 0) &&
        ziffern.find(gross[3]) != std::string::npos)
        return teil;
    return {};
}

} // namespace

// Accepts blanks or tabs at the ends, one sign and at least one digit, and nothing else: " +42 "
// gives 42, while "4 2", "-" and the empty text give no value.
std::optional<int> GanzzahlLesen(const std::string& text)
{
    std::size_t i = 0;
    auto leer = [&text](std::size_t p) { return p < text.size() && (text[p] == ' ' || text[p] == '\t'); };
    while (leer(i))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';
    const std::size_t ziffernAnfang = i;
    long long wert = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        wert = wert * 10 + (text[i++] - '0');
        // Stops long digit strings before wert can overflow. The limit is one above INT_MAX so
        // that "-2147483648" gets through; the same digits without the minus are refused by the
        // range check at the end.
        if (wert > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (i == ziffernAnfang)
        return std::nullopt;
    while (leer(i))
        ++i;
    if (i != text.size())
        return std::nullopt;
    if (negativ)
        wert = -wert;
    if (wert > INT_MAX || wert < INT_MIN)
        return std::nullopt;
    return static_cast<int>(wert);
}

// The result holds either the number and an empty text or no number and the hint to show. Both
// limits belong to the valid range; without a range any int is accepted.
Zahleingabe ZahleingabePruefen(const std::string& text, const std::optional<Drehbereich>& gueltig)
{
    const std::optional<int> zahl = GanzzahlLesen(text);
    if (!zahl)
        return {std::nullopt, GanzzahlHinweis};
    if (gueltig && (*zahl < gueltig->von || *zahl > gueltig->bis))
        return {std::nullopt, "Geben Sie eine ganze Zahl zwischen " + std::to_string(gueltig->von) + " und " +
                                  std::to_string(gueltig->bis) + " ein."};
    return {zahl, {}};
}

// Text that is no number counts as the previous value. The sum is formed in long long so that it
// cannot overflow near INT_MAX, then limited: with 34 to 366, "360" and a step of 10 give 366, and
// "5" with a step of 1 jumps to 34. The range must not be reversed, as std::clamp requires von <=
// bis.
int Drehschritt(const std::string& text, int bisher, int schritt, Drehbereich bereich)
{
    const long long neu = static_cast<long long>(GanzzahlLesen(text).value_or(bisher)) + schritt;
    return static_cast<int>(std::clamp<long long>(neu, bereich.von, bereich.bis));
}

void AufbewahrungsdauerAendern(Umgebung& umgebung, Zahlendialog& dialog, int& dialogwert)
{
    Einstellungen& e = umgebung.einstellungen;
    if (!dialog.Oeffnen(dialogwert) || dialogwert == e.Aufbewahrung)
        return;
    e.Aufbewahrung = dialogwert;
    // The short value is already in the settings while this loop runs. Cancelling the dialog here
    // does not end it: the value stays too short, so the message and the dialog come again until a
    // sufficient number is confirmed.
    while (e.Aufbewahrung < MindestAufbewahrung) {
        umgebung.meldungen.Nachricht(
            L1("ACHTUNG!\nAnordnungen über den Zugverkehr sind bis zum Ablauf des folgenden Kalenderhalbjahres "
               "aufzubewahren!\nUm dies durch die Monatsbackups zu gewährleisten beträgt die "
               "mindestaufbewahrungsdauer 34 Tage!\nBitte mindestes 34Tage angeben!"),
            Programmname);
        if (dialog.Oeffnen(dialogwert))
            e.Aufbewahrung = dialogwert;
    }
    // Written only after the loop, so this flow does not save a value below the minimum.
    KonfigurationSchreiben(umgebung);
    umgebung.meldungen.Nachricht(
        L1("ACHTUNG!\nMit der nächsten vorgenommenen Eintragung werden ALLE Eintragungen, deren\nGültigkeit mehr "
           "als ") +
            std::to_string(e.Aufbewahrung) +
            L1(" Tage abgelaufen ist unwiderruflich gelöscht!(Ausgenommen Backups)\nGgf. die Aufbedwahrungsdauer "
               "ändern!"),
        Programmname);
}

// Returns the first reason against the name as an ISO 8859-1 message, or nothing when it can be
// used. The conversion comes first because the checks after it look at single ISO 8859-1 bytes. An
// empty name is not looked for here; EinrichtungPruefen asks about that before it calls this.
std::optional<std::string> StellwerksnameFehler(const std::string& utf8)
{
    const std::string vorne = L1("Diese Stellwerksbezeichnung kann nicht verwendet werden.\n");
    const std::string hinten = L1("\nBitte geben Sie eine andere Bezeichnung ein.");
    std::string name;
    if (!Latin1AusUtf8(utf8, name))
        return vorne +
               L1("Sie enthält Zeichen, die die Datendateien nicht speichern können (erlaubt sind Buchstaben mit "
                  "Umlauten und Akzenten, Ziffern, Leer- und Satzzeichen).") +
               hinten;
    if (name.find_first_of(verboteneZeichen) != std::string::npos)
        return vorne +
               L1("Sie wird Teil der Dateinamen und darf deshalb keines der Zeichen \"/\", \"\\\", \":\", \"*\", "
                  "\"?\", \"<\", \">\", \"|\" und kein Anführungszeichen (\") enthalten.") +
               hinten;
    if (std::any_of(name.begin(), name.end(), [](char c) { return istSteuerzeichen(static_cast<unsigned char>(c)); }))
        return vorne + L1("Sie darf keine Steuerzeichen wie Zeilenumbrüche oder Tabulatoren enthalten.") + hinten;
    if (name == "." || name == "..")
        return vorne + L1("Sie wird Teil der Dateinamen und darf deshalb nicht nur \".\" oder \"..\" sein.") + hinten;
    if (const std::string geraet = geraetename(name); !geraet.empty())
        return vorne + L1("Sie wird Teil der Dateinamen, und \"") + geraet +
               L1("\" ist unter Windows der Name eines Geräts: Die Bezeichnung darf weder so lauten noch damit vor "
                  "einem Punkt beginnen.") +
               hinten;
    // Measured on the UTF-8 text, where an umlaut takes two bytes: 100 times "ü" is exactly 200
    // bytes and passes, 101 times is 202 and is refused.
    if (utf8.size() > MaxStellwerkBytes)
        return vorne + L1("Sie ist zu lang für die Dateinamen des Programms.") + hinten;
    return std::nullopt;
}

// Removes blanks and no-break spaces at both ends, in any mixture, and keeps those inside the
// name. A name of nothing but blanks becomes empty.
std::string StellwerksnameBereinigen(const std::string& utf8)
{
    const std::string nbsp = "\xC2\xA0";
    size_t anfang = 0;
    size_t ende = utf8.size();
    for (;;) {
        if (anfang < ende && utf8[anfang] == ' ')
            ++anfang;
        else if (ende - anfang >= 2 && utf8.compare(anfang, 2, nbsp) == 0)
            anfang += 2;
        else
            break;
    }
    for (;;) {
        // Both bytes of the no-break space are compared, since "à" also ends in 0xA0 and must
        // stay. The conditions keep ende from falling below anfang, so the length passed to substr
        // cannot wrap around.
        if (ende > anfang && utf8[ende - 1] == ' ')
            --ende;
        else if (ende - anfang >= 2 && utf8.compare(ende - 2, 2, nbsp) == 0)
            ende -= 2;
        else
            break;
    }
    return utf8.substr(anfang, ende - anfang);
}

Registerwahl RegisterFragen(Umgebung& umgebung, const std::string& alt, const std::string& neu)
{
    const std::vector<std::string> knoepfe = {L1("Register von \"") + alt + L1("\" übernehmen"),
                                              "Neues leeres Register", "Abbrechen"};
    // The case numbers are positions in knoepfe, so reordering the buttons means reordering the
    // cases. Any other answer counts as cancelling.
    switch (umgebung.meldungen.Auswahl(L1("Für \"") + neu + "\" gibt es noch kein Register.", Programmname, knoepfe)) {
    case 0: return Registerwahl::uebernehmen;
    case 1: return Registerwahl::neuLeer;
    default: return Registerwahl::abbrechen;
    }
}

namespace {

bool istDatei(const std::filesystem::path& pfad)
{
    // With the error code a missing or unreachable path gives false instead of an exception.
    std::error_code fehler;
    return std::filesystem::is_regular_file(pfad, fehler);
}

// The new name needs the question: it has no entries file of its own, and the old name has one.
bool registerFrageNoetig(const Umgebung& umgebung, const std::string& alt, const std::string& neu)
{
    return !istDatei(umgebung.Pfad(neu + Dateinamen::Eintraege)) && istDatei(umgebung.Pfad(alt + Dateinamen::Eintraege));
}

const char* const nichtAktualisiert = "Achtung!\nKonfiguration konnte nicht aktualisiert werden!";

} // namespace

// Asks until the name is usable, unchanged or cancelled, then settles what happens to the old
// register, and only then changes the setting. The dialog works in UTF-8, while settings and file
// names use ISO 8859-1. zeigen is called after each change of e.Stellwerk, so the display follows
// the undoing as well.
Stellwerkergebnis StellwerkAendern(Umgebung& umgebung, Textdialog& dialog, Registeruebernahme& uebernahme,
                                   const std::function<void()>& zeigen)
{
    Einstellungen& e = umgebung.einstellungen;
    // Compares in the encoding of the settings; text that cannot be converted is not the name in
    // use and goes on to the checks.
    auto istDerNameInGebrauch = [&e](const std::string& utf8) {
        std::string name;
        return Latin1AusUtf8(utf8, name) && name == e.Stellwerk;
    };
    // Lives outside the loop, so the dialog gets the refused text again and not the stored name.
    std::string text = Utf8AusLatin1(e.Stellwerk);
    std::string neu;
    for (;;) {
        if (!dialog.Oeffnen(text))
            return Stellwerkergebnis::unveraendert;
        // The name in use is never refused or trimmed, even one written by an older version: its files keep their
        // names.
        if (istDerNameInGebrauch(text))
            return Stellwerkergebnis::unveraendert;
        neu = StellwerksnameBereinigen(text);
        // Asked a second time because trimming can lead back to the current name, for instance
        // when only a blank was added at its end.
        if (istDerNameInGebrauch(neu))
            return Stellwerkergebnis::unveraendert;
        const auto fehler = StellwerksnameFehler(neu);
        if (!fehler)
            break;
        umgebung.meldungen.Nachricht(*fehler, Programmname);
    }
    const std::string alt = e.Stellwerk;
    const std::string name = Latin1AusUtf8(neu);
    // The companion reads the name from the configuration: no writer comes between the renamed files and the name
    // written.
    std::optional<Schreibsperre> sperre;
    bool uebernommen = false;
    if (registerFrageNoetig(umgebung, alt, name)) {
        switch (RegisterFragen(umgebung, alt, name)) {
        case Registerwahl::abbrechen: return Stellwerkergebnis::unveraendert;
        case Registerwahl::neuLeer: break;
        case Registerwahl::uebernehmen:
            // Kept in the optional outside the switch, so the lock object lives until the function
            // returns and spans the takeover, the writing and a possible undoing.
            sperre.emplace(umgebung);
            // The order of the two conditions matters: without the lock Uebernehmen is not called,
            // and the old name stays in use.
            if (!sperre->Erhalten() || !uebernahme.Uebernehmen(alt, name))
                return Stellwerkergebnis::unveraendert;
            uebernommen = true;
            break;
        }
    }
    e.Stellwerk = name;
    zeigen();
    if (KonfigurationSchreiben(umgebung))
        return Stellwerkergebnis::neuinitialisieren;
    // After a takeover the name in the settings and the register files have to match again, so
    // both go back to the old name. Without one there are no files to undo: the new name stays in
    // memory and the result says that it was not saved.
    if (uebernommen) {
        e.Stellwerk = alt;
        uebernahme.Zuruecknehmen();
        zeigen();
        umgebung.meldungen.Nachricht(std::string(nichtAktualisiert) +
                                         L1("\nDas Register behält seinen bisherigen Namen."),
                                     Programmname);
        return Stellwerkergebnis::unveraendert;
    }
    umgebung.meldungen.Nachricht(nichtAktualisiert, Programmname);
    return Stellwerkergebnis::nichtGespeichert;
}

// Three different answers: no value when nothing changed, a text with the new name, and an
// existing but empty text when saving failed. Callers must not treat the empty text as no value.
std::optional<std::string> Stellwerksmeldung(Stellwerkergebnis ergebnis, const Einstellungen& einstellungen)
{
    switch (ergebnis) {
    case Stellwerkergebnis::unveraendert: return std::nullopt;
    case Stellwerkergebnis::neuinitialisieren: return "Neue Stellwerksbezeichnung: " + einstellungen.Stellwerk;
    case Stellwerkergebnis::nichtGespeichert: return std::string();
    }
    return std::nullopt;
}

bool SchriftgroesseAendern(Umgebung& umgebung, Zahlendialog& dialog)
{
    // A copy, so that a cancelled dialog leaves the setting as it was. The result true means that
    // the dialog was confirmed.
    int wert = umgebung.einstellungen.Schriftgroesse;
    if (!dialog.Oeffnen(wert))
        return false;
    umgebung.einstellungen.Schriftgroesse = wert;
    KonfigurationSchreiben(umgebung);
    return true;
}

// Only words the finding and does not decide whether the end is too near: a date far ahead gets
// the second text too, as does an invalid one. Whole days are compared, so an end today is not yet
// in the past. The text continues a sentence begun by the caller, as in EinrichtungPruefen.
std::string FahrplanperiodeLage(const COleDateTime& ende, const COleDateTime& heute)
{
    if (ende.IstGueltig() && ende.Mitternacht() < heute.Mitternacht())
        return "liegt in der Vergangenheit.";
    return "liegt dicht am aktuellen Datum.";
}

// Takes the date as it is, time of day included; checks belong before the call.
void FahrplanendeUebernehmen(Umgebung& umgebung, const COleDateTime& ende)
{
    umgebung.einstellungen.Fahrplanperiode = ende;
    KonfigurationSchreiben(umgebung);
}
