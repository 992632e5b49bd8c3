#include "print/PdfDrucker.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

PdfDrucker::PdfDrucker(const QString& datei, bool quer, bool farbig)
    : m_datei(datei), m_schreiber(&m_datei), m_drucker(m_schreiber, farbig)
{
    m_schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                          QPageLayout::Millimeter));
    m_schreiber.setCreator(QStringLiteral("Tagesweiser"));
}

Zeichenflaeche* PdfDrucker::DokumentBeginnen(const std::string& name)
{
    m_schreiber.setTitle(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!m_datei.open(QIODevice::WriteOnly))
        return nullptr;
    return m_drucker.DokumentBeginnen(name);
}

bool PdfDrucker::DokumentBeenden()
{
    const bool geschrieben = m_drucker.DokumentBeenden();
    if (geschrieben && m_datei.commit())
        return true;
    m_datei.cancelWriting();
    return false;
}
