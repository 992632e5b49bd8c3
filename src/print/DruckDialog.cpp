/*
 * Shows the print dialog on a QPrinter kept as a member and wraps that same printer in a QtDrucker
 * when the user accepts.
 */
#include "print/DruckDialog.h"

#include <QPrintDialog>
#include <QPrinterInfo>

#include "print/QtDrucker.h"

DruckDialog::DruckDialog(QWidget* eltern) : m_eltern(eltern), m_drucker(QPrinter::HighResolution)
{
    m_drucker.setDocName(QStringLiteral("Tagesweiser"));
}

DruckDialog::~DruckDialog() = default;

bool DruckDialog::Farbig(const QPrinter& drucker)
{
    // Asked before the PDF case, so a PDF set to grey counts as grey too.
    if (drucker.colorMode() == QPrinter::GrayScale)
        return false;
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        return true;
    const QList<QPrinter::ColorMode> arten = QPrinterInfo::printerInfo(drucker.printerName()).supportedColorModes();
    // A printer that does not tell counts as the dialog set it.
    return arten.isEmpty() || arten.contains(QPrinter::Color);
}

std::unique_ptr<Drucker> DruckDialog::Waehlen()
{
    QPrintDialog dialog(&m_drucker, m_eltern);
    dialog.setObjectName(QStringLiteral("Druckdialog"));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // QtDrucker keeps a reference to m_drucker, so this object must outlive the printer it
    // returns.
    return std::make_unique<QtDrucker>(m_drucker, Farbig(m_drucker));
}
