#pragma once

// Keys of the "app/" group. Stored in the user's INI file: never rename a key.
namespace settings::app {

inline constexpr char kOnboardingDone[] = "app/onboarding_done"; // the welcome dialog was completed once
inline constexpr bool kOnboardingDoneDefault = false;

// The support mailbox named in the issue report form; absent or empty:
// "support@" and the product's domain.
inline constexpr char kSupportEmail[] = "app/support_email";

} // namespace settings::app
