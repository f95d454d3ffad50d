#pragma once

#include "product/product.h"

// Keys of the "oauth/" group: the browser sign-in's client registration and
// Google's endpoints. Stored in the user's INI file: never rename a key.
namespace settings::oauth {

// The Google OAuth client registered for the desktop application; a desktop
// client's secret is not confidential, but it stays out of the code.
inline constexpr char kGoogleClientId[] = "oauth/google_client_id";
inline constexpr const char *kGoogleClientIdDefault = product::kGoogleClientId;
inline constexpr char kGoogleClientSecret[] = "oauth/google_client_secret";
inline constexpr const char *kGoogleClientSecretDefault = product::kGoogleClientSecret;

inline constexpr char kGoogleAuthUrl[] = "oauth/google_auth_url";
inline constexpr char kGoogleAuthUrlDefault[] = "https://accounts.google.com/o/oauth2/v2/auth";
inline constexpr char kGoogleTokenUrl[] = "oauth/google_token_url";
inline constexpr char kGoogleTokenUrlDefault[] = "https://oauth2.googleapis.com/token";

} // namespace settings::oauth
