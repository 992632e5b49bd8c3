#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "app/Fensterdienste.h"
#include "app/Menuebefehle.h"
#include "backup/Datensicherung.h"
#include "backup/Nachweiswache.h"
#include "backup/TagesblattarchivView.h"
#include "common/Dateiauswahl.h"
#include "common/Umgebung.h"
#include "daylist/Listenzeile.h"
#include "daylist/Tagesauswahl.h"
#include "form/FormularView.h"
#include "masterlists/Stammlisten.h"
#include "ondemand/Zugnummernpruefung.h"
#include "print/Tagesblattdruck.h"
#include "store/Dienstaenderungen.h"
#include "store/Einlegung.h"

class AufbewahrungsdauerDialog;
class CEingabeStellwerk;
class CHintergrundfarbe;
class CSchriftgroesse;
class DatendateiWaechterView;
class DatumsfeldView;
class DruckDialog;
class FensterflaecheView;
class FormularbereichView;
class KopfbereichView;
class MenuebefehleView;
class MenueleisteView;
class Formular;
class QAction;
class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class TageslisteModel;
class TageslisteView;

// The main window: the chosen day and list options at the top, the day list in the middle, the entry form at the
// bottom, and the menu bar. It owns all state of the run: the settings (in its Umgebung), the form record, the
// display options and the rows of the day list. Every control carries its id as object name. A main window of the
// desktop, so that screen readers announce it as the program's window.
class CTagesweiserDlg : public QMainWindow {
    Q_OBJECT
public:
    // The window of a program folder, with the services it asks of the world outside (QtFensterdienste for the
    // program, fakes for tests). Opens the folder as the program starts: sets it up when it is new, then runs the
    // start sequence.
    CTagesweiserDlg(const std::filesystem::path& ordner, const Fensterdienste& dienste, QWidget* parent = nullptr);
    ~CTagesweiserDlg() override;

    // The start sequence. Runs at construction and again when a new signal-box name or font size needs the files,
    // fonts and list made anew.
    void Initialisieren();
    // Empties the day list and fills it again; every change of day, option or data goes through here.
    void TageslisteAufbauen();

    // The exchange between the controls and the window's state: read copies every control into its variable,
    // show copies every variable into its control.
    void DatenLesen();
    void DatenZeigen();

    Umgebung& umgebung() { return m_umgebung; }
    // The form record, and the entry form's logic with its handlers.
    const Einlegung& Formular() const;
    ::Formular& Formularlogik();
    Tagesauswahl& Auswahl() { return m_auswahl; }
    const std::vector<Listenzeile>& Zeilen() const { return m_auswahl.Zeilen(); }

    // The caption of "speichern", which tells what the next save will do.
    void SpeichernBeschriftungSetzen(const QString& text);

    Datensicherung& Sicherung() { return m_sicherung; }
    // The day-sheet archive, checked after the backups of every rebuild.
    TagesblattarchivView& Tagesblaetter() { return m_tagesblaetter; }
    const Nachweiswache& Nachweis() const { return m_nachweis; }
    // A drive was mounted or unmounted: the configuration is read again and the warning line refreshed; when the
    // second backup's folder can be reached again, the list is rebuilt, which makes the copies due.
    void Laufwerkswechsel();

private:
    // Construction, once per window: the controls, the menu, the day list and the entry form, each with its id.
    void flaecheAnlegen();
    void listeAnlegen();
    void formularAnlegen();

    // The wiring of the controls and menu commands to their handlers, once per window.
    void menuebefehleVerbinden();
    void kopfbereichVerbinden();
    void formularVerbinden();
    void sicherungVerbinden();
    void ereignisseVerbinden();
    void beobachterAnlegen();

    // The steps of the start sequence.
    // The first start in a folder without a configuration: "Tagesweiser einrichten" before anything is read.
    void einrichten();
    // The controls show the state and are read back, as the dialog exchange does at every start.
    void anfangszustandAbgleichen();
    // The configuration read anew (no sort order until it names one) with the retention dialog's value from it, and
    // the backup register.
    void einstellungenLesen();
    // Today, and the chosen day and the list options as a start leaves them.
    void tagesauswahlStarten();
    // The signal-box name, the placement of the controls with the heading fonts, and the hourly refresh.
    void kopfbereichEinrichten();
    // Lines cut short in the data files: logged and named in the warning line, once for each signal-box name.
    void datendateienPruefen();
    // The check of the second backup: its error state, then the folder checked or asked for.
    void zweitesBackupPruefen();

    // Runs an event of the day selection as the window does for every one: take the controls into the state, run
    // the event (which rebuilds), show labels, font and state.
    void auswahlEreignis(const std::function<bool()>& ereignis);
    // Builds the day list anew through `aufbau` and shows its labels; `zeigen` then shows what else follows. The
    // list stays scrolled where it was.
    void listeNeuAufbauen(const std::function<void()>& aufbau, const std::function<void()>& zeigen);
    void beschriftungZeigen();
    void kopfLesen();
    void kopfZeigen();

    void anordnen();
    void kopfschriftenSetzen();
    // The picker "Ende der Fahrplanperiode" changed its date.
    void fahrplanendeGeaendert();
    // The day picker loses the focus: a typed day is taken as a change.
    void tagVerlassen();
    // "Drucken" and "Leeres Blatt drucken": the day sheet on the printer chosen in the print dialog.
    void tagesblattDrucken(Blatt blatt);
    // The warning line: the record of changes' warning and the backups' together (WarnzeilenVereinen).
    void warnzeileZeigen();
    // The check of the record of changes, then its warning shown.
    void nachweisPruefen();
    // Another program changed a data file: the list is rebuilt, the chosen day, the form, the scroll position and
    // the selected row stay.
    void datenVonAussenGeaendert();

    // What the window asks of the world outside, and the logic it works with.
    Fensterdienste m_dienste;
    Umgebung m_umgebung;
    Datensicherung m_sicherung;
    TagesblattarchivView m_tagesblaetter; // the backup check of every rebuild, then the archive
    Nachweiswache m_nachweis;             // the record of changes, checked at the start and after outside changes
    Dienstmarken m_dienstmarken;          // the orders changed since the shift began, marked in the day list
    Tagesauswahl m_auswahl;
    Zugnummernpruefung m_zugnummernhaken;

    // State of the window, exchanged with the controls. The chosen day, the preview and the list options live in
    // the day selection.
    COleDateTime m_heute;
    int m_zeigt = 0; // the state is being shown (Ereignissperre): change notices of the controls are ignored
    // The notice of lines cut short in the data files, and the signal-box name whose files were checked for them.
    std::string m_dateihinweis;
    std::optional<std::string> m_dateienGeprueft;
    bool m_gestartet = false; // the first initialisation ran: a later one is a re-initialisation

    std::unique_ptr<DruckDialog> m_druckdialog; // made at the first print, kept with its printer

    // The parts of the window.
    std::unique_ptr<MenueleisteView> m_menue;
    std::unique_ptr<MenuebefehleView> m_menuebefehle;
    FensterflaecheView* m_flaeche = nullptr; // the client area below the menu bar
    std::map<QString, QWidget*> m_platzierte;
    std::unique_ptr<KopfbereichView> m_kopf;
    TageslisteModel* m_modell = nullptr;
    TageslisteView* m_liste = nullptr;
    std::unique_ptr<FormularbereichView> m_formularbereich; // makes the form's controls, which the client area owns
    Formularsteuerelemente m_fe;
    QPushButton* m_ende = nullptr;
    DatumsfeldView* m_fahrplanende = nullptr;
    QTimer* m_stundentakt = nullptr;
    DatendateiWaechterView* m_waechter = nullptr;
    QObject* m_laufwerkswechsel = nullptr; // the mount notices; only the program's own window has them

    // These go first when the window closes, before the controls: destroying them moves the focus, and no handler
    // may run on a window that is half torn down. The event hooks go before the form.
    std::unique_ptr<FormularView> m_formularAnsicht; // owns the form record
    std::unique_ptr<QObject> m_ereignishaken; // the context of the handlers of the client area's and the day's events
};
