/*
 * Appends one timestamped line to the log, opening the file anew on each call and asking for its
 * creation only after opening an existing one has failed.
 */
#include "store/Protokoll.h"

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Umgebung.h"

bool Protokollieren(const Umgebung& umgebung, const std::string& text)
{
    const std::string zeit = umgebung.uhr.Jetzt().Format("%d.%m.%Y %H:%M");
    const std::filesystem::path pfad = umgebung.StellwerkPfad(Dateinamen::Protokoll);
    std::string zeilen;
    Anhaengedatei datei;
    if (!datei.Oeffnen(pfad, Anlage::NurVorhandene)) {
        if (!datei.Oeffnen(pfad, Anlage::Anlegen))
            return false; // the event cannot be recorded; the calling command goes on
        zeilen = zeit + " Logfile angelegt\r\n";
    }
    // Appending keeps a creation line in front, so both lines carry the same time and go out in
    // one write.
    zeilen += zeit + " " + text + "\r\n";
    size_t geschrieben = 0;
    datei.Schreiben(zeilen, geschrieben);
    return true;
}
