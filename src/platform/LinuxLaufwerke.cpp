#include "platform/LinuxLaufwerke.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "platform/SystemLaufwerke.h"

namespace fs = std::filesystem;

namespace {

// The mount table escapes blanks, tabs, line breaks and backslashes as three octal digits ("\040").
std::string entschluesseln(const std::string& text)
{
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3' && text[i + 2] >= '0' &&
            text[i + 2] <= '7' && text[i + 3] >= '0' && text[i + 3] <= '7') {
            aus += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
            i += 3;
        } else {
            aus += text[i];
        }
    }
    return aus;
}

// Whether `pfad` is `ordner` or lies below it, compared by whole path components.
bool liegtIn(const fs::path& pfad, const fs::path& ordner)
{
    auto p = pfad.begin();
    for (auto o = ordner.begin(); o != ordner.end(); ++o, ++p) {
        if (o->empty())
            continue; // the empty last component of a path that ends in "/"
        if (p == pfad.end() || *p != *o)
            return false;
    }
    return true;
}

// udev writes blanks and other special bytes of a label as "\x20".
std::string etikettEntschluesseln(const std::string& text)
{
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            aus += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            aus += text[i];
        }
    }
    return aus;
}

std::string ersteZeile(const fs::path& datei)
{
    std::ifstream ein(datei);
    std::string zeile;
    std::getline(ein, zeile);
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\n' || zeile.back() == '\r'))
        zeile.pop_back();
    return zeile;
}

} // namespace

LinuxLaufwerke::LinuxLaufwerke(fs::path mounttabelle, fs::path sys, fs::path etiketten)
    : m_mounttabelle(std::move(mounttabelle)), m_sys(std::move(sys)), m_etiketten(std::move(etiketten))
{
}

std::vector<LinuxLaufwerke::Einhaengung> LinuxLaufwerke::tabelleLesen() const
{
    // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": id, parent, device, root, mount point, ...
    std::vector<Einhaengung> tabelle;
    std::ifstream ein(m_mounttabelle);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        std::istringstream felder(zeile);
        std::string id, eltern, geraet, wurzel, punkt, feld, art, quelle;
        if (!(felder >> id >> eltern >> geraet >> wurzel >> punkt))
            continue;
        // Optional fields up to the separator "-", then the file-system type and the mounted source.
        while (felder >> feld && feld != "-") {
        }
        felder >> art >> quelle;
        tabelle.push_back({fs::path(entschluesseln(punkt)), geraet, entschluesseln(quelle)});
    }
    return tabelle;
}

std::optional<LinuxLaufwerke::Einhaengung> LinuxLaufwerke::EinhaengungVon(const std::string& ordner,
                                                                          bool nurEigene) const
{
    fs::path pfad = TextPfad(ordner).lexically_normal();
    if (!pfad.is_absolute())
        return std::nullopt;
    if (!pfad.has_filename() && pfad != pfad.root_path())
        pfad = pfad.parent_path();
    std::error_code fehler;
    const fs::path gefragt = pfad;
    while (!fs::exists(pfad, fehler) && pfad != pfad.root_path())
        pfad = pfad.parent_path();
    const bool vorhanden = pfad == gefragt;
    pfad = fs::canonical(pfad, fehler);
    if (fehler)
        return std::nullopt;

    // The innermost mount the path lies in; of mounts on the same point the last one is on top.
    std::optional<Einhaengung> gefunden;
    size_t tiefe = 0;
    for (const Einhaengung& e : tabelleLesen()) {
        const size_t t = static_cast<size_t>(std::distance(e.punkt.begin(), e.punkt.end()));
        if (liegtIn(pfad, e.punkt) && (!gefunden || t >= tiefe)) {
            gefunden = e;
            tiefe = t;
        }
    }
    if (gefunden && nurEigene && !vorhanden && gefunden->punkt.lexically_normal() != pfad)
        return std::nullopt;
    return gefunden;
}

bool LinuxLaufwerke::geraetEntfernbar(const std::string& geraet) const
{
    std::error_code fehler;
    const fs::path geraete = fs::canonical(m_sys / "devices", fehler);
    fs::path knoten = fs::canonical(m_sys / "dev" / "block" / geraet, fehler);
    if (fehler)
        return false; // no block device: tmpfs, network and other virtual file systems
    // From the partition up through the whole disk to the bus it hangs on.
    for (; liegtIn(knoten, geraete) && knoten != geraete; knoten = knoten.parent_path()) {
        const std::string entfernbar = ersteZeile(knoten / "removable");
        if (entfernbar == "1" || entfernbar == "removable")
            return true;
        const fs::path bus = fs::read_symlink(knoten / "subsystem", fehler);
        if (!fehler && bus.filename() == "usb")
            return true;
    }
    return false;
}

bool LinuxLaufwerke::IstWechsellaufwerk(const std::string& ordner) const
{
    const auto einhaengung = EinhaengungVon(ordner, true);
    return einhaengung && geraetEntfernbar(einhaengung->geraet);
}

std::string LinuxLaufwerke::etikettVon(const std::string& quelle) const
{
    const std::string name = fs::path(quelle).filename().string();
    std::error_code fehler;
    for (fs::directory_iterator it(m_etiketten, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const fs::path ziel = fs::read_symlink(it->path(), fehler);
        if (!fehler && !name.empty() && ziel.filename() == name)
            return Latin1AusUtf8(etikettEntschluesseln(it->path().filename().string()));
        fehler.clear();
    }
    return std::string();
}

std::vector<Wechsellaufwerk> LinuxLaufwerke::Eingesteckte() const
{
    std::vector<Wechsellaufwerk> laufwerke;
    std::vector<std::string> gesehen;
    for (const Einhaengung& e : tabelleLesen()) {
        if (std::find(gesehen.begin(), gesehen.end(), e.geraet) != gesehen.end() || !geraetEntfernbar(e.geraet))
            continue;
        gesehen.push_back(e.geraet);
        std::string bezeichnung = etikettVon(e.quelle);
        if (bezeichnung.empty())
            bezeichnung = PfadText(e.punkt.filename());
        laufwerke.push_back({PfadText(e.punkt), bezeichnung});
    }
    return laufwerke;
}

bool LinuxLaufwerke::GleichesLaufwerk(const std::string& ordner1, const std::string& ordner2) const
{
    const auto a = EinhaengungVon(ordner1, false);
    const auto b = EinhaengungVon(ordner2, false);
    return a && b && a->geraet == b->geraet;
}

#ifndef _WIN32
// On Windows the build takes WindowsLaufwerke; this file is built there only for its tests.
std::unique_ptr<Laufwerke> SystemLaufwerke()
{
    return std::make_unique<LinuxLaufwerke>();
}
#endif
