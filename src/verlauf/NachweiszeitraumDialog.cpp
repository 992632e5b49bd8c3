/*
 * Asks for the first and last day of the record to be printed and hands them back as a pair of
 * dates. Waehlen runs the dialog and reads the fields through Gewaehlt only after OK; printing
 * itself is left to the caller. The order of the two days is kept by the fields themselves, as a
 * change of the first day moves the lower limit of the last, so no check is needed at OK.
 */
#include "verlauf/NachweiszeitraumDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"

namespace {

QDate alsDatum(const COleDateTime& tag)
{
    // Only day, month and year are written to the text, so a time of day in tag is lost on
    // purpose; both patterns must describe the same form.
    return QDate::fromString(QText(tag.Format("%d.%m.%Y")), QStringLiteral("dd.MM.yyyy"));
}

COleDateTime ausFeld(const DatumsfeldView& feld)
{
    // The date takes the same way back as text, so the result is the day without a time.
    return COleDateTime::Parse(Latin1AusUtf8(Utf8Text(feld.date().toString(QStringLiteral("dd.MM.yyyy")))));
}

// The spoken name is separate from the object name here: the first field is called "von"
// internally but is read out as "vom", like its label.
DatumsfeldView* datumsfeld(QWidget* eltern, const char* name, const QString& zugaenglich, const QDate& tag)
{
    auto* feld = new DatumsfeldView(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setAccessibleName(zugaenglich);
    // Midnight in UTC exists on every date, as UTC has no clock changes.
    feld->setDateTime(QDateTime(tag, QTime(0, 0), Qt::UTC));
    // The whole date in the dialog's font, whatever the font size, beside the calendar's button.
    const QFontMetrics m(eltern->font());
    feld->setMinimumWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 2 * m.height());
    return feld;
}

} // namespace

std::optional<NachweiszeitraumDialog::Zeitraum> NachweiszeitraumDialog::Waehlen(QWidget* eltern,
                                                                                const Umgebung& umgebung)
{
    NachweiszeitraumDialog dialog(eltern, umgebung);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The fields belong to the dialog, so they are read while it still exists; the result holds
    // its own dates.
    return dialog.Gewaehlt();
}

NachweiszeitraumDialog::NachweiszeitraumDialog(QWidget* eltern, const Umgebung& umgebung) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Nachweiszeitraum"));
    setWindowTitle(QString::fromUtf8("Änderungsnachweis drucken"));
    const QDate heute = alsDatum(umgebung.uhr.Heute());
    m_von = datumsfeld(this, "von", QStringLiteral("vom"), heute);
    m_bis = datumsfeld(this, "bis", QStringLiteral("bis"), heute);
    // Sets the starting limit by hand, because the connection below reacts only to later changes.
    m_bis->setMinimumDate(heute);
    // Raising the minimum also lifts a date that lies below it. With bis on the 5th, moving von to
    // the 8th sets bis to the 8th; moving von back to the 3rd lowers the limit but leaves bis on
    // the 8th.
    connect(m_von, &QDateTimeEdit::dateChanged, m_bis, [this](const QDate& von) { m_bis->setMinimumDate(von); });

    auto* felder = new QFormLayout;
    auto* vom = new QLabel(QStringLiteral("&vom"), this);
    // addRow sets a buddy only for labels it creates from a text. These labels are made by hand,
    // so without this Alt+V and Alt+B would not reach the fields.
    vom->setBuddy(m_von);
    auto* bis = new QLabel(QStringLiteral("&bis"), this);
    bis->setBuddy(m_bis);
    felder->addRow(vom, m_von);
    felder->addRow(bis, m_bis);

    auto* leiste = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The standard buttons keep their roles under the new texts, so this one still triggers
    // accepted and the other one rejected.
    QPushButton* drucken = leiste->button(QDialogButtonBox::Ok);
    drucken->setText(QString::fromUtf8("&Drucken…"));
    drucken->setObjectName(QStringLiteral("Drucken"));
    drucken->setAccessibleName(QString::fromUtf8("Drucken…"));
    QPushButton* abbrechen = leiste->button(QDialogButtonBox::Cancel);
    abbrechen->setText(QStringLiteral("Abbrechen"));
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    abbrechen->setAccessibleName(QStringLiteral("Abbrechen"));
    connect(leiste, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(leiste, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QString::fromUtf8("Die Einträge des Änderungsnachweises aus den Tagen"), this));
    spalte->addLayout(felder);
    spalte->addWidget(leiste);
}

NachweiszeitraumDialog::Zeitraum NachweiszeitraumDialog::Gewaehlt() const
{
    // The limit set in the constructor ensures that von is not after bis; both may be the same
    // day.
    return {ausFeld(*m_von), ausFeld(*m_bis)};
}
