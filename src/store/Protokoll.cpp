/*
 * Opens, extends and closes the log on every call, so no handle stays open between events.
 */
#include "store/Protokoll.h"

#include <cstdio>

#include "common/Datei.h"
#include "common/Dateinamen.h"
#include "common/Umgebung.h"

bool Protokollieren(const Umgebung& umgebung, const std::string& text)
{
    const std::string zeit = umgebung.uhr.Jetzt().Format("%d.%m.%Y %H:%M");
    const std::filesystem::path pfad = umgebung.StellwerkPfad(Dateinamen::Protokoll);
    std::string zeilen;
    // "r+b" opens only an existing file; its failure leads to creation and the extra first line.
    std::FILE* datei = DateiOeffnen(pfad, "r+b");
    if (!datei) {
        datei = DateiOeffnen(pfad, "wb");
        if (!datei)
            return false; // the event cannot be recorded; the calling command goes on
        zeilen = zeit + " Logfile angelegt\r\n";
    }
    // "r+b" starts at offset 0, where writing would overwrite old lines.
    std::fseek(datei, 0, SEEK_END);
    zeilen += zeit + " " + text + "\r\n";
    std::fwrite(zeilen.data(), 1, zeilen.size(), datei);
    std::fclose(datei);
    return true;
}
