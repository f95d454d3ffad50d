#pragma once

#include "player/engines/videoengine.h"
#include "player/engines/vlccontroller.h"
#include "player/engines/vlcvideowidget.h"

#include <QPointer>

namespace player {


// The libVLC 2/3 engines: a controller that owns libVLC and the stream, and a
// video widget fed by libVLC's video callbacks. After shutdown() every
// operation does nothing and every query answers false, empty, 0 or null.
class Vlc3xEngineBase : public IVideoEngine {
    Q_OBJECT
public:
    // The widget is made with parent's widget as its parent (the surface).
    explicit Vlc3xEngineBase(QObject *parent = nullptr);
    ~Vlc3xEngineBase() override;

    [[nodiscard]] bool initialize() override;
    void shutdown() override;
    [[nodiscard]] bool isPlaying() const override;
    [[nodiscard]] bool engineTraitA() const override { return true; }
    [[nodiscard]] bool engineTraitB() const override { return false; }
    [[nodiscard]] bool supportsCasting() const override { return true; }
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
    void castToRenderer(const QString &deviceName) override;
    void stopCasting() override;
    void setLiveStream(bool live) override;

    [[nodiscard]] VlcController *controller() const { return m_controller.data(); }
    [[nodiscard]] VlcVideoWidget *widget() const { return m_widget.data(); }

private:
    QPointer<VlcController> m_controller;
    QPointer<VlcVideoWidget> m_widget;
    bool m_shutDown = false;
};

// libVLC 3.x: offers casting.
class Vlc3Engine : public Vlc3xEngineBase {
    Q_OBJECT
public:
    using Vlc3xEngineBase::Vlc3xEngineBase;
};

// libVLC 2.x: no renderer discovery to cast with.
class Vlc2Engine : public Vlc3xEngineBase {
    Q_OBJECT
public:
    using Vlc3xEngineBase::Vlc3xEngineBase;
    [[nodiscard]] bool supportsCasting() const override { return false; }
};

// Display aspect of the first sized track (sample aspect applied), or 0.
[[nodiscard]] float sourceAspectOf(const StreamTracks &tracks);

} // namespace player
