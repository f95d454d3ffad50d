#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Asks the desktop to open a file the way a double click would, as the
// fallback when it cannot be started as a program. False when the desktop
// refused. On Linux there is no such fallback: the desktop's opener takes no
// arguments and picks whatever program it likes for the file (an editor for a
// script), so nothing is opened and the answer is false.
[[nodiscard]] bool shellOpen(const QString &path, const QStringList &arguments);

} // namespace platform
