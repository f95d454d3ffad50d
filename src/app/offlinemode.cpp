#include "app/offlinemode.h"

namespace app {

OfflineMode *OfflineMode::instance()
{
    static OfflineMode *mode = new OfflineMode; // process lifetime
    return mode;
}

void OfflineMode::setEnabled(bool value)
{
    if (m_enabled == value)
        return;
    m_enabled = value;
    emit changed(value);
}

} // namespace app
