/*
 * Lets the form logic run in a test without a real window. A test writes control contents straight
 * into the public fields of the fake window and calls a handler of the form; the form reads and
 * shows through the overridden methods, which store the values or record the request for the test
 * to check. Day-list calls go on to the real day selection, so the list comes from the files of
 * the test folder. Formularumgebung builds the parts in the order they depend on one another and
 * starts them, and the train-number hooks are a template argument so that a test can swap them.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/Fahrplanperiodenfrage.h"
#include "daylist/Sicherungspruefung.h"
#include "daylist/Tagesauswahl.h"
#include "form/Formular.h"
#include "form/Formularoberflaeche.h"
#include "support/TestUmgebung.h"

// The main window as the form logic sees it: controls as plain values, every request recorded. The day list is the
// real day selection over the test folder, joined the way the window joins it.
class FakeOberflaeche : public Formularoberflaeche {
public:
    explicit FakeOberflaeche(Tagesauswahl& tage) : m_tage(tage) {}

    Formularwerte FormularLesen() const override
    {
        ++gelesen;
        return werte;
    }
    // The values and the count are stored before the callback runs, so a handler called from it
    // already finds the new contents. An empty std::function throws when called, hence the test
    // before the call.
    void FormularZeigen(const Formularwerte& w) override
    {
        werte = w;
        ++gezeigt;
        ablauf.push_back("zeigen");
        // A real window raises its controls' change notifications while it shows.
        if (beimZeigen)
            beimZeigen();
    }
    void AuswahllisteSetzen(Auswahlfeld feld, const std::vector<std::string>& eintraege) override
    {
        auswahl[static_cast<std::size_t>(feld)] = eintraege;
    }
    // The position may run from 0 to the size of the list, where the size itself appends; beyond
    // that the iterator is invalid.
    void AuswahleintragEinfuegen(Auswahlfeld feld, std::size_t position, const std::string& text) override
    {
        auto& liste = auswahl[static_cast<std::size_t>(feld)];
        liste.insert(liste.begin() + static_cast<long>(position), text);
    }
    void Nachricht(const std::string& text) override
    {
        nachrichten.push_back(text);
        ablauf.push_back("nachricht " + text);
    }
    bool Frage(const std::string& text, const std::string& titel) override
    {
        fragen.push_back({text, titel});
        // Answers are taken from the front, and an empty queue means yes: with {true, false} three
        // questions get yes, no, yes.
        if (antworten.empty())
            return true;
        const bool a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    }
    void StatuszeileSetzen(const std::string& text) override
    {
        statuszeile = text;
        ablauf.push_back("status " + text);
    }
    void Warnton() override { ++warntoene; }
    void SpeichernBeschriftungSetzen(const std::string& text) override { beschriftung = text; }
    void ZeitraumLabelsSetzen(const std::string& am, const std::string& bis) override
    {
        labelAm = am;
        labelBis = bis;
    }
    void FokusSetzen(Steuerelement element, bool textMarkieren) override
    {
        fokus = element;
        markiert = textMarkieren;
        ablauf.push_back("fokus");
    }
    void FokusWeiter() override
    {
        ++fokusWeiter;
        ablauf.push_back("fokus weiter");
    }
    void TageslisteAufbauen() override
    {
        ++aufbauten;
        ablauf.push_back("aufbauen");
        m_tage.TageslisteAufbauen();
    }
    const std::vector<Listenzeile>& Tageslistenzeilen() const override { return m_tage.Zeilen(); }
    void TageslistenzeileAuswaehlen(std::size_t index) override { ausgewaehlt = index; }
    // Sets the state only; the list is not rebuilt until TageslisteAufbauen is called.
    void GewaehltenTagSetzen(const COleDateTime& tag) override { m_tage.zustand.gewaehlterTag = tag; }
    bool VorschauAn() const override { return m_tage.zustand.vorschau; }
    COleDateTime Vorschauende() const override { return m_tage.Vorschauende(); }
    void VorschauendeSetzen(const COleDateTime& ende) override { m_tage.VorschauendeSetzen(ende); }
    void VorschautageUebernehmen() override { ++vorschautageUebernommen; }

    std::size_t Auswahlzahl(Auswahlfeld feld) const { return auswahl[static_cast<std::size_t>(feld)].size(); }
    const std::vector<std::string>& Auswahl(Auswahlfeld feld) const { return auswahl[static_cast<std::size_t>(feld)]; }

    struct Fragesatz {
        std::string text;
        std::string titel;
    };

    Formularwerte werte;
    mutable int gelesen = 0;
    int gezeigt = 0;
    std::function<void()> beimZeigen;
    std::array<std::vector<std::string>, Auswahlfeldzahl> auswahl;
    std::vector<std::string> nachrichten;
    std::vector<Fragesatz> fragen;
    std::vector<bool> antworten;
    std::string statuszeile;
    int warntoene = 0;
    // This text and the two labels start with values the form is not expected to set, so a test
    // notices when the form never wrote them.
    std::string beschriftung = "speichern";
    std::string labelAm = "db_am";
    std::string labelBis = "db_bis";
    // Empty until the form asks for the focus, which keeps "never set" apart from every control.
    std::optional<Steuerelement> fokus;
    bool markiert = false;
    int fokusWeiter = 0;
    int aufbauten = 0;
    std::optional<std::size_t> ausgewaehlt;
    int vorschautageUebernommen = 0;
    // Keeps the order across different kinds of request, which the separate counters cannot show.
    // Methods without a push_back, such as Warnton, leave no trace here.
    std::vector<std::string> ablauf;

private:
    Tagesauswahl& m_tage;
};

// Counts the calls of the train-number check and of the "Bedarfszug" box.
class ZaehlHaken : public Zugnummernhaken {
public:
    std::optional<Zugnummernbefund> ZugnummerPruefen(const Umgebung&, const Einlegung&) override
    {
        ++pruefungen;
        return std::nullopt;
    }
    std::optional<Ankreuzbefund> BedarfszugAnkreuzen(const Umgebung&, const Einlegung&) override
    {
        ++ankreuzen;
        return std::nullopt;
    }
    int pruefungen = 0;
    int ankreuzen = 0;
};

// A test folder with the form, its fake window and the real day selection; the train-number hooks count their calls
// unless a test hands in the real check.
template <class Haken = ZaehlHaken> struct Formularumgebung {
    // Einrichten already shows the form once, so counters of the fake are not zero when a test
    // begins.
    explicit Formularumgebung(const std::string& jetzt) : ordner(jetzt)
    {
        tage.Starten();
        formular.Einrichten();
    }
    // Members are built in the order of declaration: the day selection needs the folder and both
    // helpers, the window needs the day selection, the form needs them all. Reordering them would
    // hand out references to objects not yet built.
    TestOrdner ordner;
    Sicherungspruefung sicherung;
    FahrplanperiodeAbbrechen fahrplanperiode;
    Tagesauswahl tage{ordner.umgebung, sicherung, fahrplanperiode};
    FakeOberflaeche ansicht{tage};
    Haken haken;
    Formular formular{ordner.umgebung, ansicht, haken};
};

// A date at midnight, written day first.
inline COleDateTime Tag(const char* text)
{
    return COleDateTime::Parse(text);
}

// The ticked weekdays as "MDMDFSS" with "-" for an unticked day.
inline std::string Verkehrstage(const Formularwerte& w)
{
    // Index 0 is Monday and 6 is Sunday, so the position tells the repeated letters apart: ticks
    // at 0, 1 and 6 give "MD----S".
    const char* const zeichen = "MDMDFSS";
    std::string s;
    for (std::size_t i = 0; i < 7; ++i)
        s += w.Verkehrstage[i] ? zeichen[i] : '-';
    return s;
}
