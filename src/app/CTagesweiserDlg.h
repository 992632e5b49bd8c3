#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "app/QtMeldungen.h"
#include "backup/Datensicherung.h"
#include "backup/TagesblattarchivView.h"
#include "common/Dateiauswahl.h"
#include "common/Umgebung.h"
#include "config/Einrichtung.h"
#include "daylist/Listenzeile.h"
#include "daylist/Tagesauswahl.h"
#include "form/FormularView.h"
#include "form/Zugnummernhaken.h"
#include "ondemand/Zugnummernpruefung.h"
#include "platform/LinuxLaufwerke.h"
#include "platform/Texteditor.h"
#include "platform/Warnton.h"
#include "store/Einlegung.h"

class QAction;
class QCheckBox;
class QComboBox;
class DatumsfeldView;
class QFont;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class TageslisteModel;
class TageslisteView;
class Formular;
class cFahrplanperiode;
class Fahrplanperiodenfrage;
class DruckDialog;
class AufbewahrungsdauerDialog;
class CEingabeStellwerk;
class CHintergrundfarbe;
class CSchriftgroesse;
class EinrichtenDialog;
class DatendateiWaechterView;

// The main window: the chosen day and list options at the top, the day list in the middle, the entry form at the
// bottom, and the menu bar. It owns all state of the run: the settings (in its Umgebung), the form record, the
// display options and the rows of the day list. Every control carries its id as object name.
class CTagesweiserDlg : public QWidget {
    Q_OBJECT
public:
    // The window of a program folder with the system clock and real message boxes.
    explicit CTagesweiserDlg(const std::filesystem::path& ordner, QWidget* parent = nullptr);
    // The same with a clock, message boxes and the timetable-period reminder handed in (tests).
    CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                    Fahrplanperiodenfrage& fahrplanperiode, QWidget* parent = nullptr);
    // The same with the warning sound handed in; the one above is silent.
    CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                    Fahrplanperiodenfrage& fahrplanperiode, Warnton& warnton, QWidget* parent = nullptr);
    // The same with the choosers and the drive queries handed in (tests of the backup commands). The constructors
    // above answer every chooser with "Abbrechen" and know no removable drive; only the window of the program
    // asks the desktop and the system and follows the mounts of drives.
    CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                    Fahrplanperiodenfrage& fahrplanperiode, Dateiauswahl& auswahl, const Laufwerke& laufwerke,
                    QWidget* parent = nullptr);
    // The same with the dialog "Tagesweiser einrichten" handed in (tests of the first start). The test constructors
    // above answer it with "Abbrechen"; only the window of the program shows the real one.
    CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                    Fahrplanperiodenfrage& fahrplanperiode, Einrichtungsdialog& einrichtung, QWidget* parent = nullptr);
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
    // A drive was mounted or unmounted: the configuration is read again and the warning line refreshed.
    void Laufwerkswechsel();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr* uhr, Meldungen* meldungen,
                    Fahrplanperiodenfrage* fahrplanperiode, std::unique_ptr<Warnton> eigenerWarnton, Warnton* warnton,
                    Dateiauswahl* auswahl, const Laufwerke* laufwerke, QWidget* parent,
                    Einrichtungsdialog* einrichtung = nullptr);

    // Runs an event of the day selection as the window does for every one: remember the scroll position, take the
    // controls into the state, run the event (which rebuilds), show labels, font and state, scroll back.
    void auswahlEreignis(const std::function<bool()>& ereignis);
    void beschriftungZeigen();
    void kopfbereichVerbinden();
    void kopfLesen();
    void kopfZeigen();
    // Joins the entry form's controls to its logic.
    void formularVerbinden();

    void steuerelementeAnlegen();
    void kopfbereichAnlegen();
    void formularAnlegen();
    void menueAnlegen();
    QAction* befehl(QMenu* menue, int id, const QString& text, bool abhakbar = false);
    QLabel* beschriftung(const char* id, const QString& text, QWidget* fuer = nullptr);

    void spaltenEinrichten();
    void anordnen();
    void menuehakenSetzen();
    // A menu command that changes a display setting: check marks, list and configuration follow.
    void einstellungsbefehl(int befehl);
    // The paper form's column headings painted above the list.
    void formkopfMalen();
    // The colour samples of the via stations and the Kopfmacher: the text and its background in their colours.
    void musterMalen(QLabel* muster);
    void kopfschriftenSetzen();
    void ueberTagesweiser();
    // The editors of the master lists and of the on-demand trains (menu "Einstellungen").
    void stammlisteBearbeiten(Stammliste liste);
    void bedarfszuegeBearbeiten();
    // The settings dialogs of the menu; a new signal-box name or font size starts the window again.
    void aufbewahrungsdauer();
    void stellwerksbezeichnung();
    void schriftgroesse();
    void zugnummernfarben();
    // The picker "Ende der Fahrplanperiode" changed its date.
    void fahrplanendeGeaendert();
    // "Anleitung und Hinweise", "Frage und Antwort": a text in a message box.
    void hilfeZeigen(const std::string& text);
    // "Drucken" and "Leeres Blatt drucken": the day sheet on the printer chosen in the print dialog.
    void tagesblattDrucken(bool leeresBlatt);
    // The menu "Backups" and the warning line over the form title.
    void sicherungVerbinden();
    void warnzeileZeigen();
    // The first start in a folder without a configuration: "Tagesweiser einrichten" before anything is read.
    void einrichten();
    // Another program changed a data file: the list is rebuilt, the chosen day, the form, the scroll position and
    // the selected row stay.
    void datenVonAussenGeaendert();

    SystemUhr m_systemUhr;
    QtMeldungen m_qtMeldungen;
    LinuxLaufwerke m_systemLaufwerke;
    KeineWechsellaufwerke m_keineLaufwerke;
    KeineDateiauswahl m_keineAuswahl;
    std::unique_ptr<Dateiauswahl> m_dialogAuswahl;
    Umgebung m_umgebung;

    // State of the window, exchanged with the controls. The chosen day, the preview and the list options live in
    // the day selection.
    COleDateTime m_heute;
    Datensicherung m_sicherung;
    TagesblattarchivView m_tagesblaetter; // the backup check of every rebuild, then the archive
    std::unique_ptr<cFahrplanperiode> m_fahrplanperiodeDialog;
    Tagesauswahl m_auswahl;
    bool m_leeresBlatt = false;
    std::unique_ptr<DruckDialog> m_druckDialog; // made at the first print; keeps the printer chosen
    // The settings dialogs, made at their first use and kept, as each keeps its value between openings.
    std::unique_ptr<AufbewahrungsdauerDialog> m_aufbewahrungDialog;
    std::unique_ptr<CEingabeStellwerk> m_stellwerkDialog;
    std::unique_ptr<CSchriftgroesse> m_schriftDialog;
    std::unique_ptr<CHintergrundfarbe> m_farbenDialog;
    std::unique_ptr<Texteditor> m_texteditor;
    bool m_zeigt = false; // the state is being shown: change notices of the controls are ignored
    int m_aufbewahrungstage = 0;
    std::unique_ptr<Warnton> m_eigenerWarnton;
    Warnton& m_warnton;
    EinrichtungAbbrechen m_keineEinrichtung;
    Einrichtungsdialog* m_einrichtung = nullptr; // null: the real dialog, made only when it is needed
    bool m_ersterStart = true;
    DatendateiWaechterView* m_waechter = nullptr;
    QObject* m_laufwerkswechsel = nullptr; // the mount notices; only the program's own window has them
    Zugnummernpruefung m_zugnummernhaken;
    FormularView* m_formularAnsicht = nullptr; // owns the form record

    TageslisteModel* m_modell = nullptr;
    bool m_spaltenEingerichtet = false;
    QTimer* m_stundentakt = nullptr;

    QMenuBar* m_menue = nullptr;
    std::map<int, QAction*> m_befehle;
    QWidget* m_flaeche = nullptr; // the client area below the menu bar
    std::map<QString, QWidget*> m_platzierte;

    // Top area.
    DatumsfeldView* m_tagFeld = nullptr;
    QPushButton* m_heuteKnopf = nullptr;
    QCheckBox* m_vorschauBox = nullptr;
    QLineEdit* m_vorschautageFeld = nullptr;
    QCheckBox* m_offeneBox = nullptr;
    QCheckBox* m_verspaetungenBox = nullptr;
    QCheckBox* m_betrenBox = nullptr;
    QPushButton* m_druckenKnopf = nullptr;
    QPushButton* m_leeresBlattKnopf = nullptr;
    QLabel* m_wochentag = nullptr;
    QLabel* m_tagZahl = nullptr;
    QLabel* m_monatZahl = nullptr;
    QLabel* m_stellwerk = nullptr;
    QLabel* m_titel = nullptr;
    QLabel* m_warnzeile = nullptr;
    std::array<QLabel*, 4> m_viaMuster{};
    QLabel* m_kopfMuster = nullptr;

    TageslisteView* m_liste = nullptr;

    // Entry form.
    Formularsteuerelemente m_fe;
    QPushButton* m_ende = nullptr;
    DatumsfeldView* m_fahrplanende = nullptr;
};

// The pixel size that gives a font of the family of `basis` the cell height `zellenhoehe` (ascent plus descent),
// as a font height is given in the settings.
int PixelgroesseFuerZellenhoehe(const QFont& basis, int zellenhoehe);
