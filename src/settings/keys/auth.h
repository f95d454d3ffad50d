#pragma once
// Keys of the "auth/" group. Stored in the user's INI file: never rename a key.
namespace settings::auth {
inline constexpr char kAccessToken[] = "auth/access_token"; // bearer token, platform::protect form
inline constexpr char kUserGroup[] = "auth/user";           // the signed-in user, removed as one group
inline constexpr char kUserId[] = "auth/user/id";
inline constexpr char kUserFirstname[] = "auth/user/firstname";
inline constexpr char kUserLastname[] = "auth/user/lastname";
inline constexpr char kUserEmail[] = "auth/user/email";
inline constexpr char kUserAvatarUrl[] = "auth/user/avatar_url";
}
