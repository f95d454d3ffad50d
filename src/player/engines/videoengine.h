#pragma once

#include "player/engines/tracks.h"
#include "player/engines/videoenginesignals.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace player {

// The one playback interface. The player's video surface owns one engine for
// its whole life and drives it only through these operations; every signal is
// emitted on the GUI thread. The order of the virtual operations and of the
// signals is part of the interface: engines override in place, never reorder.
class IVideoEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IVideoEngine() override = default;

    // Written by the owner after construction and before initialize();
    // initialize() copies them, later writes have no effect.
    bool tileAudio = false;       // plays inside a multi-screen tile
    bool castingAllowed = true;   // renderer discovery may start in initialize()

    [[nodiscard]] virtual bool initialize() = 0;
    virtual void shutdown() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    // Which libVLC generation plays: A for 2/3, B for 4 (nobody asks yet).
    [[nodiscard]] virtual bool engineTraitA() const { return true; }
    [[nodiscard]] virtual bool engineTraitB() const { return true; }
    [[nodiscard]] virtual bool supportsCasting() const { return false; }
    virtual void applyColorSettings() {}
    [[nodiscard]] virtual QWidget *videoWidget() const = 0;
    virtual void setVideoHidden(bool hidden) = 0;
    virtual void hideVideo() = 0;
    virtual void repaintVideo(int hint) = 0;
    virtual void open(const QString &url, const QStringList &mediaOptions) = 0;
    virtual void stop() = 0;
    virtual void stopForShutdown() = 0;
    virtual void togglePause() = 0;
    virtual void setVolume(int percent) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void toggleMute() = 0;
    virtual void setPosition(double seconds) = 0;
    virtual void setRate(float rate) {}
    virtual void setAudioTrack(int id) = 0;
    virtual void setSubtitleTrack(int id) = 0;
    virtual void refreshStats() = 0;
    virtual void setAspectRatio(const QString &ratio) = 0;   // "w:h", empty for the source aspect
    virtual void setCrop(const QString &crop) = 0;           // "w:h", "fill" or empty
    virtual void setVideoAdjustEnabled(bool enabled) = 0;
    virtual void setVideoAdjust(int option, double value) = 0; // 1 contrast, 2 brightness, 4 saturation, 5 gamma
    virtual void setDeinterlace(int state, const QString &mode) = 0; // -1 automatic, 0 off, else on
    [[nodiscard]] virtual bool loadEqualizerInfo() = 0;
    [[nodiscard]] virtual QStringList equalizerPresetNames() const = 0;
    [[nodiscard]] virtual QList<int> equalizerBandFrequencies() const = 0; // Hz
    [[nodiscard]] virtual float equalizerPreamp() const = 0;               // dB
    [[nodiscard]] virtual float equalizerBandValue(int band) const = 0;    // dB
    virtual void setEqualizerEnabled(bool enabled) = 0;
    virtual void applyEqualizerPreset(int presetIndex) = 0;
    virtual void setEqualizerPreamp(float v) = 0;
    virtual void setEqualizerBand(int band, float v) = 0;
    virtual void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) = 0;
    virtual void castToRenderer(const QString &deviceName) {}
    virtual void stopCasting() {}
    virtual void setLiveStream(bool live) {}

signals:
    ORVANTO_VIDEO_ENGINE_SIGNALS(ORVANTO_DECLARE_SIGNAL)
};

} // namespace player
