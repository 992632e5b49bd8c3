#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backup/Nachweiszeugen.h"
#include "backup/Warnzeile.h"
#include "common/COleDateTime.h"

class Umgebung;

// The record of changes as the window watches it: checked at the start and after every change of a data file by
// another program, and what the warning line says about it.
//
// - A data file changed outside the program is recorded by the check ("außerhalb geändert"); the warning names the
//   time of the last such event and stays for the rest of that day, across restarts, since it is read from the
//   record itself.
// - A broken chain: the check keeps the damaged record under a name of its own and begins a new one. The warning
//   names the first event that does not hold and the kept file, and stays as long as a kept damaged record lies in
//   the program folder: a person decides by taking it out of the folder (to whoever looks into it).
// - A witness that disagrees (the stick's copy, an archived sheet) and a record that cannot be read or written stay
//   until a check finds them in order again.
class Nachweiswache {
public:
    explicit Nachweiswache(Umgebung& umgebung) : m_umgebung(umgebung) {}

    // Runs the check, bringing the record in step with the files (a damaged record is kept, a new one begun).
    void Pruefen();
    // The warning for the day of `jetzt`; not visible when all is well.
    Warnzeile Anzeige(const COleDateTime& jetzt) const;

    struct Beschaedigt {
        std::filesystem::path datei;
        std::uint64_t ersterFehler = 0; // 0 when the kept file cannot be read
    };
    // What the last check found.
    const COleDateTime& AusserhalbGeaendertAm() const { return m_ausserhalb; }
    const std::vector<Beschaedigt>& Beschaedigte() const { return m_beschaedigt; }
    const std::vector<std::string>& Fehler() const { return m_fehler; }

private:
    Umgebung& m_umgebung;
    Nachweiszeugen m_zeugen;
    COleDateTime m_ausserhalb{0, COleDateTime::invalid}; // never
    std::vector<Beschaedigt> m_beschaedigt;
    std::vector<std::string> m_fehler; // texts of findings that do not hold, other than the chain
};

// "Register außerhalb des Tagesweisers geändert am DD.MM.YYYY HH:MM, im Änderungsnachweis vermerkt".
std::string AusserhalbGeaendertText(const COleDateTime& am);
// "Änderungsnachweis ab Eintrag N verändert", with where the damaged record is kept.
std::string KetteVeraendertText(std::uint64_t eintrag, const std::filesystem::path& aufbewahrt);

