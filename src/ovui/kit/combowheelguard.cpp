/*
 * Lets an event filter hold wheel events back from unfocused combo boxes, either passing them on
 * to the page or dropping them.
 */
#include "ovui/kit/combowheelguard.h"

#include <QComboBox>
#include <QEvent>

namespace ovui {

bool guardComboWheel(QObject *watched, QEvent *event, ComboWheel mode)
{
    if (!event || event->type() != QEvent::Wheel)
        return false;
    const auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo || combo->hasFocus())
        return false;
    if (mode == ComboWheel::ScrollPage)
        event->ignore();
    return true;
}

} // namespace ovui
