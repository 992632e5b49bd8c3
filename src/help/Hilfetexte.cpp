/*
 * Supplies the German help texts and opens plain files for reading from the help commands. Each
 * text function builds its string anew from a literal on every call and returns it by value, so
 * nothing is cached or shared. The path functions turn a file name from Dateinamen into a full
 * path through Umgebung, without testing whether the file is there. That test belongs to
 * DateiAnsehen, which takes such a path, checks it, and then either hands it to the editor or
 * tells the user why nothing opened.
 */
#include "help/Hilfetexte.h"

#include <system_error>

#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "platform/Texteditor.h"

// The text describes behaviour that lives in other classes, so it has to be changed along with
// them. The presets for AM and BIS and the changing button label come from Zugnummernpruefung:
// BedarfszugAnkreuzen sets the span from today to the end of the timetable period, and the label
// switches between "Bedarfszug anlegen", "Bedarfszug einlegen", "Einlegung ändern" and
// "Speichern". The other details that come from the template are copied there by
// InFormularUebernehmen, which keeps only the period of the form.
std::string Anleitungstext()
{
    // The compiler joins the adjacent literals into one string before L1 converts it. A line break
    // in the source therefore adds nothing: a wrapped sentence needs its own blank at the end of
    // the piece, and a new line in the box needs an explicit \n. Use only characters that ISO
    // 8859-1 has; typographic quotes, long dashes and the euro sign are not among them, while
    // umlauts are.
    return L1(
        "Anleitung für den digitalen Tagesweiser \n"
        "Die Eingaben sollten sich überwiegend selbst erklären, hier die Besonderheiten:\n"
        "Wenn das Datumsfeld AM geändert wird, wird das Datum automatisch für das Feld BIS übernommen, da der "
        "allergrößte Teil der Eintragungen ja Eintagsfliegen sind.\n"
        "\n"
        "Betra eintragen:\n"
        "Als Zugnummer wird die Nummer der Betra eingetragen und das Kästchen \"Betra\" angehakt. Die Betra "
        "erscheint dann in der Tagesliste als Betra und nicht als Zug. Gilt die Betra für mehrere Tage, wird der "
        "ganze Zeitraum mit AM und BIS angegeben.\n"
        "\n"
        "Bedarfszüge kennzeichnen:\n"
        "Zuerst wird der Grundfahrplan des Bedarfszuges angelegt: Zugnummer eingeben, das Kästchen \"Bedarfszug\" "
        "anhaken und den Fahrplan mit seinem Gültigkeitszeitraum und seinen Verkehrstagen eintragen. AM ist dabei "
        "mit dem heutigen Tag vorbelegt, BIS mit dem Datum im Feld \"Ende der Fahrplanperiode\". Nach dem Speichern "
        "des Grundfahrplans wird der Zug für den Zeitraum eingelegt, in dem er fahren soll.\n"
        "Ist der Grundfahrplan einmal angelegt, genügen später die Zugnummer und der Zeitraum: alle übrigen Angaben "
        "kommen aus dem Grundfahrplan.\n"
        "Beispiel: Der Bedarfszug 61234 soll am 15.12. fahren. Zugnummer 61234 eingeben, AM und BIS auf 15.12. "
        "setzen und speichern. Die Beschriftung der Schaltfläche zum Speichern zeigt dabei immer an, was beim "
        "nächsten Speichern geschieht.\n"
        "Wird ein Bedarfszug an einem Tag eingelegt, der nicht zu seinen Verkehrstagen gehört, wird er an diesem Tag "
        "NICHT eingetragen!\n"
        "\n"
        "Bisherige Gültigkeit:\n"
        "Gibt es zu der Zugnummer schon eine Eintragung, wird unter den Datumsfeldern in Klammern angezeigt, von "
        "wann bis wann sie bisher gilt.\n"
        "\n"
        "Verkehrstage:\n"
        "Umfasst der Zeitraum mehrere Tage, werden automatisch alle Wochentage ausgewählt, die darin vorkommen. "
        "Nicht gewünschte Tage können danach abgewählt werden. Bei Bedarfszügen geschieht das nicht: sie behalten "
        "die Verkehrstage, die beim Anlegen des Grundfahrplans gewählt wurden.\n"
        "\n"
        "Tastatur:\n"
        "Strg+S speichert aus jedem Feld. Alt mit dem unterstrichenen Buchstaben drückt eine Schaltfläche oder ein "
        "Kästchen. In den Verkehrstagen und den Kästchen links unten wechseln die Pfeiltasten. Strg+Alt+Z (Menü "
        "\"Änderungen\") nimmt die letzte Änderung dieses Fensters nach einer Rückfrage zurück; Strg+Z bleibt "
        "den Textfeldern.\n"
        "\n"
        "Löschen:\n"
        "Zum Löschen werden die Zug- bzw. Betranummer und der Zeitraum angegeben, dann \"löschen\" drücken.\n"
        "Beispiel 1: Der Zug 4711 ist vom 4.7. bis 10.7. eingetragen und soll ganz entfallen: Zugnummer 4711, AM "
        "4.7. und BIS 10.7. angeben und löschen.\n"
        "Beispiel 2: Der Zug 4711 soll nur am 7.7. entfallen: Zugnummer 4711, AM 7.7. und BIS 7.7. angeben und "
        "löschen. Vom 4.7. bis 6.7. und vom 8.7. bis 10.7. bleibt er eingetragen.\n"
        "ACHTUNG: Es werden ALLE Eintragungen dieser Nummer im gesamten angegebenen Zeitraum gelöscht! Deshalb "
        "vor dem Löschen Zugnummer, AM und BIS genau prüfen.");
}

// The answer about "Ende der Fahrplanperiode" matches Zugnummernpruefung::BedarfszugAnkreuzen,
// which takes the end of a new template's span from that setting. If the preset changes, this
// answer and the passage on "Bedarfszüge kennzeichnen" in Anleitungstext must change together.
std::string FrageUndAntwortText()
{
    // A question ends with one \n and an answer with two, which makes the blank line between the
    // pairs; the last piece has none, so the box does not end in empty lines.
    return L1("Frage: Wie markiere ich, dass ein Zug gefahren ist?\n"
              "Antwort: Einfach mit der rechten Maustaste auf den Zug klicken.\n"
              "\n"
              "Frage: Wieso ändert sich das Datum BIS, wenn ich das Datum AM ändere?\n"
              "Antwort: Weil die allermeisten Eintragungen nur für einen einzigen Tag gelten.\n"
              "\n"
              "Frage: Wie ändere ich eine Eintragung?\n"
              "Antwort: Doppelt auf den Zug klicken. Die Fahrplanelemente werden in die Eingabefelder übernommen; "
              "dort ändern und speichern.\n"
              "\n"
              "Frage: Wozu ist das Feld \"Ende der Fahrplanperiode\"?\n"
              "Antwort: Es ist das vorbelegte Ende des Grundfahrplans, wenn ein neuer Bedarfszug angelegt wird.\n"
              "Tipp: Züge, die ausfallen, gleich als Bedarfszüge anlegen.");
}

// States promises about the record of changes, both what it covers and what it does not, so a
// change to how entries are sealed, copied or checked has to be carried over here. For the
// on-demand trains the record is fed by Bedarfszugtabelle::Speichern, which passes
// NachweisdateiBedarfszuege along when it writes.
std::string NachweisSicherheitText()
{
    // The file names in this text are typed out and not taken from Dateinamen, so renaming the
    // record or its set-aside copies does not change what the user reads here.
    return L1(
        "Wie sicher ist der Änderungsnachweis?\n"
        "Jede Änderung der Eintragungen und der Bedarfszüge wird vor dem Speichern im Änderungsnachweis "
        "(<Stellwerk>Aenderungsnachweis.dat im Programmordner) festgehalten: wann, an welchem Rechner, von welchem "
        "Benutzer, welche Art von Änderung und jede entfernte und hinzugefügte Zeile. Jeder Eintrag ist mit dem "
        "vorigen versiegelt (SHA-256-Kette). Der Tagesweiser prüft den Änderungsnachweis bei jedem Start.\n"
        "\n"
        "Dagegen schützt er:\n"
        "- Irrtümer: Was geändert, gelöscht oder zurückgelesen wurde, bleibt nachzulesen.\n"
        "- Änderungen außerhalb des Programms (Texteditor, eine Datei von anderswo, eine alte Programmversion): "
        "Sie werden beim nächsten Start als \"außerhalb geändert\" mit allen Zeilen vermerkt, und die Warnzeile "
        "meldet es bis zum nächsten Tag.\n"
        "- Eine verlorene oder ersetzte Datei und jede Änderung am Änderungsnachweis selbst: Die Kette ist dann "
        "gebrochen. Die Warnzeile nennt den ersten veränderten Eintrag, der veränderte Nachweis wird unter eigenem "
        "Namen aufbewahrt (..._beschaedigt_<Zeit>.dat) und ein neuer begonnen. Die Warnung bleibt, bis ein "
        "Verantwortlicher die aufbewahrte Datei gesichtet und aus dem Programmordner genommen hat.\n"
        "- Einen Änderungsnachweis, der samt Siegeln neu geschrieben wurde: Bei jedem Backup wird er auf den "
        "Wechseldatenträger kopiert (nur verlängert, nie überschrieben), und jedes archivierte Tagesblatt trägt "
        "die Nummer und den Kettenwert des letzten Eintrags bei seiner Erstellung. Passt der Nachweis im "
        "Programmordner nicht mehr zur Kopie auf dem Stick oder zu einem Tagesblatt, meldet die Prüfung es.\n"
        "\n"
        "Dagegen schützt er nicht:\n"
        "- Wer den Änderungsnachweis, seine Kopie auf dem Wechseldatenträger und alle archivierten Tagesblätter "
        "zusammen neu schreibt, bleibt unentdeckt. Deshalb den Wechseldatenträger nicht unbeaufsichtigt lassen "
        "und die Tagesblätter wie das Papier aufbewahren.\n"
        "- Die Zeit stammt von der Uhr des Rechners; wer sie verstellt, verstellt auch die Zeiten im Nachweis.\n"
        "- Rechnername und Benutzer sind die Anmeldung am Rechner, keine Unterschrift.");
}

// Goes through StellwerkPfad, not Pfad as the two functions below do, because the log belongs to
// one signal box.
std::filesystem::path LogdateiPfad(const Umgebung& umgebung)
{
    return umgebung.StellwerkPfad(Dateinamen::Protokoll);
}

// Goes through Pfad, so the name is used without reference to a signal box.
std::filesystem::path FehlerdateiPfad(const Umgebung& umgebung)
{
    return umgebung.Pfad(Dateinamen::Backupfehler);
}

// Also independent of the signal box, since the version history is delivered with the program.
std::filesystem::path VersionsdateiPfad(const Umgebung& umgebung)
{
    return umgebung.Pfad(Dateinamen::Versionsgeschichte);
}

// Ends in one of three ways: a message that the file is missing, a message that no editor was
// found, or an opened editor and no message. The caller gets no result, because the user has
// already been told.
void DateiAnsehen(Umgebung& umgebung, Texteditor& editor, const std::filesystem::path& datei)
{
    // Taking the error code selects the overload that does not throw on a file system error. Its
    // value is not read: an error makes the test below false.
    std::error_code fehler;
    // Also false for a folder or for a path whose state cannot be determined, so these get the
    // same message as a missing file. A symbolic link to a regular file passes.
    if (!std::filesystem::is_regular_file(datei, fehler)) {
        umgebung.meldungen.Nachricht(L1("Die Datei ") + PfadText(datei) + L1(" ist nicht vorhanden."), Programmname);
        // Stops here so that the editor is not started with a path that has nothing to show.
        return;
    }
    // The file was there a moment ago, so the message blames the missing editor and not the file.
    if (!editor.Oeffnen(datei))
        umgebung.meldungen.Nachricht(L1("Die Datei ") + PfadText(datei) +
                                         L1(" konnte nicht geöffnet werden: Es wurde kein Texteditor gefunden, "
                                            "der Textdateien anzeigen kann."),
                                     Programmname);
}
