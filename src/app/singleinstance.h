#pragma once

#include <QString>

namespace app {

// Logical single-instance name; the socket itself is per user (singletonServerName).
inline constexpr char kSingletonName[] = "Orvanto.Singleton";

// Full local-socket address of the single-instance name for this user; empty
// when no private folder for it can be had.
[[nodiscard]] QString singletonServerName();

// "general/single_instance" (default true).
[[nodiscard]] bool singleInstanceEnabled();

// Blocks until no server answers on the name, or until that many connection
// attempts have all succeeded (then it logs a warning and returns anyway).
void waitForSingletonRelease(int attempts);

// When another instance answers within 250 ms, asks it to come to the front
// ("show") and returns true; false when none answers.
[[nodiscard]] bool forwardToRunningInstance();

} // namespace app
