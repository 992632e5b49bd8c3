#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "form/Formular.h"
#include "form/Formularoberflaeche.h"

class QAction;
class QCheckBox;
class QComboBox;
class DatumsfeldView;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QWidget;
class Tagesauswahl;
class TageslisteView;
class Umgebung;
class Warnton;

// The controls of the entry form in the main window, and the preview-days edit whose Enter key the form handles.
struct Formularsteuerelemente {
    QLineEdit* zugnummer = nullptr;
    DatumsfeldView* am = nullptr;
    DatumsfeldView* bis = nullptr;
    QComboBox* von = nullptr;
    QComboBox* nach = nullptr;
    QComboBox* via = nullptr;
    QLineEdit* ankunft = nullptr;
    QLineEdit* abfahrt = nullptr;
    QLineEdit* gleis = nullptr;
    QLineEdit* geschwindigkeit = nullptr;
    QLineEdit* laenge = nullptr;
    QComboBox* fahrzeug = nullptr;
    QLineEdit* bemerkungen = nullptr;
    QComboBox* firma = nullptr;
    std::array<QCheckBox*, 7> verkehrstage{}; // Montag ... Sonntag
    QCheckBox* auslegung = nullptr;
    QCheckBox* betra = nullptr;
    QCheckBox* auSend = nullptr;
    QCheckBox* bedarfszug = nullptr;
    QCheckBox* richtungswechsel = nullptr;
    QPushButton* speichern = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* zuruecksetzen = nullptr;
    QPushButton* gegenrichtung = nullptr;
    QLabel* amGefunden = nullptr;  // 1047
    QLabel* bisGefunden = nullptr; // 1048
    QLabel* status = nullptr;      // 1038
    QLineEdit* vorschautage = nullptr;
    TageslisteView* tagesliste = nullptr; // a double click or Enter loads the selected row into the form
};

// What the form asks of the window around it.
struct Fensteranbindung {
    // The window's one rebuild of the day list.
    std::function<void()> tageslisteAufbauen;
    // Shows a chosen day in its date picker without running the picker's change handler.
    std::function<void(const COleDateTime&)> gewaehltenTagZeigen;
    // Selects a row of the day list and scrolls it into view.
    std::function<void(std::size_t)> zeileAuswaehlen;
    // The preview days are applied as when their edit loses the focus.
    std::function<void()> vorschautageUebernehmen;
    // The focus moves on as Tab moves it.
    std::function<void()> fokusWeiter;
};

// The entry form of the main window in Qt: gives the form logic its controls (texts cross in UTF-8), passes the
// controls' events to its handlers, takes the Enter key of the whole window, and refuses characters the data files
// cannot hold as they are typed or pasted. Owns the form logic.
class FormularView : public QObject, public Formularoberflaeche {
    Q_OBJECT
public:
    FormularView(QWidget* fenster, const Formularsteuerelemente& elemente, Fensteranbindung anbindung,
                 Umgebung& umgebung, Tagesauswahl& auswahl, ::Warnton& warnton, Zugnummernhaken& haken);
    ~FormularView() override;

    ::Formular& Logik() { return m_formular; }
    const ::Formular& Logik() const { return m_formular; }

    // The context menu of the window outside the day list (menu 142: "Felder NICHT zurücksetzen").
    void KontextmenueZeigen(const QPoint& bildschirmpunkt);
    QMenu* Kontextmenue() const { return m_kontextmenue; }

    // --- Formularoberflaeche ---
    Formularwerte FormularLesen() const override;
    void FormularZeigen(const Formularwerte& werte) override;
    void AuswahllisteSetzen(Auswahlfeld feld, const std::vector<std::string>& eintraege) override;
    void AuswahleintragEinfuegen(Auswahlfeld feld, std::size_t position, const std::string& text) override;
    void Nachricht(const std::string& text) override;
    bool Frage(const std::string& text, const std::string& titel) override;
    void StatuszeileSetzen(const std::string& text) override;
    void Warnton() override;
    void SpeichernBeschriftungSetzen(const std::string& text) override;
    void ZeitraumLabelsSetzen(const std::string& am, const std::string& bis) override;
    void FokusSetzen(Steuerelement element, bool textMarkieren) override;
    void FokusWeiter() override;
    void TageslisteAufbauen() override;
    const std::vector<Listenzeile>& Tageslistenzeilen() const override;
    void TageslistenzeileAuswaehlen(std::size_t index) override;
    void GewaehltenTagSetzen(const COleDateTime& tag) override;
    bool VorschauAn() const override;
    COleDateTime Vorschauende() const override;
    void VorschauendeSetzen(const COleDateTime& ende) override;
    void VorschautageUebernehmen() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinden();
    void zeichenfilterSetzen();
    QComboBox* auswahlfeld(Auswahlfeld feld) const;
    QWidget* steuerelement(Steuerelement element) const;
    // The form control that holds the widget (itself or one of its parts), or Sonstiges.
    Steuerelement steuerelementVon(const QWidget* widget) const;
    void fokusVerloren(QObject* objekt);
    void datumseingabenAbschliessen();

    QWidget* m_fenster;
    Formularsteuerelemente m_e;
    Fensteranbindung m_anbindung;
    Umgebung& m_umgebung;
    Tagesauswahl& m_auswahl;
    ::Warnton& m_warnton;
    QMenu* m_kontextmenue = nullptr;
    QAction* m_felderNichtZuruecksetzen = nullptr;
    ::Formular m_formular;
};
