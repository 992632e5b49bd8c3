/*
 * Takes the entry of a dispatcher who takes over the shift from the form to the stored handover.
 * Zeigen runs the dialog on its stack; the OK button leads to the overridden accept, which
 * converts both fields, has them checked and only then calls DienstUebernehmen. Each failing step
 * returns without QDialog::accept, so exec goes on and the user's input stays in the fields. Only
 * a recorded handover ends the dialog as accepted, and Zeigen then offers the list of changes.
 */
#include "verlauf/DienstDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "store/Dienstuebergabe.h"
#include "verlauf/DienstaenderungenDialog.h"
#include "verlauf/Verlaufsfenster.h"
#include "widgets/Umwandlung.h"

namespace {

QLineEdit* feld(QWidget* eltern, const char* name, int laenge)
{
    // The parent owns the field, so nothing here deletes it. The one name serves both as object
    // name and as the name a screen reader speaks.
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setAccessibleName(QString::fromLatin1(name));
    f->setMaxLength(laenge);
    return f;
}

} // namespace

bool DienstDialog::Zeigen(QWidget* eltern, Umgebung& umgebung)
{
    DienstDialog dialog(eltern, umgebung);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The answer decides only whether the list opens; the handover is already recorded, so the
    // result is true either way. The list gets eltern as its parent, since this dialog has closed
    // by now.
    if (umgebung.meldungen.Frage(L1("Dienst übernommen. Die Änderungen seit Dienstbeginn anzeigen?"),
                                 Programmname))
        DienstaenderungenDialog::Zeigen(eltern, umgebung);
    return true;
}

DienstDialog::DienstDialog(QWidget* eltern, Umgebung& umgebung) : QDialog(eltern), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("DienstUebernehmen"));
    setWindowTitle(QStringLiteral("Dienst übernehmen"));
    setAccessibleName(windowTitle());
    FensterschriftSetzen(*this, umgebung.einstellungen.Schriftgroesse);

    auto* spalte = new QVBoxLayout(this);
    // An empty namenszeichen means that nobody has taken over yet, and it gets its own sentence
    // instead of a blank after the colon.
    auto* im = new QLabel(umgebung.namenszeichen.empty()
                              ? QStringLiteral("Bisher hat niemand den Dienst im Tagesweiser übernommen.")
                              : QStringLiteral("Im Dienst bisher: %1").arg(QText(umgebung.namenszeichen)),
                          this);
    im->setObjectName(QStringLiteral("ImDienst"));
    im->setWordWrap(true);
    spalte->addWidget(im);

    auto* formular = new QFormLayout;
    m_name = feld(this, "Name", 60);
    m_zeichen = feld(this, "Namenszeichen", 6);
    m_zeichen->setToolTip(QStringLiteral("1 bis 6 Buchstaben"));
    // addRow with a text creates the label and makes the field its buddy, so Alt+N and Alt+Z jump
    // to the fields.
    formular->addRow(QStringLiteral("&Name:"), m_name);
    formular->addRow(QStringLiteral("Namens&zeichen:"), m_zeichen);
    spalte->addLayout(formular);

    m_ablehnung = new QLabel(this);
    m_ablehnung->setObjectName(QStringLiteral("Ablehnung"));
    m_ablehnung->setWordWrap(true);
    m_ablehnung->setStyleSheet(QStringLiteral("color: #b00000"));
    // Hidden until ablehnen first has a reason to show.
    m_ablehnung->hide();
    spalte->addWidget(m_ablehnung);

    auto* leiste = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    leiste->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Übernehmen"));
    leiste->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Uebernehmen"));
    leiste->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    leiste->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Abbrechen"));
    // accepted goes to this class's accept, not straight to QDialog's, because the input must pass
    // the checks before the window may close.
    connect(leiste, &QDialogButtonBox::accepted, this, &DienstDialog::accept);
    connect(leiste, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(leiste);
    m_name->setFocus();
}

void DienstDialog::ablehnen(const QString& grund)
{
    m_ablehnung->setText(grund);
    // The accessible name follows the text, so a screen reader gets the current reason.
    m_ablehnung->setAccessibleName(grund);
    m_ablehnung->show();
}

void DienstDialog::accept()
{
    // Filled by the conversions below in ISO 8859-1, the form in which the checks and the store
    // receive them. Blanks at either end are trimmed first, so a field holding only blanks counts
    // as empty.
    std::string name, zeichen;
    // The record holds ISO 8859-1: a character beyond it cannot be recorded.
    if (!Latin1AusUtf8(Utf8Text(m_name->text().trimmed()), name) ||
        !Latin1AusUtf8(Utf8Text(m_zeichen->text().trimmed()), zeichen)) {
        ablehnen(QStringLiteral("Name und Namenszeichen dürfen nur Zeichen enthalten, die der Tagesweiser "
                                "speichern kann."));
        return;
    }
    // A value here is the reason for refusal, no value means the input is acceptable. The focus
    // then goes to the field to correct: with an empty or invalid zeichen to m_zeichen, otherwise
    // the name must be the cause and m_name gets it.
    if (const std::optional<std::string> grund = DienstAblehnung(name, zeichen)) {
        ablehnen(QText(*grund));
        (zeichen.empty() || !NamenszeichenGueltig(zeichen) ? m_zeichen : m_name)->setFocus();
        return;
    }
    // A failure of the lock or the record is told by the store; the dialog stays for another try.
    if (DienstUebernehmen(m_umgebung, name, zeichen))
        QDialog::accept();
}
