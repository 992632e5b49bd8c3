#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Datei.h"
#include "config/Einstellungsdialoge.h"

class Umgebung;

// Takes the register of one signal-box name over to another: every file of Dateinamen::MitStellwerk and the backups of
// the box, in the program folder and in the second folder, get the new name. Under the writer lock, all or none,
// never over an existing file: a file of the new name that is there already refuses the whole, and a rename that
// fails midway gives the ones done their old names back. The archive's first day follows, so the new name's day
// sheets start where the old name's end; the sheets keep their names, each was made under the name it carries.
class Registerumbenennung : public Registeruebernahme {
public:
    // Renames one file without replacing; the file system's by default (a test hands in one that fails).
    using Verschieben = std::function<Dateiergebnis(const std::filesystem::path&, const std::filesystem::path&)>;
    explicit Registerumbenennung(Umgebung& umgebung, Verschieben verschieben = DateiVerschieben);

    bool Uebernehmen(const std::string& alt, const std::string& neu) override;
    void Zuruecknehmen() override;

private:
    struct Umbenennung {
        std::filesystem::path von;
        std::filesystem::path nach;
    };
    std::vector<Umbenennung> dateienBestimmen(const std::string& alt, const std::string& neu) const;
    void backupsBestimmen(const std::filesystem::path& ordner, const std::string& alt, const std::string& neu,
                          std::vector<Umbenennung>& liste) const;
    bool archivbeginnNachfuehren(const std::string& alt, const std::string& neu);
    void rueckgaengig();
    void ablehnen(const std::string& alt, const std::string& grund);

    Umgebung& m_umgebung;
    Verschieben m_verschieben;
    std::vector<Umbenennung> m_erledigt;
    // The archive's first-day file under the new name and its content before it followed.
    std::optional<std::pair<std::filesystem::path, std::string>> m_archivbeginn;
};
