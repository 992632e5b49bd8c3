/*
 * Turns the settings into a text file and back. Reading resets every setting to its default, lets
 * the first line choose between the keyed and the older positional form, and corrects the result
 * at the end. Writing builds the whole text in memory and replaces the file while holding the
 * write lock. Reader and writer share no table of keys, so a new setting needs its key spelled the
 * same in both.
 */
#include "config/Konfiguration.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/Einstellungsdialoge.h"
#include "store/Einlegung.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace {

const char* const dateiname = Dateinamen::Konfiguration;

// Six hex digits "RRGGBB"; each pair converted from its leading hex digits (none give 0).
int hexPaar(const std::string& paar)
{
    int wert = 0;
    for (const char c : paar) {
        int ziffer;
        if (c >= '0' && c <= '9')
            ziffer = c - '0';
        else if (c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        else
            break;
        // "1F" gives 1, then 1 * 16 + 15 = 31. The loop stops at the first character that is no
        // hex digit and keeps what it has so far.
        wert = wert * 16 + ziffer;
    }
    return wert;
}

// Reads red from the first two characters, green from the next two and blue from the last two, so
// "FF8000" gives 255, 128, 0. Short texts overlap: "FF" gives 255, 0, 255. The length checks are
// needed because substr throws when it starts beyond the end, and size() - 2 would wrap around for
// a text of one character or none.
Farbe farbeLesen(const std::string& text)
{
    Farbe f;
    f.rot = hexPaar(text.substr(0, 2));
    f.gruen = text.size() > 2 ? hexPaar(text.substr(2, 2)) : 0;
    f.blau = text.size() >= 2 ? hexPaar(text.substr(text.size() - 2)) : hexPaar(text);
    return f;
}

std::string farbeText(const Farbe& f)
{
    // Six digits and the closing zero need seven bytes; the masks below hold each part to two
    // digits, so the text cannot grow.
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "%02X%02X%02X", f.rot & 0xFF, f.gruen & 0xFF, f.blau & 0xFF);
    return puffer;
}

// Holds the wide number within the range of int instead of letting the cast change it: 3000000000
// becomes 2147483647. The range is symmetric, so the lowest result is -2147483647.
int zahl(const std::string& text)
{
    const long long w = GanzzahlWert(text);
    return w > 2147483647LL ? 2147483647 : w < -2147483647LL ? -2147483647 : static_cast<int>(w);
}

// The words must match exactly, as konfigurationText writes them. An empty or unknown word gives
// the order by departure.
Sortierung sortierungLesen(const std::string& wert)
{
    if (wert == "nachZugnummern")
        return Sortierung::nachZugnummern;
    if (wert == "nachAnkunft")
        return Sortierung::nachAnkunft;
    return Sortierung::nachAbfahrt;
}

// Flags that a non-empty value switches on; an empty value leaves them as they are.
bool* einschaltFlag(Einstellungen& e, const std::string& schluessel)
{
    if (schluessel == "Kopfmacherblau")
        return &e.Kopfmacherblau;
    if (schluessel == L1("KopfüberschreibtVia"))
        return &e.KopfueberschreibtVia;
    if (schluessel == L1("AuSendüberschreibtVia"))
        return &e.AuSendueberschreibtVia;
    if (schluessel == L1("AuSend überschreibt Kopfmacher"))
        return &e.AuSendueberschreibtKopfmacher;
    if (schluessel == "Via-Farben drucken")
        return &e.ViaFarbenDrucken;
    if (schluessel == "Kopfmacherunterstreichen")
        return &e.Kopfmacherunterstreichen;
    if (schluessel == "FahrzeugvorZugnummer")
        return &e.FahrzeugvorZugnummer;
    if (schluessel == "auSendSpalte2")
        return &e.auSendSpalte2;
    if (schluessel == "auSendZugnummerrot")
        return &e.auSendZugnummerrot;
    return nullptr;
}

// Colours and texts addressed by key, numbered ones included.
Farbe* farbe(Einstellungen& e, const std::string& schluessel)
{
    if (schluessel == "HintergrundfarbeKopf")
        return &e.HintergrundfarbeKopf;
    if (schluessel == "SchriftfarbeKopf")
        return &e.SchriftfarbeKopf;
    for (int i = 0; i < 4; ++i) {
        // The keys count from 1 and the arrays from 0: "SchriftfarbeVia3" addresses index 2.
        const std::string n = std::to_string(i + 1);
        if (schluessel == "HintergrundfarbeVia" + n)
            return &e.HintergrundfarbeVia[i];
        if (schluessel == "SchriftfarbeVia" + n)
            return &e.SchriftfarbeVia[i];
    }
    return nullptr;
}

// Takes the lines in whatever order they stand. A key without a line keeps its default, and an
// unknown key, or a line without "=", changes nothing. When a text, number or colour comes twice,
// the later line wins.
void schluesselWertLesen(Einstellungen& e, std::istream& datei)
{
    std::string zeile;
    while (ZeileLesen(datei, zeile)) {
        const auto [schluessel, wert] = SchluesselWert(zeile);
        if (schluessel == "Stellwerk")
            e.Stellwerk = wert;
        else if (schluessel == "Backupverzeichniss")
            e.Backupverzeichniss = wert;
        else if (schluessel == "Aufbewahrung")
            e.Aufbewahrung = zahl(wert);
        else if (schluessel == "Vorschautage")
            e.Vorschautage = zahl(wert);
        else if (schluessel == "Schriftgroesse")
            e.Schriftgroesse = zahl(wert);
        else if (schluessel == "Fahrplanperiode")
            e.Fahrplanperiode = COleDateTime::Parse(wert);
        else if (schluessel == "Zeites Backup")
            e.ZeitesBackup = !wert.empty();
        else if (schluessel == "mitKopf" || schluessel == "Sound") {
            // These two work the other way round from the flags of einschaltFlag: only an empty
            // value counts, and it switches off. Another value leaves the setting as it is.
            if (wert.empty())
                (schluessel == "Sound" ? e.Sound : e.mitKopf) = false;
        } else if (schluessel == "Sortierung")
            e.sortierung = sortierungLesen(wert);
        else if (schluessel == "Supportkontakt")
            e.Supportkontakt = wert;
        else if (bool* flag = einschaltFlag(e, schluessel)) {
            // The word itself is not compared, only whether there is one. No line can switch such
            // a flag off again, so a second, empty line for the same key has no effect.
            if (!wert.empty())
                *flag = true;
        } else if (Farbe* f = farbe(e, schluessel))
            *f = farbeLesen(wert);
        else
            for (int i = 0; i < 4; ++i)
                if (schluessel == "KeyVia" + std::to_string(i + 1))
                    e.KeyVia[i] = wert;
    }
}

// The older form: one value per line after the signal-box name; a missing line keeps the default.
void ohneKopfLesen(Einstellungen& e, std::istream& datei)
{
    std::string zeile;
    // Each call takes the next line into the shared `zeile`, so the order of the blocks below is
    // the file format. Moving one would read the values of the others wrongly.
    auto naechste = [&]() { return ZeileLesen(datei, zeile); };
    if (naechste())
        e.Aufbewahrung = zahl(zeile);
    if (naechste())
        e.Backupverzeichniss = zeile;
    if (naechste())
        e.Fahrplanperiode = COleDateTime::Parse(zeile);
    // Here a line that is present sets its flag both ways, on for some text and off for an empty
    // line, unlike in the keyed form.
    bool* flags1[] = {&e.Kopfmacherblau, &e.Kopfmacherunterstreichen};
    for (bool* f : flags1)
        if (naechste())
            *f = !zeile.empty();
    if (naechste())
        e.HintergrundfarbeKopf = farbeLesen(zeile);
    bool* flags2[] = {&e.FahrzeugvorZugnummer, &e.auSendSpalte2, &e.auSendZugnummerrot, &e.mitKopf, &e.Sound};
    for (bool* f : flags2)
        if (naechste())
            *f = !zeile.empty();
    if (naechste())
        e.Vorschautage = zahl(zeile);
    if (naechste())
        e.Schriftgroesse = zahl(zeile);
    if (naechste())
        e.sortierung = sortierungLesen(zeile);
}

// The second backup's folder is taken as stored, whether its stick is plugged in or not: it is a setting, and the
// next write of any setting must not lose it. Whether it can be reached now is the backup's business (Zweitsicherung).
void korrigieren(Einstellungen& e, const COleDateTime& heute)
{
    if (e.Aufbewahrung < 33)
        e.Aufbewahrung = 34;
    // A period that has already ended is moved up to today, and the next write stores that date.
    if (e.Fahrplanperiode < heute)
        e.Fahrplanperiode = heute;
    // A size typed by an earlier version beyond what the dialog takes now (999: one row filled the list) is held too.
    e.Schriftgroesse = std::clamp(e.Schriftgroesse, SchriftgroesseBereich.von, SchriftgroesseBereich.bis);
}

// Off is written as the key with nothing after "=", for example "Sound=", because the reader looks
// only at whether the value is empty. `wortAn` must therefore never be empty.
std::string flagZeile(const std::string& schluessel, bool an, const std::string& wortAn)
{
    return schluessel + "=" + (an ? wortAn : std::string());
}

// Writes the keyed form, whichever form was read, so the first save turns an older file into the
// new one. "Version2" has to be the first line, since KonfigurationLesen chooses the reader by it.
std::string konfigurationText(const Einstellungen& e)
{
    std::ostringstream t;
    auto zeile = [&t](const std::string& z) { t << z << "\r\n"; };
    zeile("Version2");
    zeile("Stellwerk=" + e.Stellwerk);
    zeile("Aufbewahrung=" + std::to_string(e.Aufbewahrung));
    zeile(flagZeile("Zeites Backup", e.ZeitesBackup, "ja"));
    zeile("Backupverzeichniss=" + e.Backupverzeichniss);
    zeile("Fahrplanperiode=" + e.Fahrplanperiode.Format("%d.%m.%Y"));
    zeile(flagZeile("Kopfmacherblau", e.Kopfmacherblau, "Kopfmacherblau"));
    zeile(flagZeile(L1("KopfüberschreibtVia"), e.KopfueberschreibtVia, L1("überschreiben")));
    zeile(flagZeile(L1("AuSendüberschreibtVia"), e.AuSendueberschreibtVia, L1("überschreiben")));
    // Off is written under a key without blanks that the reader does not know; the default off reads back.
    zeile(e.AuSendueberschreibtKopfmacher ? L1("AuSend überschreibt Kopfmacher=überschreiben")
                                          : L1("AuSendüberschreibtKopfmacher="));
    zeile(flagZeile("Via-Farben drucken", e.ViaFarbenDrucken, "drucken"));
    zeile(flagZeile("Kopfmacherunterstreichen", e.Kopfmacherunterstreichen, "unterstreichen"));
    zeile("HintergrundfarbeKopf=" + farbeText(e.HintergrundfarbeKopf));
    zeile(flagZeile("FahrzeugvorZugnummer", e.FahrzeugvorZugnummer, "FzVorSpalte1"));
    zeile(flagZeile("auSendSpalte2", e.auSendSpalte2, "auSendSpalte2"));
    zeile(flagZeile("auSendZugnummerrot", e.auSendZugnummerrot, "auSendZugnummerRot"));
    zeile(flagZeile("mitKopf", e.mitKopf, "mitKopf"));
    zeile(flagZeile("Sound", e.Sound, "sound"));
    zeile("Vorschautage=" + std::to_string(e.Vorschautage));
    zeile("Schriftgroesse=" + std::to_string(e.Schriftgroesse));
    zeile(e.sortierung == Sortierung::nachZugnummern ? "Sortierung=nachZugnummern"
          : e.sortierung == Sortierung::nachAnkunft  ? "Sortierung=nachAnkunft"
                                                     : "Sortierung=nachAbfahrt");
    for (int i = 0; i < 4; ++i)
        zeile("HintergrundfarbeVia" + std::to_string(i + 1) + "=" + farbeText(e.HintergrundfarbeVia[i]));
    zeile("SchriftfarbeKopf=" + farbeText(e.SchriftfarbeKopf));
    for (int i = 0; i < 4; ++i)
        zeile("SchriftfarbeVia" + std::to_string(i + 1) + "=" + farbeText(e.SchriftfarbeVia[i]));
    for (int i = 0; i < 4; ++i)
        zeile("KeyVia" + std::to_string(i + 1) + "=" + e.KeyVia[i]);
    // Written only when it differs from the default; a file without this line gets the default
    // back on reading.
    if (e.Supportkontakt != Einstellungen().Supportkontakt)
        zeile("Supportkontakt=" + e.Supportkontakt);
    return t.str();
}

} // namespace

std::pair<std::string, std::string> SchluesselWert(const std::string& zeile)
{
    // Only the first "=" splits, so a value may hold more of them: "KeyVia1=A=B" gives "KeyVia1"
    // and "A=B".
    const size_t p = zeile.find('=');
    if (p == std::string::npos)
        return {std::string(), zeile};
    return {zeile.substr(0, p), zeile.substr(p + 1)};
}

bool OhneStellwerksnamen(const Einstellungen& einstellungen)
{
    return einstellungen.Stellwerk == Platzhalterstellwerk;
}

void KonfigurationLesen(Umgebung& umgebung)
{
    const COleDateTime heute = umgebung.uhr.Heute();
    Einstellungen& e = umgebung.einstellungen;
    // Clears what an earlier read or a dialog has set; otherwise a key that the file lacks would
    // keep its old value instead of the default.
    e = Einstellungen();
    // Today stands in for a period end that the file does not give.
    e.Fahrplanperiode = heute;

    const std::filesystem::path pfad = umgebung.Pfad(dateiname);
    Lesestrom datei(pfad);
    if (!datei) {
        // Returns with the defaults and today's date; the corrections below are not applied to
        // them.
        e.Stellwerk = Platzhalterstellwerk;
        Protokollieren(umgebung, PfadText(pfad) + " Fehlercode: 0");
        return;
    }
    std::string erste;
    ZeileLesen(datei, erste);
    // In the older form the first line is the name itself. In the keyed form it holds the heading
    // only until the "Stellwerk" line replaces it.
    e.Stellwerk = erste;
    if (erste == "Version2")
        schluesselWertLesen(e, datei);
    else
        ohneKopfLesen(e, datei);
    // Comes after both readers, so that the limits hold for either form.
    korrigieren(e, heute);
}

bool KonfigurationSchreiben(Umgebung& umgebung)
{
    const std::filesystem::path pfad = umgebung.Pfad(dateiname);
    // Held until the function returns, so the replacement of the file falls within the lock.
    // Without the lock nothing is written.
    const Schreibsperre sperre(umgebung);
    if (!sperre.Erhalten())
        return false;
    // The text comes from the settings in memory, not from the file, so settings must be changed
    // in `umgebung` before this call.
    if (DateiErsetzen(pfad, konfigurationText(umgebung.einstellungen)))
        return true;
    Protokollieren(umgebung, PfadText(pfad) + " Fehlercode: 0");
    umgebung.meldungen.Nachricht(
        L1("Die Configuration konnte nicht gespeichert werden!\nStellen sie sicher, dass das Programm auf einem "
           "beschreibbaren Medium ausgeführt wird,\nund auf diesem ausreichend Speicherplatz frei ist.\nSollte das "
           "Problem weiter bestehen wenden Sie sich an ") +
            umgebung.einstellungen.Supportkontakt,
        "Fehler", true);
    return false;
}
