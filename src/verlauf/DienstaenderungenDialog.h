#pragma once

#include <string>

#include "store/Dienstaenderungen.h"
#include "verlauf/Verlaufsfenster.h"

class DatumsfeldView;
class QRadioButton;

// "Änderungen seit Dienstbeginn": the record's events since the previous handover, or with "Zeitraum" those of the
// days chosen, grouped by order (the order changed last first), each event as in an order's history.
class DienstaenderungenDialog : public Verlaufsfenster {
    Q_OBJECT
public:
    // Shown modally; a record that cannot be read is told instead.
    static void Zeigen(QWidget* eltern, Umgebung& umgebung);

    DienstaenderungenDialog(QWidget* eltern, Umgebung& umgebung);

    // Reads the record again for the choice made ("seit Dienstbeginn" or the period); false, with the user told,
    // when it cannot be read (the list stays as it was).
    bool Anzeigen();

protected:
    Verlaufsdruck Druck() const override;
    std::string PdfName() const override;

private:
    void zeigen();
    std::string zeitraum() const; // the heading's text, ISO 8859-1

    QRadioButton* m_seitDienst;
    QRadioButton* m_zeitraum;
    DatumsfeldView* m_von;
    DatumsfeldView* m_bis;
    Dienstaenderungen m_aenderungen;
    bool m_spanne = false;
    COleDateTime m_vonTag, m_bisTag;
};
