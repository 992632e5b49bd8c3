#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Umgebung.h"

// Skips a test whose subject exists on Linux only (tmpfs mounts, sysfs, root), or on Windows only (share modes,
// Windows error codes), with the reason.
#ifdef _WIN32
#define TW_NUR_UNTER_LINUX(grund) GTEST_SKIP() << "Linux only: " << grund
#define TW_NUR_UNTER_WINDOWS(grund) static_cast<void>(0)
#else
#define TW_NUR_UNTER_LINUX(grund) static_cast<void>(0)
#define TW_NUR_UNTER_WINDOWS(grund) GTEST_SKIP() << "Windows only: " << grund
#endif

// Message boxes that are recorded instead of shown; questions get the answers queued beforehand (default "Ja").
class FakeMeldungen : public Meldungen {
public:
    struct Eintrag {
        std::string text;
        std::string titel;
        bool ohneBesitzer;
    };
    void Nachricht(const std::string& text, const std::string& titel, bool ohneBesitzer) override
    {
        nachrichten.push_back({text, titel, ohneBesitzer});
    }
    bool Frage(const std::string& text, const std::string& titel) override
    {
        fragen.push_back({text, titel, false});
        if (antworten.empty())
            return true;
        const bool a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    }
    // Recorded among the messages; answered from its own queue (default OK).
    bool HinweisMitAbbrechen(const std::string& text, const std::string& titel) override
    {
        nachrichten.push_back({text, titel, false});
        if (hinweisAntworten.empty())
            return true;
        const bool a = hinweisAntworten.front();
        hinweisAntworten.erase(hinweisAntworten.begin());
        return a;
    }
    // Choices are answered from their own queue (default: the last button, the way back) and noted with their
    // buttons.
    std::size_t Auswahl(const std::string& text, const std::string& titel,
                        const std::vector<std::string>& knoepfe) override
    {
        auswahlfragen.push_back({text, titel, false});
        auswahlknoepfe.push_back(knoepfe);
        if (auswahlantworten.empty())
            return knoepfe.empty() ? 0 : knoepfe.size() - 1;
        const std::size_t a = auswahlantworten.front();
        auswahlantworten.erase(auswahlantworten.begin());
        return a;
    }
    std::vector<Eintrag> nachrichten;
    std::vector<Eintrag> fragen;
    std::vector<bool> antworten;
    std::vector<bool> hinweisAntworten;
    std::vector<Eintrag> auswahlfragen;
    std::vector<std::vector<std::string>> auswahlknoepfe;
    std::vector<std::size_t> auswahlantworten;
};

// A fresh program folder in the temporary directory, removed at the end, with a set clock and fake dialogs.
class TestOrdner {
public:
    explicit TestOrdner(const std::string& jetzt = "15.12.2026 09:00");
    ~TestOrdner();
    TestOrdner(const TestOrdner&) = delete;
    TestOrdner& operator=(const TestOrdner&) = delete;

    const std::filesystem::path& Ordner() const { return m_ordner; }
    // Writes a file of the program folder; the content is taken byte for byte.
    void Schreiben(const std::string& name, const std::string& inhalt) const;
    // The bytes of a file of the program folder; empty when it does not exist.
    std::string Lesen(const std::string& name) const;
    bool Existiert(const std::string& name) const;

    FesteUhr uhr;
    FakeMeldungen meldungen;
    KeineWechsellaufwerke laufwerke;
    Umgebung umgebung;

private:
    static std::filesystem::path neuerOrdner();
    std::filesystem::path m_ordner;
};

#include <optional>

#include "config/Fahrplanperiodenfrage.h"

// The timetable-period reminder answered from a queue (default "Abbrechen"); counts how often it was asked.
class FakeFahrplanperiode : public Fahrplanperiodenfrage {
public:
    std::optional<COleDateTime> NeuesEnde(const COleDateTime&) override
    {
        ++gefragt;
        if (antworten.empty())
            return std::nullopt;
        const auto a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    }
    int gefragt = 0;
    std::vector<std::optional<COleDateTime>> antworten;
};
