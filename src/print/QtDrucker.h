#pragma once

#include <memory>

#include <QPainter>

#include "print/Drucker.h"
#include "zeichnen/QtZeichenflaeche.h"

class QPagedPaintDevice;

// A printer or PDF writer as the day sheet prints on it: the painter maps 0.1 mm onto the device, from the top-left
// corner of the printable area. The device's page layout gives the printable area in millimetres; the owner of the
// device names the document.
class QtDrucker : public Drucker {
public:
    QtDrucker(QPagedPaintDevice& geraet, bool farbig);
    ~QtDrucker() override;

    Druckformat Format() const override;
    Zeichenflaeche* DokumentBeginnen(const std::string& name) override;
    void NeueSeite() override;
    bool DokumentBeenden() override;

private:
    QPagedPaintDevice& m_geraet;
    bool m_farbig;
    QPainter m_maler;
    std::unique_ptr<QtZeichenflaeche> m_flaeche;
};
