#pragma once

#include <QDateTimeEdit>

// The date pickers of the program: "dd.MM.yyyy" with a calendar, wall-clock values in UTC (no daylight-saving gap
// can shift a time of day), and typing that behaves as in a date field of the desktop:
// - a typed date counts when it is complete (Enter, leaving the field, arrows, calendar), not on every digit;
// - a click into the text selects the part under it (Qt would otherwise take it for its "down" button and step
//   the date back, or put a caret there that refuses digits);
// - the "." typed by habit after a complete day or month does not skip the next part;
// - a two-digit year ("17.12.26") means this century.
class DatumsfeldView : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DatumsfeldView(QWidget* parent = nullptr);

    // Takes what is typed into the value; without `melden` the change is not announced, so that only the handler
    // that follows runs.
    void Uebernehmen(bool melden = false);
    // Takes a typed date with a two-digit year; false when the text is not one.
    bool KurzesJahrUebernehmen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool ueberzaehligerPunkt(const QKeyEvent* taste) const;
};
