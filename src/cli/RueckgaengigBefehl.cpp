/*
 * Takes back one event of the change record, named by its number. The exit status is 2 for an
 * unusable number, 1 for a refusal or a failed output and 0 otherwise.
 */
#include "cli/RueckgaengigBefehl.h"

#include <iostream>

#include "common/Latin1.h"
#include "store/Rueckgaengig.h"

namespace {

int rueckgaengig(Umgebung& umgebung, const Befehlszeile& zeile)
{
    const std::string& text = zeile.argumente.front();
    // Up to 18 digits fit into a long long without overflow. "-5" and "12a" become 0 and are
    // turned down below.
    const long long nr =
        text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos ? GanzzahlWert(text) : 0;
    if (nr <= 0)
        return FalscherAufruf("undo: keine Eintragsnummer: " + text);
    const Rueckgaengigergebnis ergebnis = Rueckgaengig(umgebung, static_cast<std::uint64_t>(nr));
    if (!ergebnis) {
        std::cerr << "tagesweiser-cli: " << Utf8AusLatin1(ergebnis.grund) << '\n';
        return 1;
    }
    std::cout << "Eintrag " << nr << Utf8AusLatin1(L1(" rückgängig gemacht (Eintrag ")) << ergebnis.eintrag << ")\n";
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace

Befehl RueckgaengigBefehl()
{
    return Befehl{Befehlsform{"undo", {}, {}, 1}, rueckgaengig};
}
