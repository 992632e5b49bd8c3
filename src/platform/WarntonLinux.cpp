#include "platform/Warnton.h"

#include <canberra.h>

namespace {

// The freedesktop sound theme's event "dialog-warning" through libcanberra, which plays it in the background.
class CanberraWarnton : public Warnton {
public:
    CanberraWarnton()
    {
        if (ca_context_create(&m_kontext) != CA_SUCCESS) {
            m_kontext = nullptr;
            return;
        }
        ca_context_change_props(m_kontext, CA_PROP_APPLICATION_NAME, "Tagesweiser", CA_PROP_APPLICATION_ID,
                                "Tagesweiser", static_cast<const char*>(nullptr));
    }
    ~CanberraWarnton() override
    {
        if (m_kontext)
            ca_context_destroy(m_kontext);
    }
    CanberraWarnton(const CanberraWarnton&) = delete;
    CanberraWarnton& operator=(const CanberraWarnton&) = delete;

    void Abspielen() override
    {
        if (!m_kontext)
            return;
        const int ergebnis = ca_context_play(m_kontext, 0, CA_PROP_EVENT_ID, "dialog-warning",
                                             CA_PROP_EVENT_DESCRIPTION, "Warnung", static_cast<const char*>(nullptr));
        // Without a sound system there is nothing to retry: the following warnings stay silent at once. A missing
        // sound file or a busy device may be different next time.
        if (ergebnis == CA_ERROR_NODRIVER || ergebnis == CA_ERROR_NOTSUPPORTED || ergebnis == CA_ERROR_DISABLED) {
            ca_context_destroy(m_kontext);
            m_kontext = nullptr;
        }
    }

private:
    ca_context* m_kontext = nullptr;
};

} // namespace

std::unique_ptr<Warnton> SystemWarnton()
{
    return std::make_unique<CanberraWarnton>();
}
