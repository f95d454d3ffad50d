#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace player {

// Ordered libVLC parameters (key, value); an empty value marks a flag.
using VlcParam = QPair<QString, QString>;
using VlcParams = QList<VlcParam>;

[[nodiscard]] QString vlcVersion();
void setVlcVersion(const QString &version);
// The engines that can play, in descending text order: each bundled version
// folder, and the system's libVLC by its own version when one is installed.
// A configured version whose folder is gone is not listed: it would play the
// system's libVLC under another number.
[[nodiscard]] QStringList installedVlcVersions();
// The system libVLC's version ("3.0.24"), empty when none is installed or it
// does not say; asked of the library once per process.
[[nodiscard]] QString systemVlcVersion();

[[nodiscard]] QString vlcEngineRoot();
[[nodiscard]] QString vlcVersionDir(const QString &version);
// The configured version's folder; the system's libVLC folder when that holds no libVLC.
[[nodiscard]] QString vlcEngineDir();
[[nodiscard]] QString vlcPluginsDir();

[[nodiscard]] int vlcLogLevel();          // 0..4
void setVlcLogLevel(int level);
// Lowest libVLC message level that reaches the log; read from libVLC's threads.
[[nodiscard]] int vlcLogThreshold();

[[nodiscard]] VlcParams defaultVlcGlobalParams();
[[nodiscard]] VlcParams loadVlcGlobalParams();
// The saves and writeVlcParams: false when the write did not reach the settings file.
bool saveVlcGlobalParams(const VlcParams &params);

[[nodiscard]] VlcParams defaultVlcMediaParams();
[[nodiscard]] VlcParams loadPlaylistVlcParams(const QString &publicId);
// A refused identifier writes nothing and counts as no failure.
bool savePlaylistVlcParams(const QString &publicId, const VlcParams &params);

[[nodiscard]] QStringList vlcGlobalArguments();
[[nodiscard]] QStringList vlcMediaOptions(const QString &publicId);

[[nodiscard]] QString normalizedParamKey(const VlcParam &param);
[[nodiscard]] QString formatVlcParam(const QString &prefix, const VlcParam &param);
[[nodiscard]] VlcParams readVlcParams(const QString &arrayKey);
bool writeVlcParams(const QString &arrayKey, const VlcParams &params);
// Moves every (aout, directsound) pair past the returned end, keeping the order of the rest.
VlcParams::iterator stripDirectSoundOutput(VlcParams::iterator begin, VlcParams::iterator end);
[[nodiscard]] QString playlistMediaParamsKey(const QString &publicId);
[[nodiscard]] QString playlistMediaSeededKey(const QString &publicId);

} // namespace player
