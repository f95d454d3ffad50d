#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

namespace player {

// The player's picture and sound set-up of one playlist, as the video settings
// card edits it. The default record is what "Restore defaults" writes.
struct VideoSettings {
    QString aspect;            // forced display ratio ("16:9"...); empty: the stream's own
    QString crop;              // "fill", "16:9"...; empty: none
    bool adjustOn = false;     // the engine's picture adjustment filter
    QHash<int, double> adjust; // engine option (1 contrast, 2 brightness, 4 saturation, 5 gamma) -> factor; missing: 1.0
    QString deinterlace;       // filter mode; empty: the engine chooses
    int deinterlaceState = -1; // -1 automatic, 0 off, 1 on
    bool eqEnabled = false;
    int eqPreset = 0;          // index into the engine's presets; negative: custom gains
    float eqPreamp = 0;        // dB
    QList<float> eqBands;      // dB per band, in the engine's band order

    // Field by field; the gains compared exactly.
    friend bool operator==(const VideoSettings &a, const VideoSettings &b)
    {
        // Not QList's own ==: on an empty list it may hand memcmp a null pointer.
        return a.aspect == b.aspect && a.crop == b.crop && a.adjustOn == b.adjustOn && a.adjust == b.adjust
            && a.deinterlace == b.deinterlace && a.deinterlaceState == b.deinterlaceState
            && a.eqEnabled == b.eqEnabled && a.eqPreset == b.eqPreset && a.eqPreamp == b.eqPreamp
            && std::equal(a.eqBands.cbegin(), a.eqBands.cend(), b.eqBands.cbegin(), b.eqBands.cend());
    }
};

// "orvanto/playlist/<id>/videosettings" and "<group>/<key>". The identifier goes
// in as given.
[[nodiscard]] QString videoSettingsGroup(const QString &publicId);
[[nodiscard]] QString videoSettingsKey(const QString &publicId, const QString &key);

// The stored record, or the default one when the group was never saved whole
// ("seeded" missing) or the identifier is empty or refused. A settings file
// that cannot be read is logged; what could be read is returned.
[[nodiscard]] VideoSettings loadVideoSettings(const QString &publicId);
// Rewrites the group (options and bands no longer in the record go) and marks
// it seeded; flushed before returning. False when the file refused the write
// (logged) or the identifier is empty or refused.
bool saveVideoSettings(const QString &publicId, const VideoSettings &settings);
// Removes the whole group; nothing for an empty or refused identifier.
void removeVideoSettings(const QString &publicId);

} // namespace player
