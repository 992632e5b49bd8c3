#pragma once

#include <QDialog>

#include "config/Fahrplanperiodenfrage.h"

class QDateTimeEdit;
class QLabel;
class Uhr;

// The reminder "Fahrplanperiode": the end of the timetable period lies close to today or has passed (the second line
// says which); asks for a new end. The dialog keeps the date of its last opening.
class cFahrplanperiode : public QDialog, public Fahrplanperiodenfrage {
    Q_OBJECT
public:
    cFahrplanperiode(const COleDateTime& anfang, const Uhr& uhr, QWidget* parent);
    std::optional<COleDateTime> NeuesEnde(const COleDateTime& bisher) override;

private:
    const Uhr& m_uhr;
    QLabel* m_lage = nullptr;
    QDateTimeEdit* m_datum = nullptr;
};
