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
// Descending text order; always holds the configured version.
[[nodiscard]] QStringList installedVlcVersions();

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
void saveVlcGlobalParams(const VlcParams &params);

[[nodiscard]] VlcParams defaultVlcMediaParams();
[[nodiscard]] VlcParams loadPlaylistVlcParams(const QString &publicId);
void savePlaylistVlcParams(const QString &publicId, const VlcParams &params);

[[nodiscard]] QStringList vlcGlobalArguments();
[[nodiscard]] QStringList vlcMediaOptions(const QString &publicId);

[[nodiscard]] QString normalizedParamKey(const VlcParam &param);
[[nodiscard]] QString formatVlcParam(const QString &prefix, const VlcParam &param);
[[nodiscard]] VlcParams readVlcParams(const QString &arrayKey);
void writeVlcParams(const QString &arrayKey, const VlcParams &params);
// Moves every (aout, directsound) pair past the returned end, keeping the order of the rest.
VlcParams::iterator stripDirectSoundOutput(VlcParams::iterator begin, VlcParams::iterator end);
[[nodiscard]] QString playlistMediaParamsKey(const QString &publicId);
[[nodiscard]] QString playlistMediaSeededKey(const QString &publicId);

} // namespace player
