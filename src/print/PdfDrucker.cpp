/*
 * Collects the PDF in memory, corrects its blanks and only then writes it to the target through
 * QSaveFile. The detour is needed because the correction works on the whole finished document.
 */
#include "print/PdfDrucker.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "print/PdfLeerzeichen.h"

PdfDrucker::PdfDrucker(const QString& datei, bool quer, bool farbig)
    : m_datei(datei), m_schreiber(&m_puffer), m_drucker(m_schreiber, farbig)
{
    m_schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                          QPageLayout::Millimeter));
    m_schreiber.setCreator(QStringLiteral("Tagesweiser"));
}

Zeichenflaeche* PdfDrucker::DokumentBeginnen(const std::string& name)
{
    m_schreiber.setTitle(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // QSaveFile opens a temporary file here, so a target that cannot be written is noticed before
    // anything is drawn.
    if (!m_datei.open(QIODevice::WriteOnly) || !m_puffer.open(QIODevice::WriteOnly))
        return nullptr;
    return m_drucker.DokumentBeginnen(name);
}

bool PdfDrucker::DokumentBeenden()
{
    bool geschrieben = m_drucker.DokumentBeenden();
    m_puffer.close();
    if (geschrieben) {
        std::string pdf(m_puffer.data().constData(), static_cast<size_t>(m_puffer.data().size()));
        PdfLeerzeichenRichtigstellen(pdf);
        // A short write counts as a failure, so a truncated document is never committed.
        geschrieben = m_datei.write(pdf.data(), static_cast<qint64>(pdf.size())) == static_cast<qint64>(pdf.size());
    }
    if (geschrieben && m_datei.commit())
        return true;
    // Discards the temporary file; a file already at the target keeps its content.
    m_datei.cancelWriting();
    return false;
}
