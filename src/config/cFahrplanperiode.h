#pragma once

#include <QDialog>

#include "config/Fahrplanperiodenfrage.h"

class QDateTimeEdit;

// The reminder "Fahrplanperiode": the end of the timetable period lies close to today; asks for a new end. The
// dialog keeps the date of its last opening.
class cFahrplanperiode : public QDialog, public Fahrplanperiodenfrage {
    Q_OBJECT
public:
    cFahrplanperiode(const COleDateTime& anfang, QWidget* parent);
    std::optional<COleDateTime> NeuesEnde(const COleDateTime& bisher) override;

private:
    QDateTimeEdit* m_datum = nullptr;
};
