#include "print/PdfArchivdrucker.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "common/Programmversion.h"
#include "print/PdfLeerzeichen.h"

PdfArchivdrucker::PdfArchivdrucker(const std::string& titel, const std::optional<Nachweisstempel>& stempel)
    : m_schreiber(&m_puffer), m_drucker(m_schreiber, true)
{
    m_schreiber.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    m_schreiber.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    m_schreiber.setTitle(QString::fromLatin1(titel.data(), static_cast<qsizetype>(titel.size())));
    const QString werkzeug = QStringLiteral("Tagesweiser ") + QString::fromLatin1(Programmversion);
    m_schreiber.setCreator(werkzeug);
    // Qt's own packet has no room for the stamp, so the whole packet is ours; it names what Qt's would.
    const Blattmetadaten angaben{titel, werkzeug.toLatin1().toStdString(), "Qt " QT_VERSION_STR, stempel};
    const std::string xmp = BlattXmp(angaben);
    m_schreiber.setDocumentXmpMetadata(QByteArray(xmp.data(), static_cast<qsizetype>(xmp.size())));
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
    const QByteArray& bytes = m_puffer.data();
    std::string pdf(bytes.constData(), static_cast<size_t>(bytes.size()));
    PdfLeerzeichenRichtigstellen(pdf);
    // A packet whose dates could not be filled would not be PDF/A: no sheet then, the archive tries again.
    if (!XmpDatumEintragen(pdf))
        return std::string();
    return pdf;
}
