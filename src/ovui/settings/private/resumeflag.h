#pragma once

#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"

#include <QString>

namespace ovui::settings_panel {

// The playlist's "continue watching" flag, read by the account view and
// written by the playlist settings panel.
[[nodiscard]] inline QString resumeFlagKey(const QString &publicId)
{
    namespace keys = ::settings::playlist;
    return ::settings::playlistKey(publicId, QLatin1StringView(keys::kWatch), QLatin1StringView(keys::kResumeEnabled));
}

inline constexpr bool kResumeFlagDefault = ::settings::playlist::kResumeEnabledDefault;

} // namespace ovui::settings_panel
