#pragma once

#include <QDateTimeEdit>

#include "common/COleDateTime.h"

// The date pickers of the program: "dd.MM.yyyy" with a calendar, wall-clock values in UTC (no daylight-saving gap
// can shift a time of day), and typing that behaves as in a date field of the desktop:
// - a typed date counts as the picker's value as soon as it is complete ("dd.mm.yyyy", a date that exists), so that
//   whatever reads the picker gets what it shows; the change is announced (dateTimeChanged) when the typing ends
//   (Enter, leaving the field, arrows, calendar, or Abschliessen), so that the handlers do not run on the half-typed
//   dates on the way; with SofortMelden it is announced as soon as it is complete, for a picker whose change moves
//   other things on screen that the user must see before going on;
// - a click into the text selects the part under it (Qt would otherwise take it for its "down" button and step
//   the date back, or put a caret there that refuses digits);
// - the "." typed by habit after a complete day or month does not skip the next part;
// - a two-digit year ("17.12.26") means this century.
class DatumsfeldView : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DatumsfeldView(QWidget* parent = nullptr);

    // Shows `wert`, or `ersatz` when `wert` is invalid; a value Qt cannot hold leaves the picker as it is.
    void Zeigen(const COleDateTime& wert, const COleDateTime& ersatz);
    // Whether taking what is typed announces a change (dateTimeChanged).
    enum class Ankuendigung { Still, Melden };
    // Takes what is typed into the value; a Still change is not announced, so that only the handler that follows
    // runs.
    void Uebernehmen(Ankuendigung ankuendigung = Ankuendigung::Still);
    // Takes a typed date with a two-digit year; false when the text is not one.
    bool KurzesJahrUebernehmen();
    // Ends the typing as leaving the field does: a typed date (also with a one-digit day or month, or a two-digit
    // year) is taken, and a change not yet announced is.
    void Abschliessen();
    // The text shown when it is not the picker's value (an incomplete or impossible date being typed), else empty.
    QString OffeneEingabe() const;
    // The value that ending the typing (Abschliessen) takes that text for; invalid when it is no date or there is
    // none.
    QDateTime OffenesDatum() const;
    // A typed date is announced the moment it is complete (a Tab into the next part ends nothing), not only when
    // the typing ends.
    void SofortMelden(bool an) { m_sofortMelden = an; }

signals:
    // The picker loses the focus; told before it takes what is typed.
    void Verlassen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool ueberzaehligerPunkt(const QKeyEvent* taste) const;
    // The value of a text "d.m.yyyy" ("dd.mm.yyyy" only, with nurVollstaendig) at the picker's time of day; invalid
    // when it is not such a date or lies outside the range.
    QDateTime textwert(const QString& text, bool nurVollstaendig) const;
    // The same for "d.m.yy", a year of this century.
    QDateTime kurzerTextwert(const QString& text) const;
    // Takes a typed date into the value without announcing it; false when the text is not such a date.
    bool datumUebernehmen(const QString& text, bool nurVollstaendig);
    void vollstaendigesDatumUebernehmen(const QString& text);
    void aenderungMelden();

    QDateTime m_gemeldet; // the last value announced
    bool m_sofortMelden = false;
};
