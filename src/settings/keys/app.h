#pragma once

// Keys of the "app/" group. Stored in the user's INI file: never rename a key.
namespace settings::app {

inline constexpr char kOnboardingDone[] = "app/onboarding_done"; // the welcome dialog was completed once
inline constexpr bool kOnboardingDoneDefault = false;

} // namespace settings::app
