#include "ovui/detail/detailpage.h"

// Compact mode (the pill) and the minimise button. Stand-ins until the
// compact header is built: the page only remembers the mode.
namespace ovui {

void DetailPage::setMinimized(bool on)
{
    if (on == m_minimized)
        return;
    m_minimized = on;
}

} // namespace ovui
