/*
 * Builds the about box entirely in its constructor: the icon stands beside two lines of text, with
 * the OK button below.
 */
#include "help/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Programmversion.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QStringLiteral("Info über Tagesweiser"));

    auto* symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("Symbol"));
    symbol->setPixmap(QIcon(QStringLiteral(":/Tagesweiser.png")).pixmap(32, 32));
    symbol->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Tagesweiser, Version ") + QString::fromLatin1(Programmversion), this);
    name->setObjectName(QStringLiteral("Version"));
    auto* zweck = new QLabel(QStringLiteral("Anordnungen über den Zugverkehr für den Fahrdienstleiter"), this);
    zweck->setObjectName(QStringLiteral("Zweck"));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("1"));
    ok->setText(QStringLiteral("OK"));
    ok->setAccessibleName(QStringLiteral("OK"));
    // The Ok button has the accept role, so pressing it makes the button box emit accepted, which
    // closes the dialog.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texte = new QVBoxLayout;
    texte->addWidget(name);
    texte->addWidget(zweck);
    // The stretch takes up spare height below the labels, so the text stays at the top, level with
    // the icon.
    texte->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(symbol);
    oben->addSpacing(12);
    oben->addLayout(texte, 1);
    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(oben);
    aussen->addWidget(knoepfe);
    // This has to come last: the size hint covers only what is already in the layouts, and the
    // user cannot enlarge the window afterwards.
    setFixedSize(sizeHint());
}
