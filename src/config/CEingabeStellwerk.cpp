/*
 * Asks for one line of text in a modal box and edits the caller's string in place. The constructor
 * builds the controls once; Oeffnen then fills the edit, runs the box and writes back only after
 * OK. The string is UTF-8 in both directions, unlike the ISO 8859-1 texts of the logic.
 */
#include "config/CEingabeStellwerk.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CEingabeStellwerk::CEingabeStellwerk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("136"));
    setWindowTitle(QStringLiteral("Stellwerk angeben"));
    auto* spalte = new QVBoxLayout(this);
    auto* frage = new QLabel(QStringLiteral("Bitte geben sie die Stellwerksbezeichnung an:"), this);
    spalte->addWidget(frage);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("1052"));
    m_name->setAccessibleName(frage->text());
    m_name->setMinimumWidth(260);
    frage->setBuddy(m_name);
    spalte->addWidget(m_name);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("2"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    // Comes last, because the size hint is complete only when every control is in the layout.
    setFixedSize(sizeHint());
}

bool CEingabeStellwerk::Oeffnen(std::string& text)
{
    m_name->setText(QString::fromStdString(text));
    // With the old name selected, typing replaces it at once.
    m_name->selectAll();
    m_name->setFocus();
    // After "Abbrechen" the caller's text is untouched. After OK even an empty edit is handed
    // back, so the caller has to deal with an empty name.
    if (exec() != QDialog::Accepted)
        return false;
    const QByteArray utf8 = m_name->text().toUtf8();
    text.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return true;
}
