#pragma once

#include <QBuffer>
#include <QPdfWriter>

#include "print/Archivdrucker.h"
#include "print/QtDrucker.h"

// The sheet of the archive as PDF/A-1b in memory: A4 portrait without margins, colour, the fonts embedded, the
// title and the program with its version in the document's information and metadata, and in the metadata the stamp
// of the record of changes (BlattXmp).
class PdfArchivdrucker : public Archivdrucker {
public:
    PdfArchivdrucker(const std::string& titel, const std::optional<Nachweisstempel>& stempel);

    Druckformat Format() const override { return m_drucker.Format(); }
    Zeichenflaeche* DokumentBeginnen(const std::string& name) override;
    void NeueSeite() override { m_drucker.NeueSeite(); }
    bool DokumentBeenden() override;
    std::string Pdf() const override;

private:
    QBuffer m_puffer;
    QPdfWriter m_schreiber;
    QtDrucker m_drucker;
    bool m_fertig = false;
};

class PdfArchivdruckerwahl : public Archivdruckerwahl {
public:
    std::unique_ptr<Archivdrucker> Erstellen(const std::string& titel,
                                             const std::optional<Nachweisstempel>& stempel) override
    {
        return std::make_unique<PdfArchivdrucker>(titel, stempel);
    }
};
