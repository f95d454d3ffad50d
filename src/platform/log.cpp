/*
 * Defines the category object that lcSystem() hands out by reference.
 */
#include "platform/private/log_p.h"

namespace platform {

Q_LOGGING_CATEGORY(lcSystemPlatform, "system")

const QLoggingCategory &lcSystem()
{
    return lcSystemPlatform();
}

} // namespace platform
