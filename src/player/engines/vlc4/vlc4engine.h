#pragma once

#include "player/engines/videoengine.h"
#include "player/engines/vlc4/vlc4controller.h"
#include "player/engines/vlcvideowidget.h"

#include <QPointer>

namespace player {

// The libVLC 4 engine folder: ORVANTO_VLC4_ENGINE when set and not empty,
// else "engine/vlc-4.0.0-dev" under the application folder. Read at each use.
[[nodiscard]] QString vlc4EngineDir();

// The libVLC 4.x engine: a controller that owns libVLC 4 and the stream, and
// the same video widget as the libVLC 2/3 engines, fed by libVLC's video
// memory callbacks. No casting. After shutdown() every operation does nothing
// and every query answers false, empty, 0 or null.
class Vlc4Engine : public IVideoEngine {
    Q_OBJECT
public:
    // The widget is made with parent's widget as its parent (the surface).
    explicit Vlc4Engine(QObject *parent = nullptr);
    ~Vlc4Engine() override;

    [[nodiscard]] bool initialize() override;
    void shutdown() override;
    [[nodiscard]] bool isPlaying() const override;
    [[nodiscard]] bool engineTraitA() const override { return false; }
    [[nodiscard]] bool engineTraitB() const override { return true; }
    [[nodiscard]] bool supportsCasting() const override { return false; }
    void applyColorSettings() override;
    [[nodiscard]] QWidget *videoWidget() const override;
    void setVideoHidden(bool hidden) override;
    void hideVideo() override;
    void repaintVideo(int hint) override;
    void open(const QString &url, const QStringList &mediaOptions) override;
    void stop() override;
    void stopForShutdown() override;
    void togglePause() override;
    void setVolume(int percent) override;
    void setMuted(bool muted) override;
    void toggleMute() override;
    void setPosition(double seconds) override;
    void setRate(float rate) override;
    void setAudioTrack(int id) override;
    void setSubtitleTrack(int id) override;
    void refreshStats() override;
    void setAspectRatio(const QString &ratio) override;
    void setCrop(const QString &crop) override;
    void setVideoAdjustEnabled(bool enabled) override;
    void setVideoAdjust(int option, double value) override;
    void setDeinterlace(int state, const QString &mode) override;
    [[nodiscard]] bool loadEqualizerInfo() override;
    [[nodiscard]] QStringList equalizerPresetNames() const override;
    [[nodiscard]] QList<int> equalizerBandFrequencies() const override;
    [[nodiscard]] float equalizerPreamp() const override;
    [[nodiscard]] float equalizerBandValue(int band) const override;
    void setEqualizerEnabled(bool enabled) override;
    void applyEqualizerPreset(int presetIndex) override;
    void setEqualizerPreamp(float v) override;
    void setEqualizerBand(int band, float v) override;
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) override;
    void setLiveStream(bool live) override;

    [[nodiscard]] vlc4::Vlc4Controller *controller() const { return m_controller.data(); }
    [[nodiscard]] VlcVideoWidget *widget() const { return m_widget.data(); }

private:
    QPointer<vlc4::Vlc4Controller> m_controller;
    QPointer<VlcVideoWidget> m_widget;
    bool m_shutDown = false;
};

} // namespace player
