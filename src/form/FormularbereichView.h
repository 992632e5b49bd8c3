#pragma once

#include "form/FormularView.h"
#include "form/Formularelemente.h"

class DatumsfeldView;
class QLabel;
class QPushButton;
class QWidget;

// The entry form's controls on the client area of the main window: the fields of the order with their labels, the
// notes beside them, the period lines, the flags, the buttons and the picker of the timetable period's end, each
// with its id as object name (Formularelemente.h), and the Tab order the form has always had. The client area owns
// the controls; the window places them by their names and wires them.
class FormularbereichView {
public:
    explicit FormularbereichView(QWidget* flaeche);

    // The form's controls; the preview-days edit and the day list are the window's and left empty.
    const Formularsteuerelemente& Steuerelemente() const { return m_e; }
    DatumsfeldView* Fahrplanende() const { return m_fahrplanende; }
    QPushButton* Ende() const { return m_ende; }

private:
    void felderAnlegen();
    void beschriftungenAnlegen();
    void knoepfeAnlegen();
    void tabfolgeSetzen();
    QLabel* beschriftung(Formularelement id, const QString& text, QWidget* fuer = nullptr);

    QWidget* m_flaeche;
    Formularsteuerelemente m_e;
    DatumsfeldView* m_fahrplanende = nullptr;
    QPushButton* m_ende = nullptr;
};
