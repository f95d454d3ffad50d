#pragma once

#include <QString>

namespace platform {

// The older product's account folder: $APPDATA/Fernhollow/Accounts, cleaned.
// Empty when APPDATA is unset or empty (the usual case on Linux).
[[nodiscard]] QString legacyAccountFolder();

} // namespace platform
