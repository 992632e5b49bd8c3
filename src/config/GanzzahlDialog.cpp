/*
 * Builds a modal dialog around one integer edit and runs it. Oeffnen seeds the edit and the
 * working copy m_wert, then blocks in exec(); okGeklickt checks the typed text and accepts only
 * after a valid number is in m_wert, which Oeffnen then hands to the caller.
 */
#include "config/GanzzahlDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "config/ZahlenfeldView.h"
#include "widgets/Titelleiste.h"
#include "widgets/Umwandlung.h"

GanzzahlDialog::GanzzahlDialog(const Aufbau& aufbau, Meldungen& meldungen, QWidget* parent)
    : QDialog(parent), m_gueltig(aufbau.gueltig), m_meldungen(meldungen)
{
    setObjectName(QString::fromLatin1(aufbau.id));
    setWindowTitle(aufbau.titel);
    auto* spalte = new QVBoxLayout(this);
    for (const QString& text : aufbau.texte)
        spalte->addWidget(new QLabel(text, this));

    m_zahl = new ZahlenfeldView(aufbau.feldId, aufbau.drehId, aufbau.feldname, aufbau.bereich, this);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_zahl);
    if (!aufbau.einheit.isEmpty()) {
        auto* einheit = new QLabel(aufbau.einheit, this);
        einheit->setBuddy(m_zahl->Feld());
        zeile->addWidget(einheit);
    }
    zeile->addStretch(1);
    spalte->addLayout(zeile);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("2"));
    // OK goes to okGeklickt and not straight to accept, so that a refused text can keep the dialog
    // open.
    connect(ok, &QPushButton::clicked, this, &GanzzahlDialog::okGeklickt);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    // Measured last, when the layout holds every widget. The 0 leaves the height to the size hint;
    // only the width can grow, to fit the caption.
    setFixedSize(sizeHint().expandedTo(QSize(TitelleistenBreite(*this, aufbau.titel), 0)));
}

bool GanzzahlDialog::Oeffnen(int& wert)
{
    m_wert = wert;
    m_zahl->Zeigen(wert);
    m_zahl->Feld()->selectAll();
    m_zahl->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // Reached only after accept, so a cancelled dialog leaves the caller's number untouched.
    wert = m_wert;
    return true;
}

void GanzzahlDialog::okGeklickt()
{
    const Zahleingabe eingabe = ZahleingabePruefen(Latin1Text(m_zahl->Text()), m_gueltig);
    if (!eingabe.zahl) {
        m_meldungen.Nachricht(eingabe.hinweis, Programmname);
        m_zahl->Feld()->selectAll();
        m_zahl->setFocus();
        return;
    }
    m_wert = *eingabe.zahl;
    accept();
}
