#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when a drive was mounted or unmounted. The kernel marks the mount table as changed (POLLPRI) once per
// mount or unmount; a notifier of type Exception on it wakes only then.
class LaufwerkswechselView : public QObject {
    Q_OBJECT
public:
    // mounttabelle: the table to watch; without one nothing is ever told.
    explicit LaufwerkswechselView(QObject* parent = nullptr, const char* mounttabelle = "/proc/self/mountinfo");
    ~LaufwerkswechselView() override;

signals:
    void Gewechselt();

private:
    void gemeldet();

    int m_fd = -1;
    QSocketNotifier* m_melder = nullptr;
};
