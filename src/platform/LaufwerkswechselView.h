#pragma once

#include <memory>

#include <QObject>

// Tells when a drive was plugged in, mounted, removed or unmounted, once per change.
class LaufwerkswechselView : public QObject {
    Q_OBJECT
public:
#ifdef _WIN32
    explicit LaufwerkswechselView(QObject* parent = nullptr);
#else
    // mounttabelle: the table to watch; without one nothing is ever told.
    explicit LaufwerkswechselView(QObject* parent = nullptr, const char* mounttabelle = "/proc/self/mountinfo");
#endif
    ~LaufwerkswechselView() override;

signals:
    void Gewechselt();

private:
    // What watches the system, one implementation per system.
    struct Beobachter;
    std::unique_ptr<Beobachter> m_beobachter;
};
