/*
 * Shows the Bedarfszüge as a table whose cells can be edited and whose rows can be deleted.
 * m_tabelle holds the rows, and the model is given functions that read them, so each change goes
 * to the table first and is then announced to the model. Nothing is saved until speichern runs,
 * and the dialog closes there only if the write succeeds.
 */
#include "ondemand/Bedarfszuegeanzeigen.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widgets/CEditableListCtrl.h"
#include "widgets/EditorrahmenView.h"
#include "widgets/ZellenModel.h"

Bedarfszuegeanzeigen::Bedarfszuegeanzeigen(Umgebung& umgebung, QWidget* eltern)
    : QDialog(eltern), m_tabelle(umgebung), m_liste(new CEditableListCtrl(this))
{
    setObjectName(QStringLiteral("139"));
    setWindowTitle(QString::fromUtf8("Bedarfszüge"));
    m_tabelle.Laden();

    QStringList ueberschriften;
    // Headings, widths and cells share one column index, so all three have to keep the same column
    // order.
    for (std::size_t s = 0; s < Bedarfszugspaltenzahl; ++s)
        ueberschriften << QString::fromLatin1(BedarfszugspaltenUeberschrift(s).c_str());
    m_model = new ZellenModel(
        ueberschriften, [this] { return static_cast<int>(m_tabelle.Zeilen().size()); },
        [this](int z, int s) -> const std::string& {
            // This returns a reference into the table's rows, so it must not be kept across a
            // change to them.
            return m_tabelle.Zeilen()[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
        },
        this);
    m_liste->setObjectName(QStringLiteral("1059"));
    m_liste->setAccessibleName(QString::fromUtf8("Bedarfszüge"));
    m_liste->setModel(m_model);
    int breite = 0;
    for (std::size_t s = 0; s < Bedarfszugspaltenzahl; ++s) {
        m_liste->setColumnWidth(static_cast<int>(s), BedarfszugspaltenBreite(s));
        breite += BedarfszugspaltenBreite(s);
    }
    connect(m_liste, &CEditableListCtrl::BearbeitungBeendet, this, &Bedarfszuegeanzeigen::zelleUebernehmen);

    m_menue = EditormenueAnlegen(this, [this] { loeschen(); });
    auto* knoepfe = EditorknoepfeAnlegen(this, [this] { speichern(); });
    auto* aussen = new QVBoxLayout(this);
    aussen->setMenuBar(m_menue.leiste);
    aussen->addWidget(m_liste);
    aussen->addWidget(knoepfe);

    // Wide enough for every column where the screen allows it.
    const int rand = m_liste->frameWidth() * 2 + m_liste->verticalScrollBar()->sizeHint().width() +
                     aussen->contentsMargins().left() + aussen->contentsMargins().right();
    // If no screen is known, a fixed size of 1280 by 1024 is assumed.
    const QRect bildschirm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    // At least 40 pixels of the screen's width and 80 of its height stay free. On 1280 by 1024, a
    // needed width of 1500 is cut to 1240, while the height stays at 480.
    resize(std::min(breite + rand, bildschirm.width() - 40), std::min(480, bildschirm.height() - 80));
}

Bedarfszuegeanzeigen::~Bedarfszuegeanzeigen()
{
    // An edit still open ends while the children go; its notice must not reach this half-destroyed dialog.
    m_liste->disconnect(this);
}

void Bedarfszuegeanzeigen::contextMenuEvent(QContextMenuEvent* ereignis)
{
    EditormenueZeigen(m_menue, m_liste, ereignis);
}

void Bedarfszuegeanzeigen::zelleUebernehmen(int zeile, int spalte, const std::optional<QString>& text)
{
    // An edit that ended without a text is passed on as an empty optional, which keeps it distinct
    // from a cell the user has emptied.
    std::optional<std::string> utf8;
    if (text)
        utf8 = text->toUtf8().toStdString();
    m_tabelle.ZelleUebernehmen(static_cast<std::size_t>(zeile), static_cast<std::size_t>(spalte), utf8);
    // Only this cell is announced as changed, where a deletion makes the model start afresh with
    // Neu.
    m_model->ZelleGeaendert(zeile, spalte);
}

void Bedarfszuegeanzeigen::loeschen()
{
    // An open edit is ended before the row is read and removed, so its text goes to the row it was
    // typed in and not to the one that moves up.
    m_liste->BearbeitungBeenden();
    const int zeile = m_liste->Auswahl();
    if (zeile < 0)
        return;
    m_tabelle.Loeschen(static_cast<std::size_t>(zeile));
    m_model->Neu();
    // The same row number now stands for the row that followed the deleted one.
    ZeileWaehlen(m_liste, zeile);
}

void Bedarfszuegeanzeigen::speichern()
{
    // Ending the edit first lets the cell still being typed in reach m_tabelle before it is
    // written.
    m_liste->BearbeitungBeenden();
    if (m_tabelle.Speichern())
        accept();
}
