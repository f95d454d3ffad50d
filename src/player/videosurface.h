#pragma once

#include "player/engines/tracks.h"
#include "player/engines/videoenginesignals.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace player {

class IVideoEngine;

// Hosts the one playback engine of a player for its whole life: forwards the
// player's commands, re-emits the engine's signals (the same list) unchanged, initialises the
// engine lazily and places its video widget once. After forceShutdown every
// command is ignored and every query answers a neutral value.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget *parent = nullptr);
    ~VideoSurface() override;

    void forceShutdown();
    // Places the engine's widget inside the surface again, below the chrome;
    // run after every move of the player between windows.
    void reattachRender();
    void repaintVideo();
    void hideVideo();
    void setVideoHidden(bool hidden);
    void stopForShutdown();
    void setLiveStream(bool live);
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool supportsCasting() const;
    [[nodiscard]] QWidget *videoWidget() const;
    // Read by the engine when it initialises: set them before the first play.
    void setCastingAllowed(bool allowed);
    void setTileAudioOutput(bool tile);
    void loadEqualizerInfo();
    [[nodiscard]] QStringList equalizerPresetNames() const;
    [[nodiscard]] QList<float> equalizerBandFrequencies() const; // Hz
    [[nodiscard]] float equalizerPreamp() const;                 // dB
    [[nodiscard]] float equalizerBandValue(int band) const;      // dB

    [[nodiscard]] bool isShutDown() const { return m_shutDown; }
    [[nodiscard]] bool isRenderAttached() const { return m_renderAttached; }

public slots:
    void play(const QString &url, const QString &title, const QStringList &mediaOptions);
    void play(const QString &url, const QString &title);
    void play(const QString &url);
    void warmup();
    void stop();
    void togglePause();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void setAspectRatio(const QString &ratio);
    void setCrop(const QString &crop);
    void setVideoAdjustEnabled(bool enabled);
    void setVideoAdjust(int option, double value);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float v);
    void setEqualizerBand(int band, float v);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void setPosition(double seconds);
    void setRate(float rate);
    void refreshStreamStats();
    void castToRenderer(const QString &deviceName);
    void stopCasting();

signals:
    ORVANTO_VIDEO_ENGINE_SIGNALS(ORVANTO_DECLARE_SIGNAL)

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initEngineOnce();
    [[nodiscard]] IVideoEngine *live() const; // null when shut down

    bool m_shutDown = false;
    bool m_initAttempted = false;
    bool m_renderAttached = false;
    IVideoEngine *m_engine = nullptr;
};

} // namespace player
