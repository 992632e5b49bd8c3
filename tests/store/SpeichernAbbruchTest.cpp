#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "store/Begleitprogramm.h"
#include "store/DatenbankHilfen.h"
#include "store/NachweisHilfen.h"
#include "store/Nachweispruefung.h"
#include "support/TestUmgebung.h"

using namespace datenbanktest;

namespace {

const char* const jetzt = "15.12.2026 09:00";
const char* const konfiguration = "Version2\r\nStellwerk=Adorf Af\r\nAufbewahrung=34\r\n";
const char* const daten = "Adorf AfTagesweiser.dat";

// A save killed at any moment leaves the entries file with the complete old or the complete new register.
TEST(SpeichernAbbruch, KilledSaveLeavesTheOldOrTheNewRegister)
{
    std::vector<Einlegung> register_;
    for (int i = 0; i < 6000; ++i)
        register_.push_back(R(std::to_string(10000 + i), "01.01.2027", "31.12.2027", "Bemerkung " + std::to_string(i),
                              "05.01.2027|06.01.2027|"));
    const std::string alt = Datei(register_);
    // Cuts the middle out of one entry: the whole file is rewritten with a different record count.
    const std::string zeile = EinlegungZeile(R("13000", "01.03.2027", "31.03.2027", "neu"));

    // The complete new register, and how long one save takes here.
    TestOrdner vorlage(jetzt);
    vorlage.Schreiben("Tagesweiser.cfg", konfiguration);
    vorlage.Schreiben(daten, alt);
    const auto anfang = std::chrono::steady_clock::now();
    const begleitprogramm::Lauf lauf =
        begleitprogramm::Ausfuehren({"--folder", vorlage.Ordner().u8string(), "--now", jetzt, "save", zeile});
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    ASSERT_EQ(lauf.aus, "1\n");
    const std::string neu = vorlage.Lesen(daten);
    ASSERT_NE(neu, alt);
    ASSERT_EQ(KurzZeilen(neu).size(), register_.size() + 2);

    TestOrdner t(jetzt);
    t.umgebung.einstellungen.Stellwerk = "Adorf Af";
    t.Schreiben("Tagesweiser.cfg", konfiguration);
    std::mt19937 zufall(20261215);
    const auto spanne = std::chrono::duration_cast<std::chrono::microseconds>(dauer).count() * 5 / 4;
    int alteGesehen = 0, neueGesehen = 0, mittenImSchreiben = 0;
    for (int runde = 0; runde < 30; ++runde) {
        t.Schreiben(daten, alt);
        std::filesystem::remove(t.Ordner() / "Tagesweiser.tmp");
        const begleitprogramm::Kind kind = begleitprogramm::StartenMitAusgabe(
            {"--folder", t.Ordner().u8string(), "--now", jetzt, "save", zeile}, nullptr, nullptr);
        ASSERT_TRUE(begleitprogramm::Gestartet(kind));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, spanne)(zufall)));
        begleitprogramm::Abbrechen(kind);

        const std::string jetztInhalt = t.Lesen(daten);
        const bool istAlt = jetztInhalt == alt;
        const bool istNeu = jetztInhalt == neu;
        ASSERT_TRUE(istAlt || istNeu) << "round " << runde << ": " << jetztInhalt.size() << " bytes";
        alteGesehen += istAlt;
        neueGesehen += istNeu;
        mittenImSchreiben += t.Existiert("Tagesweiser.tmp"); // killed between creating and renaming it
        // The change record: chain whole after the next check, and in step with the register it left.
        const Nachweispruefung p = NachweisPruefen(t.umgebung, Pruefart::Pruefen);
        ASSERT_TRUE(p.InOrdnung()) << "round " << runde << ": " << (p.befunde.empty() ? "" : p.befunde[0].text);
        NachweisStimmt(t.umgebung, "round " + std::to_string(runde));
        if (HasFatalFailure())
            return;
    }
    std::cout << "old " << alteGesehen << ", new " << neueGesehen << ", killed while writing " << mittenImSchreiben
              << " of 30\n";

    // A temporary file left by a killed save does not stand in the way of the next one.
    t.Schreiben(daten, alt);
    t.Schreiben("Tagesweiser.tmp", alt.substr(0, alt.size() / 3));
    const begleitprogramm::Lauf danach =
        begleitprogramm::Ausfuehren({"--folder", t.Ordner().u8string(), "--now", jetzt, "save", zeile});
    EXPECT_EQ(danach.aus, "1\n");
    EXPECT_EQ(t.Lesen(daten), neu);
    EXPECT_FALSE(t.Existiert("Tagesweiser.tmp"));
}

} // namespace
