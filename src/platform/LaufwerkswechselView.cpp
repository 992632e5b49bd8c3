#include "platform/LaufwerkswechselView.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

LaufwerkswechselView::LaufwerkswechselView(QObject* parent, const char* mounttabelle) : QObject(parent)
{
    m_fd = ::open(mounttabelle, O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    m_melder = new QSocketNotifier(m_fd, QSocketNotifier::Exception, this);
    connect(m_melder, &QSocketNotifier::activated, this, &LaufwerkswechselView::gemeldet);
}

LaufwerkswechselView::~LaufwerkswechselView()
{
    delete m_melder;
    if (m_fd >= 0)
        ::close(m_fd);
}

void LaufwerkswechselView::gemeldet()
{
    // Read the table once to its end, as a reader of the changed table does; the queries read it anew themselves.
    char puffer[4096];
    ::lseek(m_fd, 0, SEEK_SET);
    while (::read(m_fd, puffer, sizeof puffer) > 0) {
    }
    emit Gewechselt();
}
