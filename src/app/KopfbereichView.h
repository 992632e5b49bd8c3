#pragma once

#include <array>
#include <string>

#include "daylist/Tagesauswahl.h"

class COleDateTime;
class DatumsfeldView;
class Farbmuster;
class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct Einstellungen;
struct Kopfschrifthoehen;
struct Warnzeile;

// The top area of the main window: the chosen day with "heute" and its weekday, the preview and list options, the
// print buttons, and the heading: signal-box name, title or warning line, day and month, the colour samples. Makes
// its controls on the client area, each with its id as object name, shows the day selection in them and reads it
// back. The window wires them.
class KopfbereichView {
public:
    struct Elemente {
        DatumsfeldView* tag = nullptr;
        QPushButton* heute = nullptr;
        QLabel* wochentag = nullptr;
        QCheckBox* vorschau = nullptr;
        QLineEdit* vorschautage = nullptr;
        QCheckBox* offene = nullptr;
        QCheckBox* verspaetungen = nullptr;
        QCheckBox* betren = nullptr;
        QPushButton* drucken = nullptr;
        QPushButton* leeresBlatt = nullptr;
        QLabel* stellwerk = nullptr;
        QLabel* titel = nullptr;
        QLabel* warnzeile = nullptr;
        QLabel* tagZahl = nullptr;
        QLabel* monatZahl = nullptr;
        std::array<Farbmuster*, 4> viaMuster{};
        Farbmuster* kopfMuster = nullptr;
    };

    explicit KopfbereichView(QWidget* flaeche);

    const Elemente& Steuerelemente() const { return m_e; }

    void Lesen(Tagesauswahl::Zustand& zustand) const;
    // An invalid chosen day shows as `heute`.
    void Zeigen(const Tagesauswahl::Zustand& zustand, const COleDateTime& heute);
    void TagZeigen(const COleDateTime& tag, const COleDateTime& heute);
    // Weekday, day, month and the via names of the list just built.
    void BeschriftungZeigen(const Listenbeschriftung& beschriftung);
    // The signal-box name, and beside it the Namenszeichen of the dispatcher on duty when one took over.
    void StellwerkZeigen(const std::string& name, const std::string& namenszeichen);
    // The warning line in place of the title, or the title; false when it showed that already.
    bool WarnzeileZeigen(const Warnzeile& zeile);
    // The colour samples in the colours the settings hold.
    void FarbenZeigen(const Einstellungen& einstellungen);
    // Each heading text in the font of its cell height from `basis`, made smaller where it would not show whole;
    // the colour samples in the client area's font.
    void SchriftenSetzen(const Kopfschrifthoehen& hoehen, const QFont& basis, const QFont& systemschrift);

private:
    QWidget* m_flaeche;
    Elemente m_e;
};
