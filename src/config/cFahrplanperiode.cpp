/*
 * Asks for a new end of the timetable period in a modal dialog that can be opened repeatedly. The
 * constructor builds the controls once and fills in the first date; NeuesEnde then refreshes the
 * status line, runs the dialog and returns the date on OK or nothing on cancel.
 */
#include "config/cFahrplanperiode.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Uhr.h"
#include "config/Einstellungsdialoge.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"

// Only a reference to the clock is kept, so it must outlive the dialog.
cFahrplanperiode::cFahrplanperiode(const COleDateTime& anfang, const Uhr& uhr, QWidget* parent)
    : QDialog(parent), m_uhr(uhr)
{
    setObjectName(QStringLiteral("145"));
    setWindowTitle(QStringLiteral("Fahrplanperiode"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QStringLiteral("Das Ende der Fahrplanperiode"), this));
    m_lage = new QLabel(QText(FahrplanperiodeLage(anfang, m_uhr.Heute())), this);
    m_lage->setObjectName(QStringLiteral("Lage"));
    spalte->addWidget(m_lage);
    spalte->addWidget(new QLabel(QStringLiteral("Bitte aktualisieren."), this));
    m_datum = new DatumsfeldView(this);
    m_datum->setObjectName(QStringLiteral("1035"));
    m_datum->setAccessibleName(QStringLiteral("Ende der Fahrplanperiode"));
    m_datum->setDateTime(QDatumZeit(anfang));
    spalte->addWidget(m_datum);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Ok)->setDefault(true);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

std::optional<COleDateTime> cFahrplanperiode::NeuesEnde(const COleDateTime& bisher)
{
    // The day may have changed since the last opening, so the line is worked out anew. The date
    // field is not set from bisher.
    m_lage->setText(QText(FahrplanperiodeLage(bisher, m_uhr.Heute())));
    const QDateTime vorher = m_datum->dateTime();
    if (exec() != QDialog::Accepted) {
        // Cancelling undoes edits in the field; otherwise the next opening would start with the
        // abandoned date.
        m_datum->setDateTime(vorher);
        return std::nullopt;
    }
    return OleDatumZeit(m_datum->dateTime());
}
