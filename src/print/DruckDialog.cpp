/*
 * Turns the user's choice in a print or save dialog into a Drucker, or into null when the dialog
 * is cancelled. Waehlen lets the dialog write into the one QPrinter the object keeps and then asks
 * Farbig about the result. PdfWaehlen needs only a file name and leaves that QPrinter untouched.
 */
#include "print/DruckDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "print/PdfDrucker.h"
#include "print/QtDrucker.h"
#include "widgets/Umwandlung.h"

DruckDialog::DruckDialog(QWidget* eltern) : m_eltern(eltern), m_drucker(QPrinter::HighResolution)
{
    m_drucker.setDocName(QStringLiteral("Tagesweiser"));
}

DruckDialog::~DruckDialog() = default;

bool DruckDialog::Farbig(const QPrinter& drucker)
{
    // Grey set in the dialog comes first, so it holds for a PDF file too.
    if (drucker.colorMode() == QPrinter::GrayScale)
        return false;
    // Answered before the lookup by printer name below, since a PDF file has no installed printer
    // to ask.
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
    // A QPrinter cannot be copied, so the member itself is handed on: this object has to outlive
    // the printer it returns.
    return std::make_unique<QtDrucker>(m_drucker, Farbig(m_drucker));
}

bool DruckDialog::DruckerVorhanden() const
{
#ifdef _WIN32
    // Windows's print dialog only reports that no printer is installed.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
#else
    // Qt's own print dialog always offers printing to a PDF file.
    return true;
#endif
}

std::unique_ptr<Drucker> DruckDialog::PdfWaehlen(const std::string& vorschlag)
{
    const QString datei =
        QFileDialog::getSaveFileName(m_eltern, QStringLiteral("Tagesblatt als PDF-Datei speichern"),
                                     QDir(QDir::homePath()).filePath(QText(vorschlag)), QStringLiteral("PDF (*.pdf)"));
    if (datei.isEmpty())
        return nullptr;
    return std::make_unique<PdfDrucker>(datei, false, true);
}
