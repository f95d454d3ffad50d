#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Asks the desktop to open a file the way a double click would, as the
// fallback when it cannot be started as a program. The arguments travel as a
// list where the desktop can pass them; on Linux the desktop's opener takes
// none and they are dropped. False when the desktop refused.
[[nodiscard]] bool shellOpen(const QString &path, const QStringList &arguments);

} // namespace platform
