/*
 * Runs the check of the day-sheet archive from the window's event loop, one sheet per turn, so
 * that painting and input get their turn between two sheets. SicherungenPruefen queues pruefen,
 * which fetches the due days and queues naechsterTag; that step queues itself again until the days
 * are used up or one fails, and beenden then clears up. m_geplant covers the wait for pruefen and
 * m_laeuft the chain of sheets, so two chains never share m_tage and m_naechster.
 */
#include "backup/TagesblattarchivView.h"

#include <QProgressDialog>
#include <QTimer>

#include "backup/Datensicherung.h"
#include "common/Umgebung.h"

namespace {

// More sheets than this show their progress.
constexpr std::size_t StilleBlaetter = 2;

QString fortschrittText(std::size_t fertig, std::size_t anzahl)
{
    return QString::fromUtf8("Tagesblätter werden archiviert: %1 von %2").arg(fertig).arg(anzahl);
}

} // namespace

TagesblattarchivView::TagesblattarchivView(Umgebung& umgebung, Datensicherung& sicherung, QWidget* fenster)
    : m_umgebung(umgebung), m_sicherung(sicherung), m_fenster(fenster),
      m_archiv(umgebung, m_drucker, sicherung.Zweites())
{
}

TagesblattarchivView::~TagesblattarchivView() = default;

bool TagesblattarchivView::SicherungenPruefen()
{
    const bool weiter = m_sicherung.SicherungenPruefen();
    // A call during a queued or running check starts nothing; days it leaves out stay due for a
    // later check.
    if (!m_geplant && !m_laeuft) {
        m_geplant = true;
        QTimer::singleShot(0, this, &TagesblattarchivView::pruefen);
    }
    return weiter;
}

void TagesblattarchivView::pruefen()
{
    m_geplant = false;
    m_tage = m_archiv.FaelligeTage();
    m_naechster = 0;
    if (m_tage.empty()) {
        emit Fertig();
        return;
    }
    m_laeuft = true;
    if (m_tage.size() > StilleBlaetter) {
        // Modal to the window: no entry can be saved (and an old order purged) while its day is being archived.
        m_fortschritt = std::make_unique<QProgressDialog>(fortschrittText(0, m_tage.size()), QString(), 0,
                                                          static_cast<int>(m_tage.size()), m_fenster);
        m_fortschritt->setObjectName(QStringLiteral("Tagesblattfortschritt"));
        m_fortschritt->setWindowTitle(QStringLiteral("Tagesweiser"));
        m_fortschritt->setWindowModality(Qt::WindowModal);
        m_fortschritt->setCancelButton(nullptr);
        m_fortschritt->setMinimumDuration(0);
        // At the last sheet the value reaches the maximum, where Qt would reset and hide the
        // dialog itself; beenden is to remove it.
        m_fortschritt->setAutoClose(false);
        m_fortschritt->setAutoReset(false);
        m_fortschritt->setValue(0);
    }
    QTimer::singleShot(0, this, &TagesblattarchivView::naechsterTag);
}

void TagesblattarchivView::naechsterTag()
{
    // The index is tested first, so m_tage is never read past its end.
    if (m_naechster >= m_tage.size() || !m_archiv.TagArchivieren(m_tage[m_naechster])) {
        beenden();
        return;
    }
    ++m_naechster;
    if (m_fortschritt) {
        m_fortschritt->setLabelText(fortschrittText(m_naechster, m_tage.size()));
        m_fortschritt->setValue(static_cast<int>(m_naechster));
    }
    QTimer::singleShot(0, this, &TagesblattarchivView::naechsterTag);
}

void TagesblattarchivView::beenden()
{
    m_fortschritt.reset();
    m_tage.clear();
    // Cleared before the signal, so a slot that calls SicherungenPruefen can queue the next check.
    m_laeuft = false;
    emit Fertig();
}
