/*
 * Joins warnings into the single line the window shows and supplies their fixed wording. The
 * joining functions work on finished texts, while those in warntext put theirs together from
 * shared pieces at each call. The pieces are kept as they stand in the source and pass through L1
 * on use, so joined texts share one encoding.
 */
#include "backup/Warnzeile.h"

#include "common/Latin1.h"

Warnzeile WarnzeilenVereinen(const Warnzeile& nachweis, const Warnzeile& sicherung)
{
    // When one side is hidden the other is returned as it is, so no stray line break appears, and
    // two hidden sides give a hidden line.
    if (!nachweis.sichtbar)
        return sicherung;
    if (!sicherung.sichtbar)
        return nachweis;
    return {true, nachweis.text + "\n" + sicherung.text};
}

Warnzeile WarnzeileMitHinweis(const Warnzeile& sicherung, const std::string& hinweis)
{
    return WarnzeilenVereinen(sicherung, {!hinweis.empty(), hinweis});
}

namespace warntext {

namespace {

const char* const gleichesLaufwerk =
    "Das Programm wird auf dem selben Laufwerk ausgeführt, auf dem sich der zweite Backupordner befindet!\nBei "
    "Laufwerksschaden sind ALLE Daten verloren!";
// Starts with a space because each caller puts the name of the failed backup directly before it.
const char* const programmordner = " konnte nicht erstellt werden! Stellen Sie sicher, dass das Progarmm auf einem "
                                   "beschreibbaren Datenträger ausgeführt wird und dieser nicht voll ist!";
const char* const zweitordner = " konnte nicht erstellt werden! Stellen Sie sicher, dass der gewählte "
                                "Wechseldatenträger nicht schreibgeschützt und nicht voll ist!";

} // namespace

std::string GleichesLaufwerkStart()
{
    // The shared text already has one line break, so this form takes three lines; GleichesLaufwerk
    // joins its last sentence with a space and takes two.
    return L1(gleichesLaufwerk) + L1("\nDeswegen ist so der Erstatz für die Papierform unzulässig!");
}

std::string GleichesLaufwerk()
{
    return L1(gleichesLaufwerk) + L1(" Deswegen ist so der Erstatz für die Papierform unzulässig!");
}

std::string KeinOrdner()
{
    return L1("Kein externer Backupordner gewählt! Programm als Ersatz für die Papierform unzulässig!");
}

std::string KeinZulaessigerOrdner()
{
    return L1("Kein zulässiger externer Backupordner gewählt! Programm als Ersatz für die Papierform unzulässig!");
}

std::string NichtVerfuegbar()
{
    return L1("Backup Ordner auf Wechseldatenträger nicht verfügbar! Programm als Ersatz für die Papierform "
              "unzulässig!");
}

std::string BackupFehler()
{
    return L1("Es gab Fehler beim erstellen von Backups! Vorrübergehend ist dies Programm als Ersatz für die "
              "Papierform unzulässig!");
}

std::string TagesbackupProgrammordner()
{
    return L1("Das Tagesbackup im Programmverzeichniss") + L1(programmordner);
}

std::string TagesbackupZweitordner()
{
    return L1("Das zweite Tagesbackup") + L1(zweitordner);
}

std::string MonatsbackupProgrammordner()
{
    return L1("Das Monatsbackup im Programmverzeichniss") + L1(programmordner);
}

std::string NachweisZweitkopie()
{
    return L1("Die Kopie des Änderungsnachweises auf dem Wechseldatenträger konnte nicht erstellt werden!");
}

std::string MonatsbackupZweitordner()
{
    return L1("Das zweite Monatsbackup") + L1(zweitordner);
}

} // namespace warntext
