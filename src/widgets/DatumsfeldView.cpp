/*
 * Keeps a date picker's value in step with its text while the user types, but holds back the
 * signal until the typing ends. Each text change runs through the parsers; a complete date goes
 * into the value with signals blocked, and m_gemeldet still holds the last value announced.
 * Leaving the field, Abschliessen or Uebernehmen then takes what is left and compares value and
 * m_gemeldet to decide whether dateTimeChanged is still due.
 */
#include "widgets/DatumsfeldView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "widgets/Umwandlung.h"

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
    // Set before the connection below, which keeps it current on each dateTimeChanged. A change
    // made under a signal blocker does not get there, and that difference is what aenderungMelden
    // looks for.
    m_gemeldet = dateTime();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& wert) { m_gemeldet = wert; });
    connect(lineEdit(), &QLineEdit::textChanged, this, &DatumsfeldView::vollstaendigesDatumUebernehmen);
}

QDateTime DatumsfeldView::textwert(const QString& text, bool nurVollstaendig) const
{
    // While typing, a one-digit day or month may still get its second digit; when the typing ends it is complete.
    static const QRegularExpression vollstaendig(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    static const QRegularExpression fertig(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const QRegularExpressionMatch teile = (nurVollstaendig ? vollstaendig : fertig).match(text);
    if (!teile.hasMatch())
        return QDateTime();
    // The pattern only checks digits, so "31.02.2024" matches and is refused by isValid below. The
    // captures run day, month, year, while QDate wants the year first.
    const QDate datum(teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt());
    const QDateTime wert(datum, time(), timeSpec());
    if (!datum.isValid() || wert < minimumDateTime() || wert > maximumDateTime())
        return QDateTime();
    return wert;
}

QDateTime DatumsfeldView::kurzerTextwert(const QString& text) const
{
    static const QRegularExpression kurz(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch teile = kurz.match(text);
    if (!teile.hasMatch())
        return QDateTime();
    // "17.12.26" gives 2026 and "1.2.5" gives 2005. Years 2000 to 2099 lie inside the range set in
    // the constructor, so no range check follows.
    const QDate datum(2000 + teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt());
    return datum.isValid() ? QDateTime(datum, time(), timeSpec()) : QDateTime();
}

bool DatumsfeldView::datumUebernehmen(const QString& text, bool nurVollstaendig)
{
    const QDateTime wert = textwert(text, nurVollstaendig);
    if (!wert.isValid())
        return false;
    // textwert keeps the picker's time of day, so only the date can differ. An unchanged date
    // still returns true: the text was a valid date.
    if (wert.date() != date()) {
        // The value follows; the handlers hear of it when the typing ends.
        const QSignalBlocker sperre(this);
        setDateTime(wert);
    }
    return true;
}

void DatumsfeldView::vollstaendigesDatumUebernehmen(const QString& text)
{
    // Text that already shows the value needs no parsing, and caret and selection are left alone.
    if (lineEdit()->text() == textFromDateTime(dateTime()))
        return;
    // Setting the value writes the same text again; the caret and the selected part stay where the user has them.
    const int stelle = lineEdit()->cursorPosition();
    const int auswahlAnfang = lineEdit()->selectionStart();
    const int auswahlLaenge = lineEdit()->selectionLength();
    if (!datumUebernehmen(text, true))
        return;
    if (auswahlAnfang >= 0)
        lineEdit()->setSelection(auswahlAnfang, auswahlLaenge);
    else
        lineEdit()->setCursorPosition(stelle);
    if (m_sofortMelden)
        aenderungMelden();
}

void DatumsfeldView::aenderungMelden()
{
    // The signal updates m_gemeldet through the constructor's connection, so a second call without
    // a new change stays silent.
    if (dateTime() != m_gemeldet)
        emit dateTimeChanged(dateTime());
}

void DatumsfeldView::Abschliessen()
{
    if (!KurzesJahrUebernehmen())
        datumUebernehmen(lineEdit()->text(), false);
    aenderungMelden();
}

QString DatumsfeldView::OffeneEingabe() const
{
    const QString text = lineEdit()->text();
    return text == textFromDateTime(dateTime()) ? QString() : text;
}

QDateTime DatumsfeldView::OffenesDatum() const
{
    const QString text = OffeneEingabe();
    if (text.isEmpty())
        return QDateTime();
    // As Abschliessen takes it.
    const QDateTime kurz = kurzerTextwert(text);
    return kurz.isValid() ? kurz : textwert(text, false);
}

bool DatumsfeldView::KurzesJahrUebernehmen()
{
    const QDateTime wert = kurzerTextwert(lineEdit()->text());
    if (!wert.isValid())
        return false;
    setDateTime(wert);
    return true;
}

void DatumsfeldView::Uebernehmen(Ankuendigung ankuendigung)
{
    const bool melden = ankuendigung == Ankuendigung::Melden;
    {
        // A blocker on a null pointer blocks nothing, so with Melden the signals pass as usual.
        // With Still the handler that updates m_gemeldet is cut off too, hence the assignment
        // below.
        const QSignalBlocker sperre(melden ? nullptr : this);
        if (!KurzesJahrUebernehmen())
            interpretText();
    }
    if (melden)
        aenderungMelden();
    else
        m_gemeldet = dateTime(); // the caller runs the handler itself
}

bool DatumsfeldView::ueberzaehligerPunkt(const QKeyEvent* taste) const
{
    if (taste->text() != QStringLiteral("."))
        return false;
    const QLineEdit* text = lineEdit();
    // With a part selected, the typed character would replace it, so its start counts. In
    // "17.12.2026" with "12" selected that is 3, the character before it is a point, and the extra
    // point is dropped; after "17" it is a digit and the point passes.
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
    emit Verlassen();
    // The picker itself drops a date with a two-digit year; take it before it does.
    KurzesJahrUebernehmen();
    QDateTimeEdit::focusOutEvent(ereignis);
    // Announces a date that was taken silently during typing; if the steps above already announced
    // it, nothing more is sent.
    aenderungMelden();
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

void DatumsfeldView::Zeigen(const COleDateTime& wert, const COleDateTime& ersatz)
{
    const QDateTime zeit = QDatumZeit(wert.IstGueltig() ? wert : ersatz);
    if (zeit.isValid())
        setDateTime(zeit);
}
