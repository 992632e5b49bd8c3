/*
 * Renames the files and backups of one signal box to a new name, and undoes it on failure or on
 * request. Uebernehmen first collects the pairs of old and new path, refuses if a target exists,
 * then renames and finally adjusts the archive's first day. m_erledigt and m_archivbeginn hold
 * what was really done, and rueckgaengig works from them alone, both after a failed step and for
 * Zuruecknehmen. They therefore stay filled after a success and are reset by the next Uebernehmen.
 */
#include "backup/Registerumbenennung.h"

#include <string_view>
#include <system_error>

#include "backup/Sicherungsnamen.h"
#include "backup/Tagesblattarchiv.h"
#include "common/Dateinamen.h"
#include "common/Latin1.h"
#include "common/Meldungen.h"
#include "common/Umgebung.h"
#include "store/Protokoll.h"
#include "store/Schreibsperre.h"

namespace fs = std::filesystem;

namespace {

// Looks at the entry itself without following a link, so a link whose target is gone still counts
// as occupying the name.
bool vorhanden(const fs::path& pfad)
{
    std::error_code fehler;
    return fs::exists(fs::symlink_status(pfad, fehler));
}

bool istDatei(const fs::path& pfad)
{
    std::error_code fehler;
    return fs::is_regular_file(pfad, fehler);
}

} // namespace

Registerumbenennung::Registerumbenennung(Umgebung& umgebung, Verschieben verschieben)
    : m_umgebung(umgebung), m_verschieben(std::move(verschieben))
{
}

std::vector<Registerumbenennung::Umbenennung> Registerumbenennung::dateienBestimmen(const std::string& alt,
                                                                                  const std::string& neu) const
{
    std::vector<Umbenennung> liste;
    for (const char* endung : Dateinamen::MitStellwerk)
        if (istDatei(m_umgebung.Pfad(alt + endung)))
            liste.push_back({m_umgebung.Pfad(alt + endung), m_umgebung.Pfad(neu + endung)});
    backupsBestimmen(m_umgebung.Ordner(), alt, neu, liste);
    const std::string& zweiter = m_umgebung.einstellungen.Backupverzeichniss;
    if (!zweiter.empty()) {
        backupsBestimmen(TextPfad(zweiter), alt, neu, liste);
        // The copy of the record of changes there witnesses the record under its new name too.
        const fs::path kopie = OrdnerPfad(TextPfad(zweiter), alt + Dateinamen::Aenderungsnachweis);
        if (istDatei(kopie))
            liste.push_back({kopie, OrdnerPfad(TextPfad(zweiter), neu + Dateinamen::Aenderungsnachweis)});
    }
    return liste;
}

void Registerumbenennung::backupsBestimmen(const fs::path& ordner, const std::string& alt, const std::string& neu,
                                           std::vector<Umbenennung>& liste) const
{
    // A folder that cannot be listed (a stick just pulled out) has no backups to take along.
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        // An error on one entry does not end the listing: increment() clears `fehler` again when
        // it succeeds, before the loop condition is tested.
        if (!it->is_regular_file(fehler))
            continue;
        const std::string name = PfadText(it->path().filename());
        if (const auto neuerName = BackupnameFuerNeuenNamen(name, alt, neu))
            liste.push_back({it->path(), OrdnerPfad(ordner, *neuerName)});
    }
}

void Registerumbenennung::ablehnen(const std::string& alt, const std::string& grund)
{
    const std::string text = L1("Das Register von \"") + alt + L1("\" kann nicht übernommen werden:\n") + grund +
                             L1("\nAlle Dateien behalten ihren bisherigen Namen.");
    Protokollieren(m_umgebung, L1("Register nicht übernommen: ") + grund);
    m_umgebung.meldungen.Nachricht(text, Programmname);
}

bool Registerumbenennung::Uebernehmen(const std::string& alt, const std::string& neu)
{
    m_erledigt.clear();
    m_archivbeginn.reset();
    const Schreibsperre sperre(m_umgebung);
    if (!sperre.Erhalten())
        return false;
    // Into the old name's log, which moves along with the register.
    Protokollieren(m_umgebung, L1("Register \"") + alt + L1("\" wird als \"") + neu + L1("\" übernommen"));
    const std::vector<Umbenennung> liste = dateienBestimmen(alt, neu);
    // The targets are checked before the first rename, so a conflict is refused while nothing has
    // moved yet.
    for (const Umbenennung& u : liste)
        if (vorhanden(u.nach)) {
            ablehnen(alt, L1("Die Datei ") + PfadText(u.nach) + L1(" gibt es schon."));
            return false;
        }
    for (const Umbenennung& u : liste) {
        if (const Dateiergebnis verschoben = m_verschieben(u.von, u.nach); !verschoben) {
            // Undone before the refusal, whose text tells the user that all files keep their
            // names.
            rueckgaengig();
            ablehnen(alt, L1("Die Datei ") + PfadText(u.von) + L1(" lässt sich nicht umbenennen (") +
                              verschoben.Grund() + ").");
            return false;
        }
        // Noted only after the rename succeeded, so undoing leaves alone what was not moved.
        m_erledigt.push_back(u);
    }
    // Comes after the renames because it reads the first-day file under its new name.
    if (!archivbeginnNachfuehren(alt, neu)) {
        rueckgaengig();
        ablehnen(alt, L1("Der erste Tag des Tagesblattarchivs lässt sich nicht übertragen."));
        return false;
    }
    return true;
}

bool Registerumbenennung::archivbeginnNachfuehren(const std::string& alt, const std::string& neu)
{
    const fs::path pfad = m_umgebung.Pfad(neu + Dateinamen::Tagesblattarchiv);
    if (!istDatei(pfad))
        return true;
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt))
        return false;
    size_t anfang = 0;
    std::string_view zeile;
    NaechsteZeile(inhalt, anfang, zeile);
    const COleDateTime beginn = COleDateTime::Parse(std::string(zeile));
    // An unreadable first day stops the archive under either name until it is repaired; it moves as it is.
    if (!beginn.IstGueltig())
        return true;
    const COleDateTime neuerBeginn = ArchivbeginnFuerNeuenNamen(m_umgebung, alt, beginn);
    // The same day needs no write, and m_archivbeginn stays empty. If the first day was 01.03.2026
    // and the new one is 15.07.2026, the file is replaced by the single line "15.07.2026".
    if (neuerBeginn.Tage() == beginn.Mitternacht().Tage())
        return true;
    if (!DateiErsetzen(pfad, neuerBeginn.Format("%d.%m.%Y") + "\r\n"))
        return false;
    // The whole former content is kept, not just the date, so undoing also brings back whatever
    // followed the first line.
    m_archivbeginn.emplace(pfad, inhalt);
    return true;
}

void Registerumbenennung::rueckgaengig()
{
    // Has to come before the renames: the path carries the new name, and after them the write
    // would go to a name the file no longer has.
    if (m_archivbeginn) {
        DateiErsetzen(m_archivbeginn->first, m_archivbeginn->second);
        m_archivbeginn.reset();
    }
    // Goes backwards from the last rename. One that fails is logged and the others are still
    // tried.
    for (auto it = m_erledigt.rbegin(); it != m_erledigt.rend(); ++it) {
        if (const Dateiergebnis verschoben = m_verschieben(it->nach, it->von); !verschoben)
            Protokollieren(m_umgebung, PfadText(it->nach) + L1(" nicht zurückbenannt: ") + verschoben.Systemgrund());
    }
    m_erledigt.clear();
}

void Registerumbenennung::Zuruecknehmen()
{
    const Schreibsperre sperre(m_umgebung);
    rueckgaengig();
}
