/*
 * Prints a sheet through a QtDrucker into a memory buffer and hands out the bytes after a
 * successful end. The calls run DokumentBeginnen, the drawing, DokumentBeenden, Pdf; m_fertig
 * guards the last step.
 */
#include "print/PdfArchivdrucker.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "common/Programmversion.h"
#include "print/PdfLeerzeichen.h"

PdfArchivdrucker::PdfArchivdrucker(const std::string& titel) : m_schreiber(&m_puffer), m_drucker(m_schreiber, true)
{
    m_schreiber.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    m_schreiber.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    m_schreiber.setTitle(QString::fromLatin1(titel.data(), static_cast<qsizetype>(titel.size())));
    m_schreiber.setCreator(QStringLiteral("Tagesweiser ") + QString::fromLatin1(Programmversion));
}

Zeichenflaeche* PdfArchivdrucker::DokumentBeginnen(const std::string& name)
{
    // A new start withdraws the earlier result, so Pdf gives an empty string until this document
    // has ended well.
    m_fertig = false;
    if (!m_puffer.open(QIODevice::WriteOnly))
        return nullptr;
    return m_drucker.DokumentBeginnen(name);
}

bool PdfArchivdrucker::DokumentBeenden()
{
    m_fertig = m_drucker.DokumentBeenden() && m_puffer.size() > 0;
    m_puffer.close();
    return m_fertig;
}

std::string PdfArchivdrucker::Pdf() const
{
    if (!m_fertig)
        return std::string();
    // The blanks are corrected in a copy; the buffer stays as written, and Pdf can be called
    // repeatedly.
    const QByteArray& bytes = m_puffer.data();
    std::string pdf(bytes.constData(), static_cast<size_t>(bytes.size()));
    PdfLeerzeichenRichtigstellen(pdf);
    return pdf;
}
