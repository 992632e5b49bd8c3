#include "cli/ZuruecklesenBefehl.h"

#include <iostream>

#include "backup/Zuruecklesen.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"

namespace {

int zuruecklesen(Umgebung& umgebung, const Befehlszeile& zeile)
{
    // The file as the shell gave it, relative to the working directory.
    const Zuruecklesung z = BackupZuruecklesen(umgebung, std::filesystem::path(zeile.argumente.at(0)));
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
