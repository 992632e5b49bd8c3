/*
 * Builds a number edit with two stacked arrow buttons beside it. Button clicks and the keys Up and
 * Down, which an event filter catches on the edit, all end in drehen; it works out the new number
 * from the text as it stands and shows it through Zeigen. Typing changes the text alone, so m_wert
 * is the number last shown, and Text() can return an empty or non-numeric string that the caller
 * has to handle.
 */
#include "config/ZahlenfeldView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/Umwandlung.h"

namespace {

QToolButton* pfeil(QWidget* parent, Qt::ArrowType richtung, const QString& name)
{
    auto* k = new QToolButton(parent);
    k->setArrowType(richtung);
    k->setAccessibleName(name);
    k->setToolTip(name);
    // Clicking an arrow leaves the keyboard focus where it is, so typing in the edit can go on.
    k->setFocusPolicy(Qt::NoFocus);
    k->setAutoRepeat(true);
    return k;
}

} // namespace

ZahlenfeldView::ZahlenfeldView(const char* feldId, const char* drehId, const QString& name, Drehbereich bereich,
                               QWidget* parent)
    : QWidget(parent), m_bereich(bereich)
{
    m_feld = new QLineEdit(this);
    m_feld->setObjectName(QString::fromLatin1(feldId));
    m_feld->setAccessibleName(name);
    // Key presses go to the edit, not to this widget, so they have to be intercepted there.
    m_feld->installEventFilter(this);

    auto* dreh = new QWidget(this);
    dreh->setObjectName(QString::fromLatin1(drehId));
    dreh->setAccessibleName(name + QStringLiteral(" ändern"));
    QToolButton* hoch = pfeil(dreh, Qt::UpArrow, QStringLiteral("größer"));
    hoch->setObjectName(QStringLiteral("hoch"));
    QToolButton* runter = pfeil(dreh, Qt::DownArrow, QStringLiteral("kleiner"));
    runter->setObjectName(QStringLiteral("runter"));
    // The two arrows together are as high as the edit.
    const int hoehe = m_feld->sizeHint().height();
    hoch->setFixedSize(hoehe, hoehe / 2);
    // The lower arrow takes the rest of the halving: a height of 25 gives 12 and 13.
    runter->setFixedSize(hoehe, hoehe - hoehe / 2);
    auto* knoepfe = new QVBoxLayout(dreh);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    knoepfe->addWidget(hoch);
    knoepfe->addWidget(runter);
    connect(hoch, &QToolButton::clicked, this, [this] { drehen(1); });
    connect(runter, &QToolButton::clicked, this, [this] { drehen(-1); });

    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(1);
    zeile->addWidget(m_feld, 1);
    zeile->addWidget(dreh);
    setFocusProxy(m_feld);
}

void ZahlenfeldView::Zeigen(int wert)
{
    m_wert = wert;
    m_feld->setText(QString::number(wert));
}

QString ZahlenfeldView::Text() const
{
    return m_feld->text();
}

void ZahlenfeldView::drehen(int schritt)
{
    Zeigen(Drehschritt(Latin1Text(m_feld->text()), m_wert, schritt, m_bereich));
    // With the new number selected, the next digit typed replaces it.
    m_feld->selectAll();
}

bool ZahlenfeldView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_feld && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            drehen(taste == Qt::Key_Up ? 1 : -1);
            // True swallows the key, so the edit never handles it; all other events take the
            // normal path.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
