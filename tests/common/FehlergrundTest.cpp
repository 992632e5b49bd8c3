/*
 * Checks the two ways an error number is put into words: Meldungsgrund for messages, with German
 * text for the common causes, and Fehlergrund for the log, with the system's text. The first test
 * calls both directly; the second provokes real failures in restoring and copying and compares the
 * messages and the log line they produce.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "backup/GepruefteKopie.h"
#include "backup/Zuruecklesen.h"
#include "common/Datei.h"
#include "common/Latin1.h"
#include "store/DatenbankHilfen.h"
#include "support/TestUmgebung.h"

TEST(Meldungsgrund, HaeufigeGruendeAufDeutschSeltenerMitDemTextDesSystems)
{
    // Four codes share this text: EIO, ENXIO, ENODEV and 0. L1 is needed because the expected
    // texts are Latin-1, while the literals here are UTF-8.
    const std::string geraet = L1("Gerät nicht bereit oder Ein-/Ausgabefehler");
    const std::pair<int, std::string> faelle[] = {
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EISDIR, "ist ein Ordner"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {ENOSPC, L1("Datenträger voll")},
        {EROFS, L1("Datenträger schreibgeschützt")},
        {EIO, geraet},
        {ENXIO, geraet},
        {ENODEV, geraet},
        {0, geraet}, // an unknown failure is told as the log tells it, as EIO
        {ENAMETOOLONG, std::strerror(ENAMETOOLONG)},
    };
    for (const auto& [code, text] : faelle)
        EXPECT_EQ(Meldungsgrund(code), text) << code;
    // The log keeps the system's text.
    EXPECT_EQ(Fehlergrund(ENOENT), std::strerror(ENOENT));
    // Code 0 falls back to EIO here too, so a failure without a number is not logged as a success.
    EXPECT_EQ(Fehlergrund(0), std::strerror(EIO));
}

TEST(Meldungsgrund, MeldungenNennenDenGrundAufDeutschDasProtokollWieBisher)
{
    TestOrdner t;
    // This name selects the register and the log file that the checks below use.
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    t.Schreiben("Adorf AfTagesweiser.dat", "eins\r\n");

    const std::filesystem::path weg = t.Ordner() / "weg.bak";
    const Zuruecklesung z = BackupZuruecklesen(t.umgebung, weg);
    EXPECT_EQ(z.fehler, L1("Die Datei ") + PfadText(weg) +
                            L1(" gibt es nicht.\nEs wurde nichts zurückgelesen, die Eintragungen sind unverändert."));
    std::filesystem::create_directory(t.Ordner() / "Ordner.bak");
    EXPECT_EQ(ZuruecklesenVorschau(t.umgebung, t.Ordner() / "Ordner.bak").grund,
              PfadText(t.Ordner() / "Ordner.bak") + L1(" ist ein Ordner, keine Datei."));

    // A copy into a folder that does not exist: the log line names the reason as the system gives it.
    const std::filesystem::path ziel = t.Ordner() / "fehlt" / "Kopie.bak";
    // The copy is first written as tempfile.bak in the target's folder. As that folder is missing,
    // creating the temporary file already fails, and the log line names it and not Kopie.bak.
    EXPECT_EQ(GepruefteKopie(t.umgebung, t.Ordner() / "Adorf AfTagesweiser.dat", ziel, Rotation::Keine), Kopierergebnis::NichtAngelegt);
    const auto log = datenbanktest::LogTexte(t, "Adorf Af.log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), PfadText(ziel.parent_path() / "tempfile.bak") + " nicht angelegt: " + std::strerror(ENOENT));
}
