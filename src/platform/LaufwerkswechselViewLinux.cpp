#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "platform/LaufwerkswechselView.h"

// The kernel marks the mount table as changed (POLLPRI) once per mount or unmount; a notifier of type Exception on it
// wakes only then.
struct LaufwerkswechselView::Beobachter {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> melder;

    ~Beobachter()
    {
        melder.reset();
        if (fd >= 0)
            ::close(fd);
    }

    // Reads the table once to its end, as a reader of the changed table does; the queries read it anew themselves.
    void gelesen() const
    {
        char puffer[4096];
        ::lseek(fd, 0, SEEK_SET);
        while (::read(fd, puffer, sizeof puffer) > 0) {
        }
    }
};

LaufwerkswechselView::LaufwerkswechselView(QObject* parent, const char* mounttabelle)
    : QObject(parent), m_beobachter(std::make_unique<Beobachter>())
{
    Beobachter& b = *m_beobachter;
    b.fd = ::open(mounttabelle, O_RDONLY | O_CLOEXEC);
    if (b.fd < 0)
        return;
    b.melder = std::make_unique<QSocketNotifier>(b.fd, QSocketNotifier::Exception);
    connect(b.melder.get(), &QSocketNotifier::activated, this, [this] {
        m_beobachter->gelesen();
        emit Gewechselt();
    });
}

LaufwerkswechselView::~LaufwerkswechselView() = default;
