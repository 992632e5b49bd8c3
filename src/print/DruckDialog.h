#pragma once

#include <memory>

#include <QPrinter>

#include "print/Drucker.h"

class QWidget;

// The system print dialog with the printers of the system and printing to a PDF file. The printer chosen keeps its
// settings for the next print of the run.
class DruckDialog : public Druckerwahl {
public:
    explicit DruckDialog(QWidget* eltern);
    ~DruckDialog() override;

    std::unique_ptr<Drucker> Waehlen() override;
    bool DruckerVorhanden() const override;
    // A save dialog for a PDF file, starting in the home folder with the suggested name.
    std::unique_ptr<Drucker> PdfWaehlen(const std::string& vorschlag) override;

    // Whether the chosen printer prints colour: a PDF file does, a printer that offers grey scales only or is set to
    // grey does not.
    static bool Farbig(const QPrinter& drucker);

private:
    QWidget* m_eltern;
    QPrinter m_drucker;
};
