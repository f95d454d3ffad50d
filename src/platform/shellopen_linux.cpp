/*
 * Answers false for every path and argument list, starting no process.
 */
#include "platform/shellopen.h"

namespace platform {

bool shellOpen(const QString &path, const QStringList &arguments)
{
    Q_UNUSED(path)
    Q_UNUSED(arguments)
    return false;
}

} // namespace platform
