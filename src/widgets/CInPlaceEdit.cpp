#include "widgets/CInPlaceEdit.h"

#include <algorithm>
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>

#include "store/Zeichenpruefung.h"

namespace {

// Refuses a text with a character the data files cannot store and says why beside the box.
class Zeichenfilter : public QValidator {
public:
    explicit Zeichenfilter(QLineEdit* feld) : QValidator(feld), m_feld(feld) {}

    State validate(QString& eingabe, int& /*position*/) const override
    {
        const Zeichenbefund befund = ZeichenPruefen(eingabe.toUtf8().toStdString());
        if (befund.speicherbar)
            return Acceptable;
        QApplication::beep();
        QToolTip::showText(m_feld->mapToGlobal(QPoint(0, m_feld->height())), QString::fromStdString(befund.grund),
                           m_feld);
        return Invalid;
    }

private:
    QLineEdit* m_feld;
};

bool istEnterOderEscape(int taste)
{
    return taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape;
}

} // namespace

CInPlaceEdit::CInPlaceEdit(QWidget* viewport, int zeile, int spalte, const QString& text, Qt::Alignment ausrichtung)
    : QLineEdit(viewport), m_zeile(zeile), m_spalte(spalte), m_anfangstext(text)
{
    setObjectName(QStringLiteral("CInPlaceEdit"));
    setAccessibleName(QStringLiteral("Zelle bearbeiten"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(viewport->font());
    setAlignment(ausrichtung | Qt::AlignVCenter);
    setValidator(new Zeichenfilter(this));
    setText(text);
    connect(this, &QLineEdit::textEdited, this, &CInPlaceEdit::verbreitern);
    show();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

bool CInPlaceEdit::event(QEvent* ereignis)
{
    // Enter, Escape, Delete and every Ctrl key belong to the box, not to the dialog's default button, its
    // Escape or its "löschen" shortcut.
    if (ereignis->type() == QEvent::ShortcutOverride) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (istEnterOderEscape(taste->key()) || taste->key() == Qt::Key_Delete ||
            (taste->modifiers() & Qt::ControlModifier)) {
            ereignis->accept();
            return true;
        }
    }
    return QLineEdit::event(ereignis);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* ereignis)
{
    if (istEnterOderEscape(ereignis->key())) {
        m_abgebrochen = ereignis->key() == Qt::Key_Escape;
        ereignis->accept();
        beenden();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    // A tool tip or the edit's own context menu takes the focus only for a moment.
    if (ereignis->reason() == Qt::PopupFocusReason)
        return;
    beenden();
}

void CInPlaceEdit::Beenden()
{
    beenden();
}

void CInPlaceEdit::beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    // The list gets the focus back; the notice then goes out, and the box goes when the event loop is next idle.
    if (hasFocus())
        parentWidget()->parentWidget()->setFocus(Qt::OtherFocusReason);
    hide();
    emit BearbeitungBeendet(m_zeile, m_spalte, m_abgebrochen ? std::nullopt : std::optional<QString>(text()));
    deleteLater();
}

void CInPlaceEdit::verbreitern()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int rahmen = width() - style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    const int gewuenscht = fontMetrics().horizontalAdvance(text()) + 5 + rahmen;
    const int grenze = parentWidget()->width() - x();
    if (gewuenscht > width())
        resize(std::min(gewuenscht, std::max(grenze, width())), height());
}
