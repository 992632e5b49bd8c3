/*
 * Paints the column headings into the strip above the day list and passes size, font and layout
 * events on as signals. FormkopfZeigen only stores two addresses, which paintEvent reads at each
 * repaint, so list and settings must outlive the area. A changed setting shows at the next
 * repaint, which this class does not ask for itself.
 */
#include "app/FensterflaecheView.h"

#include <QEvent>
#include <QPainter>

#include "app/Fensterelemente.h"
#include "common/Einstellungen.h"
#include "daylist/TageslisteView.h"
#include "zeichnen/Formkopf.h"
#include "zeichnen/QtZeichenflaeche.h"

FensterflaecheView::FensterflaecheView(QWidget* fenster) : QWidget(fenster)
{
    setObjectName(QString::fromLatin1(Elementname(Fensterelement::Flaeche)));
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(Fensterfarbe.rot, Fensterfarbe.gruen, Fensterfarbe.blau));
    setPalette(farben);
}

void FensterflaecheView::FormkopfZeigen(const TageslisteView& liste, const Einstellungen& einstellungen)
{
    m_liste = &liste;
    m_einstellungen = &einstellungen;
}

bool FensterflaecheView::event(QEvent* ereignis)
{
    // Told before the area handles the event itself, as its controls are placed before anything paints.
    switch (ereignis->type()) {
    case QEvent::Resize: emit Vergroessert(); break;
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange: emit SchriftGeaendert(); break;
    case QEvent::LayoutRequest: emit LayoutVerlangt(); break;
    default: break;
    }
    return QWidget::event(ereignis);
}

void FensterflaecheView::paintEvent(QPaintEvent*)
{
    // The settings are stored together with the list, so this one test covers both pointers.
    if (!m_liste || window()->isMinimized())
        return;
    const QRect liste = m_liste->geometry();
    QPainter maler(this);
    // A list at left 10 and top 120, 700 wide, gives x 10 to 709 and y 0 to 119.
    maler.setClipRect(QRect(liste.left(), 0, liste.width(), liste.top()));
    QtZeichenflaeche flaeche(maler);
    FormkopfZeichnen(flaeche, m_liste->Kopflage(this), m_einstellungen->mitKopf);
}
