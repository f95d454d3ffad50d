#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace player {

// How the player's picture and sound were set up for one playlist. The
// default record is "nothing forced".
struct VideoSettings {
    QString aspect;             // forced aspect ratio, e.g. "16:9"; empty: the stream's own
    QString crop;               // crop geometry, e.g. "fill"; empty: none
    bool adjustOn = false;      // picture adjustment filter on
    QHash<int, double> adjust;  // factor per option (1 contrast, 2 brightness, 4 saturation, 5 gamma); missing = 1.0
    QString deinterlace;        // filter mode; empty: the engine chooses
    int deinterlaceState = -1;  // -1 automatic, 0 off, 1 on
    bool eqEnabled = false;
    int eqPreset = 0;           // index into the engine's presets; negative: custom gains
    float eqPreamp = 0;         // dB
    QList<float> eqBands;       // dB per band, the engine's band order
};

// The record stored for the playlist, or the default record when none was saved.
[[nodiscard]] VideoSettings loadVideoSettings(const QString &publicId);
void saveVideoSettings(const QString &publicId, const VideoSettings &settings);

// Removes the playlist's stored picture settings, the group
// "orvanto/playlist/<id>/videosettings"; nothing for an empty or invalid id.
void removeVideoSettings(const QString &publicId);

} // namespace player
