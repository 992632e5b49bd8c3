/*
 * Checks the record against evidence kept outside it: the copy in the second folder and the stamps
 * in the archived day sheets. Each witness gets the parsed chain and appends its findings where
 * the evidence contradicts it; absent evidence gives none. The copy is compared by bytes, a sheet
 * by the event number and chain value in its stamp, first with the current chain and then with the
 * damaged records that BeschaedigteNachweise lists. Folders are listed with error codes, so one
 * that cannot be read ends the listing instead of throwing.
 */
#include "backup/Nachweiszeugen.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

#include "backup/Nachweiskopie.h"
#include "backup/Tagesblattarchiv.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "print/Nachweisstempel.h"

namespace fs = std::filesystem;

namespace {

const char* const beschaedigtMerkmal = "_beschaedigt_";

// Marked as an error, which is what makes Nachweiswache::Pruefen take the text over into its
// warning.
Nachweisbefund zeugenbefund(std::uint64_t eintrag, const std::string& text)
{
    Nachweisbefund b;
    b.art = Befundart::Zeuge;
    b.eintrag = eintrag;
    b.text = text;
    b.fehler = true;
    return b;
}

// The beginning of a file, as much as the stamp of a sheet needs; empty when it cannot be read.
std::string anfangLesen(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::string anfang(NachweisstempelBereich, '\0');
    datei.read(&anfang[0], static_cast<std::streamsize>(anfang.size()));
    // A file shorter than the buffer sets the fail and end bits but not bad(), so the bytes
    // counted by gcount() are kept. A file that did not open counts 0 and gives an empty text.
    anfang.resize(datei.bad() ? 0 : static_cast<std::size_t>(datei.gcount()));
    return anfang;
}

bool gliedEnthalten(const std::vector<Nachweiskette::Glied>& glieder, const Nachweisstempel& stempel)
{
    // The binary search needs the list in ascending order of number. With events 1 to 5, a stamp
    // for 7 finds the end and fails; a stamp for 3 finds event 3 and still needs the same chain
    // value.
    const auto glied = std::lower_bound(glieder.begin(), glieder.end(), stempel.eintrag,
                                        [](const Nachweiskette::Glied& g, std::uint64_t nr) { return g.nr < nr; });
    return glied != glieder.end() && glied->nr == stempel.eintrag && Sha256Hex(glied->siegel) == stempel.kette;
}

// The chains of the damaged records kept in the folder, read once when a sheet is not in the record's own chain.
class AlteKetten {
public:
    explicit AlteKetten(const Umgebung& umgebung) : m_umgebung(umgebung) {}
    bool Enthalten(const Nachweisstempel& stempel)
    {
        if (!m_glieder) {
            // Set before the loop, so a folder without damaged records also counts as read and is
            // not listed again for the next sheet.
            m_glieder.emplace();
            for (const fs::path& pfad : BeschaedigteNachweise(m_umgebung)) {
                std::string inhalt;
                if (!DateiLesen(pfad, inhalt))
                    continue;
                m_glieder->push_back(NachweisZerlegen(inhalt, false).glieder);
            }
        }
        return std::any_of(m_glieder->begin(), m_glieder->end(),
                           [&stempel](const auto& glieder) { return gliedEnthalten(glieder, stempel); });
    }

private:
    const Umgebung& m_umgebung;
    std::optional<std::vector<std::vector<Nachweiskette::Glied>>> m_glieder;
};

} // namespace

bool Zweitkopiezeuge::BrauchtBytes(const Umgebung& umgebung) const
{
    const fs::path pfad = NachweisZweitpfad(umgebung);
    std::error_code fehler;
    // A stick that is not plugged in is checked when it is; a stick without a copy gets one with the next backup.
    return !pfad.empty() && fs::is_directory(pfad.parent_path(), fehler) && fs::exists(pfad, fehler);
}

void Zweitkopiezeuge::Pruefen(const Umgebung& umgebung, const Nachweiskette& kette,
                              std::vector<Nachweisbefund>& befunde) const
{
    const fs::path pfad = NachweisZweitpfad(umgebung);
    if (!BrauchtBytes(umgebung))
        return;
    std::string kopie;
    if (const Dateiergebnis gelesen = DateiLesen(pfad, kopie); !gelesen) {
        befunde.push_back(zeugenbefund(0, L1("Die Kopie des Änderungsnachweises ") + PfadText(pfad) +
                                              L1(" auf dem Wechseldatenträger ist nicht lesbar: ") +
                                              gelesen.Systemgrund()));
        return;
    }
    // Gleich and Anfang add no finding: a copy up to event 9 agrees with a record up to event 12,
    // while a copy up to 12 contradicts a record up to 9.
    const Kopievergleich v = NachweiskopieVergleichen(kette.inhalt, kopie);
    const std::uint64_t letzter = kette.glieder.empty() ? 0 : kette.glieder.back().nr;
    if (v.art == Kopievergleich::Laenger)
        befunde.push_back(zeugenbefund(
            v.eintrag, L1("Die Kopie des Änderungsnachweises ") + PfadText(pfad) +
                           L1(" auf dem Wechseldatenträger reicht bis Eintrag ") + std::to_string(v.eintrag) +
                           L1(", der Änderungsnachweis im Programmordner nur bis Eintrag ") + std::to_string(letzter)));
    else if (v.art == Kopievergleich::Abweichend)
        befunde.push_back(zeugenbefund(v.eintrag, L1("Die Kopie des Änderungsnachweises ") + PfadText(pfad) +
                                                      L1(" auf dem Wechseldatenträger weicht ab Eintrag ") +
                                                      std::to_string(v.eintrag) +
                                                      L1(" vom Änderungsnachweis im Programmordner ab")));
}

void Tagesblattzeuge::Pruefen(const Umgebung& umgebung, const Nachweiskette& kette,
                              std::vector<Nachweisbefund>& befunde) const
{
    const fs::path ordner = TagesblattOrdner(umgebung.Ordner());
    // The space ends the name, so for the box "Nord" a sheet starting with "Nordwest " is not
    // taken.
    const std::string anfang = umgebung.einstellungen.Stellwerk + " ";
    std::vector<fs::path> blaetter;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = PfadText(it->path().filename());
        if (BeginntMit(name, anfang) && it->path().extension() == ".pdf")
            blaetter.push_back(it->path());
    }
    std::sort(blaetter.begin(), blaetter.end());
    AlteKetten alte(umgebung);
    for (const fs::path& blatt : blaetter) {
        const std::optional<Nachweisstempel> stempel = NachweisstempelLesen(anfangLesen(blatt));
        // The order saves work: the kept records are read only for a sheet whose stamp the current
        // chain does not hold. A sheet without a stamp is passed over.
        if (!stempel || gliedEnthalten(kette.glieder, *stempel) || alte.Enthalten(*stempel))
            continue;
        befunde.push_back(zeugenbefund(
            stempel->eintrag, L1("Das Tagesblatt ") + PfadText(blatt.filename()) + L1(" nennt Eintrag ") +
                                  std::to_string(stempel->eintrag) +
                                  L1(" des Änderungsnachweises mit einem Kettenwert, den der Änderungsnachweis "
                                     "nicht enthält")));
    }
}

std::vector<fs::path> BeschaedigteNachweise(const Umgebung& umgebung)
{
    const std::string muster = BeschaedigtName(umgebung);
    // BeschaedigtName has to contain the marker. Cutting right behind it drops the rest of the
    // name, so records kept under other endings are found too.
    const std::string anfang =
        muster.substr(0, muster.find(beschaedigtMerkmal) + std::char_traits<char>::length(beschaedigtMerkmal));
    std::vector<fs::path> gefunden;
    std::error_code fehler;
    for (fs::directory_iterator it(umgebung.Ordner(), fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = PfadText(it->path().filename());
        if (BeginntMit(name, anfang) && it->path().extension() == ".dat")
            gefunden.push_back(it->path());
    }
    std::sort(gefunden.begin(), gefunden.end());
    return gefunden;
}
