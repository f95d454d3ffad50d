#pragma once

#include <QString>

namespace platform {

// Before the application object: gives the process its preferred windowing
// default, unless QT_QPA_PLATFORM is already set (a set value always wins).
void applyDefaultWindowingPlatform();

// After the application object exists: ties the process and its windows to
// the identity (e.g. "Dunmere.Orvanto"), so the desktop groups them.
void setApplicationIdentity(const QString &identity);

// The widget style the application uses on this system.
[[nodiscard]] QString applicationStyleName();

} // namespace platform
