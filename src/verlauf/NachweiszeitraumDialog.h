#pragma once

#include <optional>

#include <QDialog>

#include "common/COleDateTime.h"

class DatumsfeldView;
class Umgebung;

// The period of "Änderungsnachweis drucken…": the first and the last day, both today at the start; the last cannot be
// set before the first. "&Drucken…" goes on to the print dialog, Escape and "Abbrechen" close without printing.
class NachweiszeitraumDialog : public QDialog {
    Q_OBJECT
public:
    struct Zeitraum {
        COleDateTime von, bis; // at midnight
    };
    // The dialog, modally; the period chosen, or nothing when cancelled.
    static std::optional<Zeitraum> Waehlen(QWidget* eltern, const Umgebung& umgebung);

    NachweiszeitraumDialog(QWidget* eltern, const Umgebung& umgebung);
    Zeitraum Gewaehlt() const;

private:
    DatumsfeldView* m_von;
    DatumsfeldView* m_bis;
};
