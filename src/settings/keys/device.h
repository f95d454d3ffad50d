#pragma once
// Keys of the "device/" group. Stored in the user's INI file: never rename a key.
namespace settings::device {
inline constexpr char kUuid[] = "device/uuid"; // the installation's id, lower-case UUID without braces
inline constexpr char kName[] = "device/name"; // sent as "X-Device-Name"; the host name when first made
}
