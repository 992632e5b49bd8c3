#include "cli/ZuruecklesenBefehl.h"

#include <iostream>
#include <system_error>

#include "backup/Zuruecklesen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"

namespace {

int zuruecklesen(Umgebung& umgebung, const Befehlszeile& zeile)
{
    // The file as the shell gave it, relative to the working directory; the log names it in full.
    std::error_code fehler;
    std::filesystem::path datei = std::filesystem::absolute(std::filesystem::u8path(zeile.argumente.at(0)), fehler);
    if (fehler)
        datei = zeile.argumente.at(0);
    const Zuruecklesung z = BackupZuruecklesen(umgebung, datei);
    if (!z.zurueckgelesen) {
        std::cerr << "tagesweiser-cli: " << Utf8AusLatin1(z.fehler) << '\n';
        return 1;
    }
    if (!z.aufbewahrt.empty())
        std::cout << z.aufbewahrt.u8string() << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace

Befehl ZuruecklesenBefehl()
{
    return Befehl{Befehlsform{"restore", {}, {}, 1}, zuruecklesen};
}
