#include <windows.h>

#include <dbt.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include "platform/LaufwerkswechselView.h"

namespace {

// How long a burst of notices is gathered into one (every top-level window of the program gets the broadcast, and
// a stick brings its device, its volume and a node change in quick succession).
constexpr int Sammelzeit = 300;
// How often the drive list is compared, for a change the system told no window of the program.
constexpr int Abfragetakt = 3000;

} // namespace

// The system's device-change notice WM_DEVICECHANGE (a device or volume arrived or was removed, or the device tree
// changed) as it reaches any window of the program, and a slow poll of the drive letters beside it.
struct LaufwerkswechselView::Beobachter : QAbstractNativeEventFilter {
    QTimer sammler;
    QTimer abfrage;
    DWORD laufwerke = GetLogicalDrives();

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "windows_generic_MSG" && art != "windows_dispatcher_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(nachricht);
        if (msg->message == WM_DEVICECHANGE &&
            (msg->wParam == DBT_DEVICEARRIVAL || msg->wParam == DBT_DEVICEREMOVECOMPLETE ||
             msg->wParam == DBT_DEVNODES_CHANGED))
            sammler.start();
        // The notice goes on to the system's own handling: a query whether a device may be removed is answered there.
        return false;
    }
};

LaufwerkswechselView::LaufwerkswechselView(QObject* parent)
    : QObject(parent), m_beobachter(std::make_unique<Beobachter>())
{
    Beobachter& b = *m_beobachter;
    b.sammler.setSingleShot(true);
    b.sammler.setInterval(Sammelzeit);
    connect(&b.sammler, &QTimer::timeout, this, [this] {
        m_beobachter->laufwerke = GetLogicalDrives();
        emit Gewechselt();
    });
    b.abfrage.setInterval(Abfragetakt);
    connect(&b.abfrage, &QTimer::timeout, this, [this] {
        Beobachter& b = *m_beobachter;
        if (GetLogicalDrives() != b.laufwerke && !b.sammler.isActive())
            b.sammler.start();
    });
    b.abfrage.start();
    if (auto* app = QCoreApplication::instance())
        app->installNativeEventFilter(&b);
}

LaufwerkswechselView::~LaufwerkswechselView()
{
    if (auto* app = QCoreApplication::instance())
        app->removeNativeEventFilter(m_beobachter.get());
}
