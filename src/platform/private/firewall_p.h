#pragma once

#include "platform/firewall.h"

#include <optional>

namespace platform {

// The test stand-in's answer for grantCastFirewallAccess; nullopt while none is set.
[[nodiscard]] std::optional<FirewallGrant> standInGrant();

} // namespace platform
