#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Fensterdienste.h"
#include "app/Menuebefehle.h"
#include "masterlists/Stammlisten.h"

class AufbewahrungsdauerDialog;
class CEingabeStellwerk;
class CHintergrundfarbe;
class CSchriftgroesse;
class Datensicherung;
class Druckerwahl;
class MenueleisteView;
class QWidget;
class TagesblattarchivView;

// What the menu commands ask of the main window.
struct Menueanbindung {
    std::function<void()> neuStarten;               // the start sequence again (new signal-box name, font size)
    std::function<void()> zustandZeigen;            // the window's state into its controls
    std::function<void()> tageslisteAufbauen;       // the day list built anew
    std::function<void()> anordnen;                 // the controls placed anew (the heading shown or hidden)
    std::function<void()> stellwerkZeigen;          // the signal-box name and who is on duty in the heading
    std::function<void()> farbenZeigen;             // the colour samples and the list in the colours set now
    std::function<void(const std::string&)> melden; // an outcome in the status line
    std::function<void(Stammliste)> stammlisteNeuLaden;
    std::function<std::uint64_t()> letzteAenderung; // the record's event of the window's last change, 0 for none
    std::function<void()> aenderungVergessen;       // after its undo there is nothing left to take back
    std::function<Druckerwahl&()> druckerwahl;      // the window's print dialog, which keeps the printer chosen
    std::function<std::string()> formularZugnummer; // the train number typed in the form (ISO 8859-1), taken now
};

// The commands of the menu bar carried out: the settings and their dialogs, the editors of the master lists and
// of the on-demand trains, the backups, the files and the help texts. The dialogs are made at their first use and
// kept, as each keeps its value between openings.
class MenuebefehleView {
public:
    MenuebefehleView(QWidget& fenster, Umgebung& umgebung, const Fensterdienste& dienste, Datensicherung& sicherung,
                     TagesblattarchivView& tagesblaetter, MenueleisteView& menue, Menueanbindung anbindung);
    ~MenuebefehleView();

    // The retention dialog starts from the days the configuration just read holds.
    void AufbewahrungstageLesen();
    // "Rückgängig" names the window's last change, or is disabled without one. After every change of the window.
    void RueckgaengigZeigen();

private:
    void einstellungenVerbinden();
    void sicherungVerbinden();
    void dateienVerbinden();
    void aenderungenVerbinden();

    // A menu command that changes a display setting: check marks, list and configuration follow.
    void einstellungsbefehl(Menuebefehl befehl);
    void stammlisteBearbeiten(Stammliste liste);
    void bedarfszuegeBearbeiten();
    void aufbewahrungsdauer();
    void stellwerksbezeichnung();
    void schriftgroesse();
    void zugnummernfarben();
    // The window's last change taken back after one question; a refusal's reason told.
    void rueckgaengig();
    // "Dienst übernehmen…": after a handover the heading names who is on duty and the list marks anew.
    void dienstUebernehmen();
    // "Änderungsnachweis drucken…": the period, then the printer or a PDF file.
    void nachweisDrucken();
    // "Verlauf der Zugnummer im Formular…": the history of the order loaded or typed.
    void formularverlauf();
    void ueberTagesweiser();
    // A file of the menus in the desktop's text editor; a missing one is told in a message box.
    void dateiAnsehen(const std::filesystem::path& datei);
    // "Anleitung und Hinweise", "Frage und Antwort": a text in a message box.
    void hilfeZeigen(const std::string& text);

    QWidget& m_fenster;
    Umgebung& m_umgebung;
    const Fensterdienste& m_dienste;
    Datensicherung& m_sicherung;
    TagesblattarchivView& m_tagesblaetter;
    MenueleisteView& m_menue;
    Menueanbindung m_anbindung;
    int m_aufbewahrungstage = 0;
    std::uint64_t m_rueckgaengigGezeigt = 0; // the event "Rückgängig" names now

    std::unique_ptr<AufbewahrungsdauerDialog> m_aufbewahrung;
    std::unique_ptr<CEingabeStellwerk> m_stellwerk;
    std::unique_ptr<CSchriftgroesse> m_schrift;
    std::unique_ptr<CHintergrundfarbe> m_farben;
};
