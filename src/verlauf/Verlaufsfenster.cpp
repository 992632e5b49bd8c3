/*
 * Provides the common frame of the windows that list events: heading, tree, buttons, and the way
 * to printer or PDF file. A derived class puts its controls into oben(), fills the tree through
 * ereignisEinfuegen and calls einpassen last. The buttons lead to Drucken or alsPdfFragen, which
 * get the content from the derived class's Druck and PdfName. These are called only on demand,
 * never in the constructor here, where the derived part does not exist yet.
 */
#include "verlauf/Verlaufsfenster.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "print/DruckDialog.h"
#include "print/PdfDrucker.h"
#include "widgets/Umwandlung.h"

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QPushButton* knopf(QDialogButtonBox& leiste, const char* text, const char* name, QDialogButtonBox::ButtonRole rolle)
{
    QPushButton* k = leiste.addButton(u(text), rolle);
    k->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter in the
    // tree could start a print or close the window.
    k->setAutoDefault(false);
    return k;
}

} // namespace

void FensterschriftSetzen(QWidget& fenster, int schriftgroesse)
{
    QFont f = fenster.font();
    // The setting is a percentage held between 50 and 400: a 10 point font becomes 15 points at
    // 150, and a setting of 20 is treated as 50. The factor applies to the current font, so a
    // second call on the same window would scale it again.
    f.setPointSizeF(f.pointSizeF() * std::clamp(schriftgroesse, 50, 400) / 100.0);
    fenster.setFont(f);
}

Verlaufsfenster::Verlaufsfenster(QWidget* eltern, Umgebung& umgebung, const QString& titel)
    : QDialog(eltern), m_umgebung(umgebung)
{
    setWindowTitle(titel);
    setAccessibleName(titel);
    setSizeGripEnabled(true);
    // Set on the window itself, so the child widgets created below inherit the size.
    FensterschriftSetzen(*this, umgebung.einstellungen.Schriftgroesse);

    auto* spalte = new QVBoxLayout(this);
    // Stays empty, and takes up no row of controls, unless a derived class adds something through
    // oben().
    m_oben = new QVBoxLayout;
    spalte->addLayout(m_oben);
    m_kopf = new QLabel(this);
    m_kopf->setObjectName(QStringLiteral("Kopf"));
    m_kopf->setWordWrap(true);
    m_kopf->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    spalte->addWidget(m_kopf);

    m_baum = new QTreeWidget(this);
    m_baum->setObjectName(QStringLiteral("Ereignisse"));
    m_baum->setAccessibleName(u("Ereignisse"));
    m_baum->setHeaderLabels({u("Zeit"), u("Wer"), u("Vorgang"), u("Was sich geändert hat")});
    m_baum->setWordWrap(true);
    // Rows differ in height, since an event with several changes takes one line for each.
    m_baum->setUniformRowHeights(false);
    m_baum->setAlternatingRowColors(true);
    // The last column keeps the width of its text instead of filling the window, so long changes
    // can be reached by scrolling sideways.
    m_baum->header()->setStretchLastSection(false);
    m_baum->setTextElideMode(Qt::ElideNone);
    m_baum->setRootIsDecorated(false);
    m_kopf->setBuddy(m_baum);
    spalte->addWidget(m_baum, 1);

    auto* leiste = new QDialogButtonBox(this);
    connect(knopf(*leiste, "&Drucken…", "Drucken", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { Drucken(); });
    connect(knopf(*leiste, "Als &PDF speichern…", "AlsPdf", QDialogButtonBox::ActionRole), &QPushButton::clicked,
            this, [this] { alsPdfFragen(); });
    connect(knopf(*leiste, "&Schließen", "Schliessen", QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::reject);
    spalte->addWidget(leiste);
}

QTreeWidgetItem* Verlaufsfenster::ereignisEinfuegen(const Verlaufszeile& z, QTreeWidgetItem* oben)
{
    QStringList aenderungen;
    for (const Utf8& a : z.aenderungen)
        aenderungen << QUtf8(a);
    // The changes share one cell, one per line; the spoken sentence below joins the same texts
    // with semicolons instead.
    const QStringList spalten{QUtf8(z.zeit), QUtf8(z.wer), QUtf8(z.vorgang), aenderungen.join(u("\n"))};
    // The item belongs to its parent item or to the tree, which deletes it; the returned pointer
    // is only for further settings.
    auto* zeile = oben ? new QTreeWidgetItem(oben, spalten) : new QTreeWidgetItem(m_baum, spalten);
    // One sentence for the screen reader, the cells in reading order.
    zeile->setData(0, Qt::AccessibleTextRole,
                   spalten[0] + u(", ") + spalten[1] + u(", ") + spalten[2] + u(": ") + aenderungen.join(u("; ")));
    // The first three columns stay level with the first line of a change text that runs over
    // several lines.
    for (int s = 0; s < 3; ++s)
        zeile->setTextAlignment(s, Qt::AlignLeft | Qt::AlignTop);
    return zeile;
}

void Verlaufsfenster::einpassen()
{
    // Must come before the columns are measured, because rows inside folded branches would not
    // count towards the width.
    m_baum->expandAll();
    // Every text whole, the tree scrolled sideways when the window is too narrow for it: nothing is cut.
    for (int s = 0; s < m_baum->columnCount(); ++s)
        m_baum->resizeColumnToContents(s);
    const QFontMetrics m(font());
    // Aims at about 120 characters by 30 lines in the scaled font, but at most nine tenths of the
    // usable screen: 1920 by 1080 pixels limit it to 1728 by 972.
    QSize groesse(m.averageCharWidth() * 120, m.height() * 30);
    if (const QScreen* schirm = screen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
    resize(groesse);
}

std::vector<std::string> Verlaufsfenster::druckkopf() const
{
    // The time is taken at the call, so each printout carries its own moment and not that of
    // opening the window.
    return {"Stellwerk " + m_umgebung.einstellungen.Stellwerk,
            "Gedruckt am " + m_umgebung.uhr.Jetzt().Format("%d.%m.%Y %H:%M:%S")};
}

bool Verlaufsfenster::melden(Druckergebnis ergebnis)
{
    // Only these two results bring a message; any other result that is not gedruckt returns false
    // silently.
    if (ergebnis == Druckergebnis::nichtBegonnen || ergebnis == Druckergebnis::fehlgeschlagen)
        m_umgebung.meldungen.Nachricht(ergebnis == Druckergebnis::nichtBegonnen
                                           ? L1("Der Drucker hat den Druck nicht angenommen.")
                                           : L1("Der Druck ist fehlgeschlagen."),
                                       Programmname);
    return ergebnis == Druckergebnis::gedruckt;
}

bool Verlaufsfenster::Drucken()
{
    DruckDialog wahl(this);
    const std::unique_ptr<Drucker> drucker = wahl.Waehlen();
    // No printer means that the dialog gave no choice to print with, so it ends without a message.
    if (!drucker)
        return false;
    return melden(VerlaufDrucken(*drucker, Druck()));
}

bool Verlaufsfenster::AlsPdf(const QString& datei)
{
    PdfDrucker pdf(datei, false, true);
    const Druckergebnis ergebnis = VerlaufDrucken(pdf, Druck());
    if (ergebnis == Druckergebnis::gedruckt)
        return true;
    // The message names the file; this path does not use melden, whose texts speak of a printer.
    m_umgebung.meldungen.Nachricht(L1("Die PDF-Datei ") + Latin1AusUtf8(Utf8Text(datei)) +
                                       L1(" konnte nicht geschrieben werden."),
                                   Programmname);
    return false;
}

void Verlaufsfenster::alsPdfFragen()
{
    const QString vorschlag = QDir(QDir::homePath()).filePath(QText(PdfName()) + u(".pdf"));
    const QString datei = QFileDialog::getSaveFileName(this, windowTitle() + u(" als PDF-Datei speichern"),
                                                       vorschlag, u("PDF (*.pdf)"));
    // An empty name means the user cancelled the file dialog. AlsPdf reports a failure itself, so
    // its result is not needed here.
    if (!datei.isEmpty())
        AlsPdf(datei);
}
