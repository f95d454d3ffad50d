#pragma once

#include "player/engines/tracks.h"
#include "player/engines/videoengine.h"
#include "player/engines/vlcvideowidget.h"

#include <QPointer>

namespace player {

class VlcController;
namespace vlc4 {
class Vlc4Controller;
}

// What the libVLC engines share: a controller that owns libVLC and the stream
// (Controller, VlcController or Vlc4Controller), and the video widget fed by
// libVLC's video callbacks, with the operations that only pass through. After
// shutdown() every operation does nothing and every query answers false,
// empty, 0 or null. The members are defined in private/vlcenginebaseimpl.h and
// instantiated once per controller by its engine.
template <typename Controller>
class VlcEngineBase : public IVideoEngine {
public:
    ~VlcEngineBase() override;

    void shutdown() override;
    [[nodiscard]] bool isPlaying() const override;
    void applyColorSettings() override;
    [[nodiscard]] QWidget *videoWidget() const override;
    void setVideoHidden(bool hidden) override;
    void hideVideo() override;
    void repaintVideo(int hint) override;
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
    void setCrop(const QString &crop) override;
    void setDeinterlace(int state, const QString &mode) override;
    [[nodiscard]] QStringList equalizerPresetNames() const override;
    [[nodiscard]] QList<int> equalizerBandFrequencies() const override;
    [[nodiscard]] float equalizerPreamp() const override;
    [[nodiscard]] float equalizerBandValue(int band) const override;
    void setEqualizerEnabled(bool enabled) override;
    void applyEqualizerPreset(int presetIndex) override;
    void setEqualizerPreamp(float v) override;
    void setEqualizerBand(int band, float v) override;
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) override;

    [[nodiscard]] Controller *controller() const { return m_controller.data(); }
    [[nodiscard]] VlcVideoWidget *widget() const { return m_widget.data(); }

protected:
    // Makes the controller and the widget (with parent's widget as its parent,
    // the surface) and forwards the controller's signals.
    explicit VlcEngineBase(QObject *parent);

    QPointer<Controller> m_controller;
    QPointer<VlcVideoWidget> m_widget;
    bool m_shutDown = false;
};

extern template class VlcEngineBase<VlcController>;
extern template class VlcEngineBase<vlc4::Vlc4Controller>;

// Display aspect of the first sized track (sample aspect applied), or 0.
[[nodiscard]] float sourceAspectOf(const StreamTracks &tracks);

} // namespace player
