#include <windows.h>

#include <dbt.h>

#include <cstdint>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include "platform/LaufwerkswechselView.h"

namespace {

// How long a burst of notices is gathered into one (every top-level window of the program gets the broadcast, and
// a stick brings its device, its volume and a node change in quick succession).
constexpr int Sammelzeit = 300;
// How often the drives are compared, for a change the system told no window of the program.
constexpr int Abfragetakt = 3000;

// The plugged-in drive letters, and above them those removable drives whose root can be reached now: a card taken out
// of a reader keeps its letter, and so does a drive whose folder Wine lost. Floppy drives A: and B: are not touched,
// so the poll never spins one up.
std::uint64_t laufwerksstand()
{
    const DWORD buchstaben = GetLogicalDrives();
    DWORD erreichbar = 0;
    DWORD alterModus = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &alterModus);
    for (int i = 2; i < 26; ++i) {
        const wchar_t wurzel[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', L'\0'};
        if ((buchstaben & (1u << i)) && GetDriveTypeW(wurzel) == DRIVE_REMOVABLE &&
            GetFileAttributesW(wurzel) != INVALID_FILE_ATTRIBUTES)
            erreichbar |= 1u << i;
    }
    SetThreadErrorMode(alterModus, nullptr);
    return (static_cast<std::uint64_t>(erreichbar) << 32) | buchstaben;
}

} // namespace

// The system's device-change notice WM_DEVICECHANGE (a device or volume arrived or was removed, or the device tree
// changed) as it reaches any window of the program, and a slow poll of the drives beside it.
struct LaufwerkswechselView::Beobachter : QAbstractNativeEventFilter {
    QTimer sammler;
    QTimer abfrage;
    std::uint64_t laufwerke = laufwerksstand();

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
        m_beobachter->laufwerke = laufwerksstand();
        emit Gewechselt();
    });
    b.abfrage.setInterval(Abfragetakt);
    connect(&b.abfrage, &QTimer::timeout, this, [this] {
        Beobachter& b = *m_beobachter;
        if (laufwerksstand() != b.laufwerke && !b.sammler.isActive())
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
