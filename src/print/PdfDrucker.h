#pragma once

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

#include "print/QtDrucker.h"

class QString;

// The sheet as a PDF file on A4, portrait or landscape, without margins, so the form keeps its designed size. The
// file is replaced only when the whole document was written. Its text gives the blanks as blanks.
class PdfDrucker : public Drucker {
public:
    PdfDrucker(const QString& datei, bool quer, bool farbig);

    Druckformat Format() const override { return m_drucker.Format(); }
    Zeichenflaeche* DokumentBeginnen(const std::string& name) override;
    void NeueSeite() override { m_drucker.NeueSeite(); }
    bool DokumentBeenden() override;

private:
    QSaveFile m_datei;
    QBuffer m_puffer;
    QPdfWriter m_schreiber;
    QtDrucker m_drucker;
};
