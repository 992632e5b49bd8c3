#include "widgets/DatumsfeldView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

DatumsfeldView::DatumsfeldView(QWidget* parent) : QDateTimeEdit(parent)
{
    setTimeSpec(Qt::UTC);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    setKeyboardTracking(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    lineEdit()->installEventFilter(this);
}

bool DatumsfeldView::KurzesJahrUebernehmen()
{
    static const QRegularExpression kurz(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch teile = kurz.match(lineEdit()->text());
    if (!teile.hasMatch())
        return false;
    const QDate datum(2000 + teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt());
    if (!datum.isValid())
        return false;
    setDateTime(QDateTime(datum, time(), timeSpec()));
    return true;
}

void DatumsfeldView::Uebernehmen(bool melden)
{
    const QSignalBlocker sperre(melden ? nullptr : this);
    if (!KurzesJahrUebernehmen())
        interpretText();
}

bool DatumsfeldView::ueberzaehligerPunkt(const QKeyEvent* taste) const
{
    if (taste->text() != QStringLiteral("."))
        return false;
    const QLineEdit* text = lineEdit();
    const int stelle = text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
    return stelle > 0 && stelle <= text->text().size() && !text->text().at(stelle - 1).isDigit();
}

void DatumsfeldView::keyPressEvent(QKeyEvent* ereignis)
{
    if (ueberzaehligerPunkt(ereignis))
        return;
    QDateTimeEdit::keyPressEvent(ereignis);
}

void DatumsfeldView::focusOutEvent(QFocusEvent* ereignis)
{
    // The picker itself drops a date with a two-digit year; take it before it does.
    KurzesJahrUebernehmen();
    QDateTimeEdit::focusOutEvent(ereignis);
}

bool DatumsfeldView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lineEdit() && ereignis->type() == QEvent::MouseButtonRelease) {
        const Section teil = currentSection();
        if (teil != NoSection)
            setSelectedSection(teil);
    }
    return QDateTimeEdit::eventFilter(objekt, ereignis);
}
