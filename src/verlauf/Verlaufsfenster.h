#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "verlauf/Verlaufsblatt.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class Umgebung;

// What the windows of the record's events share: a heading line, the events in a tree (time, who, kind, what
// changed), "Drucken…", "Als PDF speichern…" and "Schließen" (Escape closes too), in the font of the setting
// Schriftgroesse. The window of one kind fills the tree and tells what is printed.
class Verlaufsfenster : public QDialog {
    Q_OBJECT
public:
    // Prints on the printer chosen in the print dialog; false when nothing was printed.
    bool Drucken();
    // Writes the pages as a PDF file; false, with the user told, when it could not be written.
    bool AlsPdf(const QString& datei);

protected:
    Verlaufsfenster(QWidget* eltern, Umgebung& umgebung, const QString& titel);

    // What Drucken and AlsPdf print.
    virtual Verlaufsdruck Druck() const = 0;
    // The name a PDF file is offered under, without ".pdf" (ISO 8859-1).
    virtual std::string PdfName() const = 0;

    // An event as a row of the tree, under `oben` or at the top level.
    QTreeWidgetItem* ereignisEinfuegen(const Verlaufszeile& z, QTreeWidgetItem* oben = nullptr);
    // Puts the window's own controls above the tree.
    QVBoxLayout& oben() { return *m_oben; }
    QLabel& kopf() { return *m_kopf; }
    QTreeWidget& baum() { return *m_baum; }
    Umgebung& umgebung() { return m_umgebung; }
    const Umgebung& umgebung() const { return m_umgebung; }
    // The printed heading's first lines: signal box and time of printing.
    std::vector<std::string> druckkopf() const;
    // Columns fitted to their texts, the window to its screen.
    void einpassen();

private:
    void alsPdfFragen();
    bool melden(Druckergebnis ergebnis);

    Umgebung& m_umgebung;
    QVBoxLayout* m_oben;
    QLabel* m_kopf;
    QTreeWidget* m_baum;
};

// The window's font scaled to the setting Schriftgroesse (percent).
void FensterschriftSetzen(QWidget& fenster, int schriftgroesse);
