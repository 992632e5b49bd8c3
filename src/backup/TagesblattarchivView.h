#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "backup/Tagesblattarchiv.h"
#include "daylist/Sicherungspruefung.h"
#include "print/PdfArchivdrucker.h"

class Datensicherung;
class QProgressDialog;
class QWidget;

// The archive in the window: every list rebuild runs the backup check and queues the archive check after it, so
// the rebuild never waits for a sheet. The due sheets are made one per turn of the event loop; more than two show a
// progress dialog with their count. Failures go to the warning line as failed backups do.
class TagesblattarchivView : public QObject, public Sicherungspruefung {
    Q_OBJECT
public:
    TagesblattarchivView(Umgebung& umgebung, Datensicherung& sicherung, QWidget* fenster);
    ~TagesblattarchivView() override;

    bool SicherungenPruefen() override;

    // An archive check is queued or its sheets are being made.
    bool Beschaeftigt() const { return m_geplant || m_laeuft; }
    Tagesblattarchiv& Archiv() { return m_archiv; }

signals:
    // The queued check has ended: every due sheet made, or a failure told.
    void Fertig();

private:
    void pruefen();
    void naechsterTag();
    void beenden();

    Umgebung& m_umgebung;
    Datensicherung& m_sicherung;
    QWidget* m_fenster;
    PdfArchivdruckerwahl m_drucker;
    Tagesblattarchiv m_archiv;
    std::vector<COleDateTime> m_tage;
    std::size_t m_naechster = 0;
    bool m_geplant = false;
    bool m_laeuft = false;
    std::unique_ptr<QProgressDialog> m_fortschritt;
};
